#pragma once

// "Filtr identických bodů" (TForm24): the limits of the identical points that
// the selection and the post-correction apply (settings PostCorrLimitXY,
// PostCorrLimitH, IdentIndicationLimit).

#include <QDialog>

class QPushButton;

namespace zx {

class TFloatEdit;

class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);

    void Button1Click();  // "OK": all edits checked first, then the limits set and the window closed

    TFloatEdit *FloatEdit1, *FloatEdit2, *FloatEdit3;  // Mxy, výška, indikace xy [cm]
    QPushButton *Button1, *Button2;
};

} // namespace zx
