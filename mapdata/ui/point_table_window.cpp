/*
 * Shows the registered user points as a table that can be sorted and searched, and edits one point
 * at a time in the group below it. rows_ mirrors the grid: grid row r (from 1, row 0 being the
 * titles) shows rows_[r-1], and each row carries its store record, which CurrentTableRecord tracks
 * for the editor. Saving, adding and deleting go through StoreFromEditor or DeleteUserPoint. They
 * then rebuild rows_ from userPointStore, re-sort by PointTableSortColumn, and push the row order
 * to the store and to the optional Map link. RowsShowStore guards saving and deleting by refilling
 * the table when the store changed underneath it.
 */
#include "mapdata/ui/point_table_window.h"

#include "core/czech_order.h"
#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_trim.h"
#include "mapdata/user_map_link.h"
#include "mapdata/user_point_edit.h"
#include "platform/message_box.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"
#include "terrain/srtm_missing.h"
#include "widgets/busy_cursor.h"
#include "widgets/closing_route.h"
#include "widgets/emi_string_grid.h"
#include "widgets/float_edit.h"
#include "widgets/tool_hint.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace zx {

namespace {

// The index is the column number used for sorting and by PointTableRow::Cell.
constexpr const char16_t* kTitles[3] = {u"ID", u"název bodu", u"popis bodu"};

// Made without a parent; the layout it is added to takes it over.
QToolButton* ToolButton(const QString& text, const QString& hint)
{
    auto* b = new QToolButton;
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

// The point store keeps CP1250 strings, and these convert them for the widgets and back.
QString Q(const std::string& cp1250) { return Cp1250ToQString(cp1250); }
std::string Cp(const QString& text) { return QStringToCp1250(text); }

} // namespace

TForm31::TForm31(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Editace registrovaných bodů"_s);
    // Left only through "Ukončit editaci": no close box is asked for, and
    // where a window manager draws one anyway, it (and Alt+F4) ends the
    // editing as the button does, so the map goes back to its points.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    Edit3 = new QLineEdit;
    SpeedButton4 = ToolButton(u"Najít"_s, u"hledat první výskyt"_s);
    SpeedButton5 = ToolButton(u"Další"_s, u"hledat další"_s);
    // Nothing has been found yet, so "Další" starts off until Find scores a hit.
    SpeedButton5->setEnabled(false);
    SpeedButton1 = ToolButton(u"Na bod"_s, u"nastavit mapu na aktuální bod"_s);
    SpeedButton2 = ToolButton(u"Zvýraznit"_s, u"zvýraznit aktuální bod v mapě"_s);
    CheckBox2 = new QCheckBox(u"aktualizovat mapu"_s);
    search->addWidget(new QLabel(u"Najít"_s));
    search->addWidget(Edit3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton4, SpeedButton5, SpeedButton1, SpeedButton2, CheckBox2})
        search->addWidget(w);
    layout->addLayout(search);

    EmiStringGrid1 = new TEmiStringGrid;
    EmiStringGrid1->SetColCount(3);
    // Only the title row exists until FillPointGrid writes the points.
    EmiStringGrid1->SetRowCount(1);
    EmiStringGrid1->FixedCols = 0;
    EmiStringGrid1->setColumnWidth(0, 48);
    EmiStringGrid1->setColumnWidth(1, 422);
    EmiStringGrid1->setColumnWidth(2, 502);
    EmiStringGrid1->verticalHeader()->setDefaultSectionSize(18);
    EmiStringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    EmiStringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are read-only; a point is changed in the edit group below.
    EmiStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The title row and the ID column are drawn bold.
    EmiStringGrid1->OnGetCellColor = [](TEmiStringGrid&, int row, int col, int, TCellAlignment&, bool&,
                                        CellPaint& paint) { paint.font.setBold(row == 0 || col == 0); };
    layout->addWidget(EmiStringGrid1, 1);

    auto* group = new QGroupBox(u"Definiční hodnoty bodu"_s);
    auto* grid = new QGridLayout(group);
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit4 = new QLineEdit;
    FloatEdit1 = new TFloatEdit;
    CheckBox1 = new QCheckBox(u"neplatný bod"_s);
    grid->addWidget(new QLabel(u"název bodu"_s), 0, 0);
    grid->addWidget(Edit1, 0, 1, 1, 3);
    grid->addWidget(new QLabel(u"popis bodu"_s), 1, 0);
    grid->addWidget(Edit2, 1, 1, 1, 3);
    grid->addWidget(new QLabel(u"doplňující popis"_s), 2, 0);
    grid->addWidget(Edit4, 2, 1, 1, 3);
    grid->addWidget(new QLabel(u"nadmořská výška [Bpv]"_s), 3, 0);
    auto* heightRow = new QHBoxLayout;
    FloatEdit1->setFixedWidth(100);
    SpeedButton3 = ToolButton(u"SRTM"_s, u"doplnit nadmořskou výšku z dat SRTM"_s);
    SpeedButton6 = ToolButton(u"SRTM vše"_s, u"doplnit nadmořskou výšku z dat SRTM u všech bodů"_s);
    heightRow->addWidget(FloatEdit1);
    heightRow->addWidget(SpeedButton3);
    heightRow->addWidget(SpeedButton6);
    heightRow->addStretch();
    grid->addLayout(heightRow, 3, 1, 1, 3);
    grid->addWidget(CheckBox1, 4, 1);
    // Pointers to the six members let one loop create them. Index 3*r+c gives r=0 latitude, r=1
    // longitude, and c=0 degrees, 1 minutes, 2 seconds; for example, r=1 and c=2 is FloatEdit7.
    TFloatEdit** angles[6] = {&FloatEdit2, &FloatEdit3, &FloatEdit4, &FloatEdit5, &FloatEdit6, &FloatEdit7};
    const QString units[3] = {u"°"_s, u"'"_s, u"\""_s};
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(new QLabel(r == 0 ? u"zeměpisná šířka WGS84"_s : u"zeměpisná délka WGS84"_s), 5 + r, 0);
        auto* row = new QHBoxLayout;
        for (int c = 0; c < 3; ++c) {
            TFloatEdit*& edit = *angles[3 * r + c];
            edit = new TFloatEdit;
            edit->setFixedWidth(c == 2 ? 90 : 50);
            row->addWidget(edit);
            row->addWidget(new QLabel(units[c]));
        }
        row->addStretch();
        grid->addLayout(row, 5 + r, 1, 1, 3);
    }
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(u"Uložit změny bodu"_s);
    Button2 = new QPushButton(u"Nový bod"_s);
    Button3 = new QPushButton(u"Zrušit bod"_s);
    Button4 = new QPushButton(u"Ukončit editaci"_s);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        // With no auto-default button, Return typed in a field does not press save, new or delete.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    resize(1040, 680);

    // A click on row 0 sorts by that column; any other row loads its point into the editor.
    connect(EmiStringGrid1, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row == 0)
            HeaderClick(column);
        else
            GridClick(row);
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Esc is ignored, so the window is left only by ending the editing.
    RouteClosingThrough(*this, *Button4, [this] { Button4Click(); }, EscapeKey::Ignored);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(Edit3, &QLineEdit::returnPressed, this, [this] { Find(true); });
    // Changing the search text restarts the search, so only "Najít" is offered again.
    connect(Edit3, &QLineEdit::textChanged, this, [this] {
        SpeedButton5->setEnabled(false);
        SpeedButton4->setEnabled(true);
    });
    new platform::WheelHook(*this, [this](QObject*, QWheelEvent& event) { return WheelTurned(event.angleDelta().y()); });
}

bool TForm31::event(QEvent* e)
{
    // Each activation marks the table open again and rechecks whether the SRTM buttons can work.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TForm31::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F3) {
        // F3 repeats the search only while a hit is current; a FoundRow of 0 means there is none.
        if (Search.FoundRow != 0)
            Find(false);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TForm31::ShowSrtmReason()
{
    // An empty reason when SRTM data is present, so the hints carry no reason.
    const std::string reason = environment.SrtmPresent ? std::string() : SrtmGridMissingReason(environment.ProgramDir);
    for (QToolButton* srtm : {SpeedButton3, SpeedButton6})
        SetToolHintReason(*srtm, reason);
}

void TForm31::FormActivate()
{
    userPointStore.PointTableOpen = true;
    SpeedButton3->setEnabled(environment.SrtmPresent && userPointStore.UserPointCount > 0);
    SpeedButton6->setEnabled(environment.SrtmPresent && userPointStore.UserPointCount > 0);
    ShowSrtmReason();
}

void TForm31::EnableButtons()
{
    const int count = userPointStore.UserPointCount;
    SpeedButton1->setEnabled(count > 0);
    SpeedButton2->setEnabled(count > 0);
    SpeedButton3->setEnabled(count > 0 && environment.SrtmPresent);
    SpeedButton6->setEnabled(count > 0 && environment.SrtmPresent);
    ShowSrtmReason();
    // "Nový bod" is off once the store holds kUserPointCapacity points.
    Button2->setEnabled(count < kUserPointCapacity);
    Button3->setEnabled(count > 0);
    Button1->setEnabled(count > 0);
}

void TForm31::WriteTitles()
{
    for (int c = 0; c < 3; ++c) {
        const QString title = QString::fromUtf16(kTitles[c]);
        // The sorted column's title gets a marker, for example "» název bodu" for column 1.
        EmiStringGrid1->SetCells(c, 0, c == PointTableSortColumn ? u"» "_s + title : title);
    }
}

void TForm31::WriteRows()
{
    // Repaints are paused while every cell is rewritten.
    EmiStringGrid1->setUpdatesEnabled(false);
    // One more row than points, for the titles.
    EmiStringGrid1->SetRowCount(static_cast<int>(rows_.size()) + 1);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (int c = 0; c < 3; ++c)
            EmiStringGrid1->SetCells(c, row, Q(rows_[i].Cell(c)));
    }
    EmiStringGrid1->setUpdatesEnabled(true);
}

void TForm31::FillPointGrid(int row, bool refill)
{
    EnableButtons();
    WriteTitles();
    const int count = userPointStore.UserPointCount;
    // Rows are rebuilt only when asked or when the count no longer matches; otherwise the current
    // sorted order stays.
    if (refill || static_cast<int>(rows_.size()) != count) {
        rows_ = PointTableRows(userPointStore);
        WriteRows();
    }
    if (count > 0 && row > 0)
        SelectRow(std::min(row, count), 1);
}

void TForm31::StoreReplaced()
{
    // Column 0 with freshly built rows gives the list order.
    PointTableSortColumn = 0;
    Search = TableSearch{};
    SpeedButton5->setEnabled(false);
    CurrentTableRecord = 0;
    SetEditor(TableEditorValues{});
    FillPointGrid(1, true);
}

bool TForm31::RowsShowStore()
{
    const std::vector<PointTableRow> now = PointTableRows(userPointStore);
    const auto same = [](const PointTableRow& a, const PointTableRow& b) {
        return a.Record == b.Record && a.Name == b.Name && a.Description == b.Description;
    };
    // Compares record, name and description row by row in the current order, and also needs the
    // edited record to be still shown. A store that was reordered, resized or changed elsewhere
    // fails both checks and resets the table.
    const bool shown = std::equal(rows_.begin(), rows_.end(), now.begin(), now.end(), same) &&
                       RowOfRecord(CurrentTableRecord) != 0;
    if (!shown)
        StoreReplaced();
    return shown;
}

void TForm31::SelectRow(int row, int column)
{
    // Grid rows 1..rows_.size() only; anything else does nothing.
    if (row < 1 || row > static_cast<int>(rows_.size()))
        return;
    EmiStringGrid1->setCurrentCell(row, column);
    ShowPointInEditor(rows_[static_cast<std::size_t>(row - 1)].Record);
}

int TForm31::SelectedRow() const { return EmiStringGrid1->currentRow(); }

// Linear search. 0 means the record is not in the table, which matches row 0 being the titles.
int TForm31::RowOfRecord(int record) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Record == record)
            return static_cast<int>(i) + 1;
    return 0;
}

void TForm31::SetEditor(const TableEditorValues& v)
{
    Edit1->setText(Q(v.Name));
    Edit2->setText(Q(v.Description));
    Edit4->setText(Q(v.ExtraDescription));
    FloatEdit1->setText(Q(v.HeightText));
    CheckBox1->setChecked(v.Invalid);
    FloatEdit2->setText(Q(TrimBlanks(v.LatDegrees)));
    FloatEdit3->setText(Q(v.LatMinutes));
    FloatEdit4->setText(Q(v.LatSeconds));
    FloatEdit5->setText(Q(TrimBlanks(v.LonDegrees)));
    FloatEdit6->setText(Q(v.LonMinutes));
    FloatEdit7->setText(Q(v.LonSeconds));
}

TableEditorValues TForm31::EditorValues() const
{
    TableEditorValues v;
    v.Name = Cp(Edit1->text());
    v.Description = Cp(Edit2->text());
    v.ExtraDescription = Cp(Edit4->text());
    v.HeightText = Cp(FloatEdit1->text());
    v.Invalid = CheckBox1->isChecked();
    v.LatDegrees = Cp(FloatEdit2->text());
    v.LatMinutes = Cp(FloatEdit3->text());
    v.LatSeconds = Cp(FloatEdit4->text());
    v.LonDegrees = Cp(FloatEdit5->text());
    v.LonMinutes = Cp(FloatEdit6->text());
    v.LonSeconds = Cp(FloatEdit7->text());
    return v;
}

void TForm31::ShowPointInEditor(int record)
{
    // Records are numbered from 1 and index UserPoints directly, so out-of-range numbers are
    // ignored.
    if (record < 1 || record > userPointStore.UserPointCount)
        return;
    SetEditor(TableEditorOf(userPointStore.UserPoints[static_cast<std::size_t>(record)]));
    CurrentTableRecord = record;
}

void TForm31::SortPointGridByColumn(int column)
{
    PointTableSortColumn = column;
    const std::size_t n = rows_.size();
    std::vector<std::string> cells, whole;
    cells.reserve(n);
    whole.reserve(n);
    for (const PointTableRow& r : rows_) {
        cells.push_back(r.Cell(column));
        // The tab-joined whole row, starting with the ID, breaks ties.
        whole.push_back(r.Id + '\t' + r.Name + '\t' + r.Description);
    }
    // The program's one Czech order; equal cells go by the whole row, so a
    // sort gives the same rows the same order whatever their order before.
    const std::vector<int> cellRanks = CzechOrderRanks(cells), wholeRanks = CzechOrderRanks(whole);
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Orders by the cell's rank, and ties by the whole row's rank. Two rows named "Vrch" thus fall
    // back on their IDs first.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return cellRanks[a] != cellRanks[b] ? cellRanks[a] < cellRanks[b] : wholeRanks[a] < wholeRanks[b];
    });
    std::vector<PointTableRow> sorted;
    sorted.reserve(n);
    for (std::size_t i : order)
        sorted.push_back(std::move(rows_[i]));
    rows_ = std::move(sorted);
    WriteRows();
    // Titles are rewritten so the marker follows the new sort column.
    WriteTitles();
}

void TForm31::GridClick(int row)
{
    if (userPointStore.UserPointCount > 0 && row >= 1 && row <= static_cast<int>(rows_.size()))
        ShowPointInEditor(rows_[static_cast<std::size_t>(row - 1)].Record);
}

void TForm31::HeaderClick(int column)
{
    if (userPointStore.UserPointCount == 0)
        return;
    SortPointGridByColumn(std::clamp(column, 0, 2));
    // The edited record is found at its new row and kept selected.
    const int row = RowOfRecord(CurrentTableRecord);
    SelectRow(row, 1);
    // An active search goes on from the current record's new row.
    if (Search.FoundRow != 0)
        Search.FoundRow = row;
    // Reorders the map's list without refitting the map even when "aktualizovat mapu" is ticked,
    // then selects the same row there.
    suppressMap_ = true;
    RebuildMapPointList();
    suppressMap_ = false;
    if (Map)
        Map->SelectListRow(row - 1);
}

void TForm31::RebuildMapPointList()
{
    // Writes the table's row order into the store, so the map's list matches it.
    ApplyRowOrder(userPointStore, rows_);
    if (!Map)
        return;
    Map->PointListChanged();
    // Refits only with auto-update ticked and never during a header sort.
    if (!suppressMap_ && CheckBox2->isChecked())
        Map->RefitUserMap();
}

void TForm31::RefreshMapPointList()
{
    if (userPointStore.UserPointCount > 0)
        RebuildMapPointList();
    else if (Map)
        Map->ClearUserPoints();
}

bool TForm31::StoreFromEditor(bool newPoint)
{
    TableEditorValues v = EditorValues();
    long double latitude = 0.0L, longitude = 0.0L;
    switch (CheckTableEditor(v, latitude, longitude)) {
    case TableEditorCheck::BadValues:
        // The values go back into the editor as CheckTableEditor left them, before the error is
        // shown.
        SetEditor(v);
        platform::ShowErrorMessage("Chybné nebo chybějící hodnoty");
        return false;
    case TableEditorCheck::OutsideRepublic:
        SetEditor(v);
        platform::ShowErrorMessage("Zadaný bod leží mimo území ČR");
        return false;
    case TableEditorCheck::Ok:
        break;
    }
    // StoreTableEditor gives the stored record number, or 0 when nothing was stored. A new point's
    // record becomes the current one.
    const int record = StoreTableEditor(userPointStore, v, newPoint, CurrentTableRecord);
    if (record == 0)
        return false;
    CurrentTableRecord = record;
    return true;
}

void TForm31::AfterStore()
{
    // Rebuilds and re-sorts by the current column, then finds the stored record's new row.
    rows_ = PointTableRows(userPointStore);
    SortPointGridByColumn(PointTableSortColumn);
    SelectRow(RowOfRecord(CurrentTableRecord), 1);
    EnableButtons();
    RefreshMapPointList();
}

void TForm31::Button1Click()
{
    // An edit belongs to the point it was typed over, never to whatever
    // record now has its number.
    if (RowsShowStore() && StoreFromEditor(false))
        AfterStore();
}

void TForm31::Button2Click()
{
    if (!StoreFromEditor(true))
        return;
    AfterStore();
    // After adding, the map also refreshes its point buttons.
    if (Map)
        Map->PointButtonsChanged();
}

void TForm31::Button3Click()
{
    UserPointStore& store = userPointStore;
    if (!RowsShowStore())
        return;
    // Taken after RowsShowStore confirmed the table still matches the store.
    const int record = CurrentTableRecord;
    platform::MessageBoxRequest question;
    question.icon = platform::MessageIcon::Question;
    question.title = "Smazání bodu";
    question.text = "Trvale odstranit bod?";
    question.buttons = {"Ano", "Ne"};
    // "Ne" is both default and cancel, so Enter or Esc keeps the point; only answer 0, "Ano",
    // deletes it.
    question.defaultButton = 1;
    question.cancelButton = 1;
    if (platform::ShowMessageBox(question) != 0)
        return;
    DeleteUserPoint(store, record);
    // Cleared, as they may name the deleted record.
    store.HighlightedUserPoint = 0;
    store.SelectedPointUserMap = 0;
    rows_ = PointTableRows(store);
    EnableButtons();
    // With points left, the table re-sorts and selects its first row. With none, the grid shrinks
    // to its title row and the editor is emptied.
    if (store.UserPointCount > 0) {
        SortPointGridByColumn(PointTableSortColumn);
        SelectRow(1, 1);
    } else {
        WriteRows();
        SetEditor(TableEditorValues{});
        CurrentTableRecord = 0;
    }
    RefreshMapPointList();
}

void TForm31::Button4Click()
{
    // The table is marked closed before the map refits. The window is only hidden, so its state
    // remains for the next showing.
    userPointStore.PointTableOpen = false;
    if (Map) {
        Map->RefitUserMap();
        Map->PointButtonsChanged();
    }
    hide();
}

void TForm31::SpeedButton1Click()
{
    // The grid's current row picks the point, not CurrentTableRecord, since a search can move the
    // cursor without loading the editor.
    const int row = SelectedRow();
    if (row < 1 || row > static_cast<int>(rows_.size()))
        return;
    UserPointStore& store = userPointStore;
    const int record = rows_[static_cast<std::size_t>(row - 1)].Record;
    store.HighlightedUserPoint = record;
    store.SelectedPointUserMap = record;
    if (!Map)
        return;
    Map->SelectListRow(row - 1);
    const JTSKUser& u = store.UserPoints[static_cast<std::size_t>(record)];
    // Y before X, the order ShowPointUserMap takes.
    Map->ShowPointUserMap(u.Y, u.X);
    Map->BringUserMapForward();
}

void TForm31::SpeedButton2Click()
{
    const int row = SelectedRow();
    if (row < 1 || row > static_cast<int>(rows_.size()))
        return;
    const int record = rows_[static_cast<std::size_t>(row - 1)].Record;
    userPointStore.HighlightedUserPoint = record;
    userPointStore.SelectedPointUserMap = record;
    if (!Map)
        return;
    Map->SelectListRow(row - 1);
    Map->RefreshUserMapAfterEdit();
}

void TForm31::CheckBox2Click()
{
    if (CheckBox2->isChecked() && Map)
        Map->RefitUserMap();
}

void TForm31::SpeedButton3Click()
{
    TableEditorValues v = EditorValues();
    long double latitude = 0.0L, longitude = 0.0L, h = 0.0L;
    // With bad coordinates, h stays 0, so the height field is set to zero rather than left
    // unchanged.
    if (CheckTableEditor(v, latitude, longitude) == TableEditorCheck::Ok)
        GetSrtmHeight(false, h, latitude, longitude);
    FloatEdit1->setText(Q(TrimBlanks(FormatFixed(h, 7, 2))));
}

void TForm31::SpeedButton6Click()
{
    platform::MessageBoxRequest question;
    question.icon = platform::MessageIcon::Question;
    question.title = "Potvrzení";
    question.text = "Doplnit nadmořskou výšku pro všechny body?";
    question.buttons = {"Ano", "Ne"};
    question.cancelButton = 1;
    // Only answer 0, "Ano", fills the heights of all points.
    if (platform::ShowMessageBox(question) != 0)
        return;
    const BusyCursor busy;
    FillTerrainHeights(userPointStore);
    // Reloads the editor so it shows the current record's new height.
    ShowPointInEditor(CurrentTableRecord);
}

void TForm31::Find(bool fromFirst)
{
    // Searches the rows in their shown order; Search keeps the position, so "Další" continues past
    // the last hit.
    const TableSearchHit hit = FindPointInRows(rows_, Cp(Edit3->text()), fromFirst, Search);
    if (hit.Row != 0) {
        EmiStringGrid1->setCurrentCell(hit.Row, hit.Column);
        SpeedButton5->setEnabled(true);
        return;
    }
    // Only a search from the start that finds nothing is reported, and it leaves "Najít" off until
    // the text changes. A failed "Další" stays silent.
    if (hit.NothingFromFirst) {
        SpeedButton4->setEnabled(false);
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", "Nebyl nalezen žádný záznam");
    }
}

bool TForm31::WheelTurned(int delta)
{
    const int count = static_cast<int>(rows_.size());
    if (delta != 0 && count > 0) {
        // A positive delta moves up one row. With 10 rows, up from row 1 stays at 1 and down goes
        // to 2; with no selection (-1), either way lands on row 1. The column is kept at 1 or
        // more.
        const int row = std::clamp(SelectedRow() + (delta > 0 ? -1 : 1), 1, count);
        SelectRow(row, std::max(EmiStringGrid1->currentColumn(), 1));
    }
    // Returns true even when no row moved.
    return true;
}

void TForm31::SpeedButton4Click() { Find(true); }
void TForm31::SpeedButton5Click() { Find(false); }

} // namespace zx
