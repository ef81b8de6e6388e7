#pragma once

// "Název bodu" (TForm7): one line for the name of a point that is saved to
// a file or printed.

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

namespace zx {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // Shows the window modally; the typed name (Windows-1250).
    std::string AskName();

    QLineEdit* Edit1;
    QPushButton* Button1;  // "OK"
};

} // namespace zx
