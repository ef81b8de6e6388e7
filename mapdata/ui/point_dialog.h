#pragma once

// TForm30 "Definiční hodnoty bodu": one registered point is registered
// (mode 0), edited (1) or moved (2, modal).  The map window fills the
// coordinates and sets the mode; the dialog stores into userPointStore and
// brings the map up to date through its UserMapLink.

#include "mapdata/ui/point_windows.h"
#include "mapdata/user_point_edit.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zx {

class TFloatEdit;
class TrsGraphicEdit;
class UserMapLink;

class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(QWidget* parent = nullptr);

    UserMapLink* Map = nullptr;

    // Mode 0: a new point at PendingUserPoint (the coordinate texts from it).
    void OpenNewPoint();
    // Mode 1: the point of record r, not modal.
    void OpenEditPoint(int record);
    // Mode 2: record r moved to PendingUserPoint, modal.
    void OpenMovePoint(int record);

    void FormActivate();
    void Button1Click();       // "Registrovat" / "Uložit"
    void Button2Click();       // "Zavřít" / "Storno"
    void SpeedButton1Click();  // "nastavit mapu na bod"
    void SpeedButton2Click();  // "doplnit nadmořskou výšku z dat SRTM"
    void CheckBox3Click();

    TrsGraphicEdit *rsGraphicEdit1, *rsGraphicEdit2, *rsGraphicEdit3, *rsGraphicEdit4;
    QLineEdit *Edit1, *Edit2, *Edit3;
    TFloatEdit* FloatEdit1;
    QCheckBox *CheckBox1, *CheckBox3;
    QPushButton *Button1, *Button2;
    QToolButton *SpeedButton1, *SpeedButton2;

    // Every way of closing: "Zavřít", "Storno", Esc and the caption's button.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    void FillCoordinates();
    void FillTexts(const JTSKUser& u);
    PointDialogValues Values() const;
    void SetButtons();

    PointCoordinateBoxes boxes_;
    bool registeredSinceActivation_ = false;
    int record_ = 0;
};

} // namespace zx
