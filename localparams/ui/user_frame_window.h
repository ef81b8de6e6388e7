#pragma once

// "Uživatelský rámec výběru identických bodů" (TForm19): the frame of the
// selection of identical points as a centre with a distance or a rectangle.

#include "localparams/selection_frame.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace zx {

class TFloatEdit;

class TForm19 : public QDialog {
    Q_OBJECT
public:
    // The frame it writes (selectionFrames.IdentSelectionFrame in the program);
    // creating the window sets it inactive.
    explicit TForm19(SelectionFrameRecord& frame, QWidget* parent = nullptr);

    void Button1Click();  // "OK"
    void Button2Click();  // "Storno": the frame inactive

    QRadioButton *RadioButton1, *RadioButton2;
    TFloatEdit *FloatEdit8, *FloatEdit9, *FloatEdit3;                // Yc, Xc, distance [km]
    TFloatEdit *FloatEdit1, *FloatEdit2, *FloatEdit4, *FloatEdit5;   // Ylh, Xlh, Ypd, Xpd
    QPushButton *Button1, *Button2;

private:
    SelectionFrameRecord& frame_;
};

} // namespace zx
