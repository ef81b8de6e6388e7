#pragma once

// "Redukce vyhledávání" (TForm52): the municipalities whose address points
// the last search by municipality cut to the reduction size.  The list stays
// until the next reduction replaces it.

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace zx {

class TForm52 : public QDialog {
    Q_OBJECT
public:
    explicit TForm52(QWidget* parent = nullptr);

    // The lines ("obec … [redukováno ze N záznamů]", Windows-1250) in place of the former ones.
    void SetReductions(const std::vector<std::string>& lines);

    QListWidget* ListBox1;
    QPushButton* Button1;  // "OK"
};

} // namespace zx
