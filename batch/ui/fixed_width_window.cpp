/*
 * Sets up a fixed-width input format by marking columns on the sample line, which is laid out one
 * character per grid cell. The pop-up menu marks the start or end of the chosen item through
 * MarkItemStart and MarkItemEnd on the editor's format. ShowItem then refreshes the fields and
 * Paint colours the cells. The button confirms the columns through ConfirmFixedWidthColumns. Every
 * change calls OnFormatChanged, and marking_ holds back the colouring until the user first acts.
 */
#include "batch/ui/fixed_width_window.h"

#include "batch/fixed_width.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace zx {

TForm12::TForm12(UserFormatEditor& editor, QWidget* parent) : QDialog(parent), editor_(editor)
{
    setWindowTitle(u"Nastavení vstupního formátu s pevnou délkou položek"_s);
    auto* layout = new QGridLayout(this);
    // Every cell gets an item up front, so the later item(r, c) calls never return null.
    StringGrid1 = new QTableWidget(kFixedGridRows, kFixedGridColumns);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(14);
    // Two-digit column numbers need a little more than a character.
    StringGrid1->horizontalHeader()->setDefaultSectionSize(20);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A right-click emits customContextMenuRequested, which opens PopupMenu1 at that point.
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int r = 0; r < kFixedGridRows; ++r)
        for (int c = 0; c < kFixedGridColumns; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    // Every character of the sample in sight: the columns are counted by eye.
    const int frame = 2 * StringGrid1->frameWidth();
    StringGrid1->setMinimumSize(
        StringGrid1->verticalHeader()->sizeHint().width() + StringGrid1->horizontalHeader()->length() + frame,
        StringGrid1->horizontalHeader()->sizeHint().height() + StringGrid1->verticalHeader()->length() + frame);
    layout->addWidget(StringGrid1, 0, 0, 1, 6);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(u"Začátek"_s, this, [this] { MarkStart(); });
    PopupMenu1->addAction(u"Konec"_s, this, [this] { MarkEnd(); });
    connect(StringGrid1, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(at)); });
    // Repaints when the current cell changes, so the selected cell turns blue.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] { Paint(); });

    ComboBox1 = new QComboBox;
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit;
    Edit4 = new QLineEdit;
    int column = 0;
    // Puts the captions on row 1 and their widgets below them in columns 0..3. Edit3 is then
    // placed again so that it spans three columns.
    for (auto [caption, widget] : {std::pair<QString, QWidget*>{u"Položka č."_s, ComboBox1},
                                   {u"začátek"_s, Edit1}, {u"konec"_s, Edit2}, {u"význam"_s, Edit3}}) {
        layout->addWidget(new QLabel(caption), 1, column);
        layout->addWidget(widget, 2, column++);
    }
    // The meaning reaches to the window's edge, wide enough for the longest one.
    layout->addWidget(Edit3, 2, 3, 1, 3);
    Edit3->setMinimumWidth(Edit3->fontMetrics().horizontalAdvance(u"doplňující popis bodu"_s) + 16);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4})
        edit->setReadOnly(true);
    layout->addWidget(new QLabel(u"náhled"_s), 3, 0);
    layout->addWidget(Edit4, 3, 1, 1, 5);
    BitmapPanel1 = new QLabel(u"● nastaveno"_s);
    BitmapPanel1->setStyleSheet(u"color: green"_s);
    BitmapPanel2 = new QLabel(u"● nenastaveno"_s);
    BitmapPanel2->setStyleSheet(u"color: red"_s);
    Button1 = new QPushButton(u"Nastavit konfiguraci"_s);
    Button2 = new QPushButton(u"Zavřít"_s);
    layout->addWidget(BitmapPanel1, 4, 0);
    layout->addWidget(BitmapPanel2, 4, 1);
    layout->addWidget(Button1, 4, 4);
    layout->addWidget(Button2, 4, 5);
    // The combo box index is 0-based and items are 1-based.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ChooseItem(index + 1); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
}

// An empty combo box gives index -1, so the result is 0, which ShowItem and Paint treat as no
// item.
int TForm12::CurrentItem() const { return ComboBox1->currentIndex() + 1; }

void TForm12::LoadFixedGridSample()
{
    const std::string sample = FixedGridSample(editor_.sampleLine);
    // Cell k sits at row k / kFixedGridColumns and column k % kFixedGridColumns. With 40 columns,
    // k = 45 falls on row 1, column 5. Cells past the end of the sample are emptied.
    for (int k = 0; k < kFixedGridCells; ++k) {
        const QString text = k < static_cast<int>(sample.size()) ? Cp1250ToQString(sample.substr(k, 1)) : QString();
        StringGrid1->item(k / kFixedGridColumns, k % kFixedGridColumns)->setText(text);
    }
    ComboBox1->clear();
    // Offers one entry per item of the format and selects item 1.
    for (int i = 1; i <= editor_.Format().UserFormatItemCount; ++i)
        ComboBox1->addItem(QString::number(i));
    ComboBox1->setCurrentIndex(0);
    ShowItem();
}

void TForm12::ResetFixedWidthColumns()
{
    UserInputFormat& f = editor_.Format();
    // Clears every start and end and the ready flag, empties the grid and moves to the first cell.
    // Only then does it reload the sample.
    f.FixedItemStarts = {};
    f.FixedItemEnds = {};
    f.FixedFormatReady = false;
    for (int k = 0; k < kFixedGridCells; ++k)
        StringGrid1->item(k / kFixedGridColumns, k % kFixedGridColumns)->setText({});
    StringGrid1->setCurrentCell(0, 0);
    LoadFixedGridSample();
}

void TForm12::ShowItem()
{
    const UserInputFormat& f = editor_.Format();
    const int item = CurrentItem();
    // An item of 0 or above kUserFormatItems shows start and end as 0.
    const bool valid = item >= 1 && item <= kUserFormatItems;
    const int start = valid ? f.FixedItemStarts[item] : 0;
    const int end = valid ? f.FixedItemEnds[item] : 0;
    Edit1->setText(QString::number(start));
    Edit2->setText(Cp1250ToQString(FixedEndText(end)));
    const MeaningList& list = MeaningsOfKind(f.UserFormatKind);
    const int meaning = valid ? editor_.choices.MeaningIndex[item] : 0;
    // A meaning index past the list shows an empty text.
    Edit3->setText(meaning < static_cast<int>(list.names.size()) ? Cp1250ToQString(list.names[meaning]) : QString());
    Edit4->setText(Cp1250ToQString(FixedItemSlice(editor_.sampleLine, start, end)));
    BitmapPanel1->setVisible(f.FixedFormatReady);
    BitmapPanel2->setVisible(!f.FixedFormatReady);
    Paint();
}

void TForm12::Paint()
{
    // Until marking_ is set, the cells keep their plain colours.
    if (!marking_)
        return;
    const UserInputFormat& f = editor_.Format();
    const int item = CurrentItem();
    const bool valid = item >= 1 && item <= kUserFormatItems;
    const int start = valid ? f.FixedItemStarts[item] : 0;
    const int end = valid ? f.FixedItemEnds[item] : 0;
    for (int r = 0; r < kFixedGridRows; ++r)
        for (int c = 0; c < kFixedGridColumns; ++c) {
            const int n = CellCharacter(c, r);
            QTableWidgetItem* cell = StringGrid1->item(r, c);
            const bool selected = StringGrid1->currentRow() == r && StringGrid1->currentColumn() == c;
            // A start of 0 means the item is not set. The range is inclusive, so a start of 3 and
            // an end of 7 colour the cells whose CellCharacter gives 3 through 7.
            const bool inItem = start > 0 && n >= start && n <= end;
            cell->setBackground(selected ? QColor(0, 0, 255) : inItem ? QColor(255, 0, 0) : QColor(Qt::white));
            cell->setForeground(selected ? QColor(Qt::white) : QColor(Qt::black));
        }
}

void TForm12::MarkStart()
{
    // With no current cell, row and column are -1. They are clamped to 0, so the mark falls on the
    // first cell.
    const int n = CellCharacter(std::max(StringGrid1->currentColumn(), 0), std::max(StringGrid1->currentRow(), 0));
    MarkItemStart(editor_.Format(), CurrentItem(), n, editor_.sampleLine);
    marking_ = true;
    ShowItem();
    if (OnFormatChanged)
        OnFormatChanged();
}

void TForm12::MarkEnd()
{
    const int n = CellCharacter(std::max(StringGrid1->currentColumn(), 0), std::max(StringGrid1->currentRow(), 0));
    MarkItemEnd(editor_.Format(), CurrentItem(), n, editor_.sampleLine);
    marking_ = true;
    ShowItem();
    if (OnFormatChanged)
        OnFormatChanged();
}

void TForm12::ChooseItem(int item)
{
    ComboBox1->setCurrentIndex(item - 1);
    marking_ = true;
    ShowItem();
}

void TForm12::Button1Click()
{
    // A code of 0 means success. Any other code indexes FixedWidthMessages. The sample preview is
    // refreshed only on success. ShowItem runs first, so the ready marks are current when the
    // message appears.
    const int code = ConfirmFixedWidthColumns(editor_.Format());
    ShowItem();
    if (code == 0) {
        editor_.PreviewSampleItems();
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", FixedWidthMessages[0]);
    } else {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", FixedWidthMessages[code]);
    }
    if (OnFormatChanged)
        OnFormatChanged();
}

} // namespace zx
