#pragma once

// "Kontaktní e-mail" (TForm5): where comments on the program can be sent.

#include <QDialog>

class QLabel;
class QPushButton;

namespace zx {

class TURLLabel;

// The contact address the window shows and links to.
inline constexpr const char* kContactAddress = "podpora@zemetrax.example";

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    void Button1Click();

    QLabel* Label1;
    TURLLabel* URLLabel1;
    QPushButton* Button1;
};

} // namespace zx
