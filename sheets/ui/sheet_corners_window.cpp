/*
 * Lists the sheets that CollectSheetCorners finds in a sheet list and, for the chosen one, shows
 * its map type, the Y and X of its four corners and its side lengths. FillSheetCorners rebuilds
 * entries_ and shows entry 0. A user choice in ComboBox1 then runs ShowSheet for that index. The
 * list indices match positions in entries_.
 */
#include "sheets/ui/sheet_corners_window.h"

#include "platform/text_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Souřadnice rohů mapových listů (systém S-JTSK)"_s);
    ComboBox1 = new QComboBox;
    Edit1 = new QLineEdit;
    Edit1->setReadOnly(true);
    ComboBox2 = new QComboBox;
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* grid = new QGridLayout;
    grid->addWidget(ComboBox1, 0, 0, 1, 3);
    grid->addWidget(new QLabel(u"typ mapy"_s), 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    const QString corners[4] = {u"levý horní roh"_s, u"pravý horní roh"_s, u"levý dolní roh"_s, u"pravý dolní roh"_s};
    grid->addWidget(new QLabel(u"Y [m]"_s), 2, 1);
    grid->addWidget(new QLabel(u"X [m]"_s), 2, 2);
    // Corner k's Y and X go to CornerEdits[2k] and [2k+1]. For example, the lower left corner
    // (k=2) keeps X in CornerEdits[5], in grid row 5, column 2.
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(new QLabel(corners[k]), 3 + k, 0);
        for (int axis = 0; axis < 2; ++axis) {
            auto* edit = new QLineEdit;
            edit->setReadOnly(true);
            CornerEdits[static_cast<std::size_t>(2 * k + axis)] = edit;
            grid->addWidget(edit, 3 + k, 1 + axis);
        }
    }
    grid->addWidget(new QLabel(u"Rozměry stran [mm]"_s), 7, 0);
    grid->addWidget(ComboBox2, 7, 1, 1, 2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(Button1, 0, Qt::AlignRight);
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm8::FillSheetCorners(const SheetListArray& sheetList)
{
    // Blocks ComboBox1's signals while it is refilled. activated fires only for user choices
    // anyway.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox2->clear();
    entries_ = CollectSheetCorners(sheetList);
    for (const SheetCornerEntry& e : entries_)
        ComboBox1->addItem(Cp1250ToQString(e.Name));
    // With no entries, the type and corner fields are cleared; ComboBox2 was already emptied
    // above.
    if (entries_.empty()) {
        Edit1->clear();
        for (QLineEdit* edit : CornerEdits)
            edit->clear();
        return;
    }
    ComboBox1->setCurrentIndex(0);
    // Only this first display passes true, and SheetSideTexts receives that flag.
    ShowSheet(0, true);
}

void TForm8::ShowSheet(int index, bool firstDisplay)
{
    // Guards against index -1 from an empty list.
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    const SheetCornerEntry& e = entries_[static_cast<std::size_t>(index)];
    Edit1->setText(Cp1250ToQString(e.SeriesLabel));
    const std::array<std::string, 8> texts = SheetCornerTexts(e);
    for (std::size_t k = 0; k < texts.size(); ++k)
        CornerEdits[k]->setText(Cp1250ToQString(texts[k]));
    // The side list is rebuilt for each sheet and starts at its first text.
    ComboBox2->clear();
    for (const std::string& side : SheetSideTexts(e, firstDisplay))
        ComboBox2->addItem(Cp1250ToQString(side));
    ComboBox2->setCurrentIndex(0);
}

void TForm8::ComboBox1Change() { ShowSheet(ComboBox1->currentIndex(), false); }

void TForm8::Button1Click() { close(); }

} // namespace zx
