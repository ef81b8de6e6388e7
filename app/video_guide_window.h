#pragma once

// "Videoprůvodci" (TForm50): the list of video guides with a description of
// the chosen one, started in the desktop's video player.

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace zx {

class TForm50 : public QDialog {
    Q_OBJECT
public:
    explicit TForm50(QWidget* parent = nullptr);

    void ComboBox1Change();
    void BitBtn1Click();  // "Spustit průvodce"
    void Button1Click();  // "Zavřít"

    QComboBox* ComboBox1;
    QPlainTextEdit* Memo1;
    QPushButton *BitBtn1, *Button1;
};

} // namespace zx
