#pragma once

// "Vyhledání bodů s potencionálně chybnými hodnotami" (TForm33): lists the
// database points whose Mxy or dNV exceeds a limit and hands a chosen one to
// the editor.

#include "localparams/suspect_points.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zx {

class TFloatEdit;
class TrsGraphicEdit;

class TForm33 : public QWidget {
    Q_OBJECT
public:
    explicit TForm33(QWidget* parent = nullptr);

    // Selects record n in the editor's grid.
    std::function<void(int n)> SelectRecord;

    void Button1Click();       // "Vyhledat"
    void SpeedButton1Click();  // "Vybrat v přehledu bodů"
    const SuspectList& List() const { return list_; }

    TFloatEdit *FloatEdit1, *FloatEdit2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QCheckBox* CheckBox1;
    QListWidget *ListBox2, *ListBox1;
    TrsGraphicEdit* rsGraphicEdit1;
    QPushButton *Button1, *Button2;
    QToolButton* SpeedButton1;

protected:
    bool event(QEvent* event) override;

private:
    SuspectMode Mode() const;
    void ShowTitle(const std::string& title);

    SuspectList list_;
};

} // namespace zx
