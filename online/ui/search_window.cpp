/*
 * Searches for places, addresses and parcels from one window and lists what was found in a
 * two-column grid. The radio buttons pick a source. Button3Click, or Enter in any input field,
 * copies every field into searchState.Input; RunSearch then checks the input for that source and
 * calls that source's search routine, which fills its own store in searchState. On success
 * ShowResults reads the rows back from searchState into the grid. A double click or the arrow
 * button hands the chosen row to Tools.ShowOnMap, and the save and load buttons write or read the
 * whole searchState. The flags SearchRunning, SearchAbort, SearchClosed and SearchDeleteCacheFirst
 * tie the running search to the stop button, to closing the window and to the next search.
 */
#include "online/ui/search_window.h"

#include "online/ui/cadastral_info_window.h"
#include "online/ui/online_windows.h"
#include "online/ui/search_reduction_window.h"

#include "core/czech_order.h"
#include "core/file_choice.h"
#include "core/file_name_text.h"
#include "core/program_closing.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"
#include "online/address_point_search.h"
#include "online/defunct_settlements.h"
#include "online/gazetteer_search.h"
#include "online/geonames_search.h"
#include "online/nominatim_search.h"
#include "online/search_failure.h"
#include "online/search_result_file.h"
#include "online/search_rows.h"
#include "online/search_text.h"
#include "platform/event_pump.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"
#include "widgets/busy_cursor.h"
#include "widgets/emi_string_grid.h"
#include "widgets/float_edit.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/tool_hint.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <utility>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// The values are the 1-based positions of the radio buttons: RadioButtons[k] stands for source k +
// 1. CurrentSource and SelectSource convert with that offset of one, and kGeonames is both the
// starting choice and the fallback.
enum Source { kInspire = 1, kOsm = 2, kGeonames = 3, kAddressPoints = 4, kCadastral = 5 };

// Colours of the grid's first column: address rows, named rows whose first cell is not empty, and
// defunct settlements, which override both.
const QColor kAddressColour(255, 94, 40);
const QColor kNameColour(40, 248, 32);
const QColor kDefunctColour(238, 83, 182);

// A flat tool button with a standard icon of the current style and a hint. The layout it is added
// to takes ownership.
QToolButton* ToolButton(QStyle::StandardPixmap icon, const QString& hint)
{
    auto* button = new QToolButton;
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// Matches by substring, so one of the kind phrases anywhere in the text makes the row count as a
// defunct settlement. Each literal goes through Cp1250ToQString, like every other narrow string of
// this window.
bool IsDefunctKind(const QString& text)
{
    for (const char* kind : {"zaniklá obec", "zaniklá osada", "zaniklá samota", "zaniklý dvůr", "zaniklý mlýn",
                             "zaniklá hájovna"})
        if (text.contains(Cp1250ToQString(kind)))
            return true;
    return false;
}

} // namespace

// Every field that belongs to one source is created disabled and hidden. The call
// SelectSource(kGeonames) at the end decides what shows first.
TForm44::TForm44(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Vyhledání adresy, územních celků, lokalit"_s);
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    Edit1 = new QLineEdit;
    auto* sources = new QGroupBox(u"Zdroj vyhledávání"_s);
    auto* sourceLayout = new QVBoxLayout(sources);
    const QString sourceNames[5] = {u"INSPIRE"_s, u"OSM Nominatim"_s, u"GEONAMES"_s, u"Adresní body"_s,
                                    u"Katastrální území/Parcely"_s};
    for (int k = 0; k < 5; ++k) {
        RadioButtons[std::size_t(k)] = new QRadioButton(sourceNames[k]);
        sourceLayout->addWidget(RadioButtons[std::size_t(k)]);
        // k is captured by value, so each button selects its own source k + 1 when it is chosen.
        OnRadioChosen(RadioButtons[std::size_t(k)], this, [this, k] { SelectSource(k + 1); });
    }
    // Index 2 is GEONAMES, which agrees with the SelectSource(kGeonames) call at the end of the
    // constructor.
    RadioButtons[2]->setChecked(true);
    RadioGroup(this, QList<QRadioButton*>(RadioButtons.begin(), RadioButtons.end()));

    CheckBox1 = new QCheckBox(u"nepoužívat cache"_s);
    CheckBox2 = new QCheckBox(u"včetně počátečních a koncových mezer"_s);
    CheckBox3 = new QCheckBox(u"včetně zaniklých sídel"_s);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({u"přesný název"_s, u"název začíná na"_s, u"název končí na"_s, u"název obsahuje"_s});
    // NameMatchMode is the item index: 0 exact, 1 starts with, 2 ends with, 3 contains. The index
    // is saved as Input.MatchMode and restored with setCurrentIndex, so the order of the items is
    // part of the meaning of saved files.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) { NameMatchMode = index; });

    // Address and cadastral fields, shown with their sources.
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit;
    Edit4 = new QLineEdit;
    FloatEdit1 = new TFloatEdit;
    FloatEdit2 = new TFloatEdit;
    FloatEdit3 = new TFloatEdit;
    FloatEdit4 = new TFloatEdit;
    for (QWidget* field : std::initializer_list<QWidget*>{Edit2, Edit3, Edit4, FloatEdit1, FloatEdit2, FloatEdit3, FloatEdit4}) {
        field->setEnabled(false);
        field->hide();
    }
    // Names get the room; numbers need a few digits.
    for (QWidget* name : std::initializer_list<QWidget*>{Edit2, Edit3, Edit4})
        name->setMinimumWidth(150);
    for (QWidget* number : std::initializer_list<QWidget*>{FloatEdit1, FloatEdit2, FloatEdit3, FloatEdit4})
        number->setFixedWidth(70);

    ComboBox2 = new QComboBox;
    ComboBox2->addItems({u"10"_s, u"20"_s, u"50"_s, u"100"_s, u"150"_s, u"200"_s, u"250"_s, u"300"_s});
    ComboBox2->setCurrentIndex(3);
    // ReductionLimit is parsed from the item text, so every item must be a plain integer.
    connect(ComboBox2, &QComboBox::currentTextChanged, this, [this](const QString& text) { ReductionLimit = text.toInt(); });
    ComboBox3 = new QComboBox;
    ComboBox3->addItems({u"0"_s, u"5"_s, u"10"_s, u"30"_s, u"50"_s, u"80"_s, u"100"_s});
    ComboBox3->setCurrentIndex(1);
    // ReductionKeep takes its value from the item text in the same way. Both values are passed to
    // SearchAddressPoints through AddressQuery.
    connect(ComboBox3, &QComboBox::currentTextChanged, this, [this](const QString& text) { ReductionKeep = text.toInt(); });
    SpeedButton5 = ToolButton(QStyle::SP_FileDialogInfoView, u"přehled redukce vyhledávání"_s);
    SpeedButton5->setEnabled(false);
    Label7 = new QLabel;
    Label7->hide();
    // A child of this window. RunAddressSearch replaces its list each time a search reports
    // reductions, and SpeedButton5 shows it again later.
    Form52 = new TForm52(this);

    Button2 = new QPushButton(u"vyhledat názvy KU"_s);
    Button2->setEnabled(false);
    ComboBox4 = new QComboBox;
    ComboBox4->setEnabled(false);
    ComboBox4->setMinimumWidth(160);
    SpeedButton3 = ToolButton(QStyle::SP_FileDialogDetailedView, u"detailní údaje o vybraném záznamu"_s);
    SpeedButton3->hide();
    Button3 = new QPushButton(u"Vyhledat"_s);
    Button1 = new QPushButton(u"Zavřít"_s);
    rsGraphicEdit1 = new TrsGraphicEdit;
    rsGraphicEdit1->setToolTip(u"počet záznamů"_s);
    Label1 = new QLabel;
    Label1->setStyleSheet(u"color: maroon; font-weight: bold"_s);
    Label1->hide();
    Label2 = new QLabel(u"probíhá vyhledávání ..."_s);
    Label2->hide();
    Image1 = new QLabel;
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(20, 20));
    Image1->setToolTip(u"více záznamů pro tento dotaz nelze zobrazit"_s);
    Image1->hide();
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();

    SpeedButton2 = ToolButton(QStyle::SP_ArrowRight, u"nastavit mapu na aktuálně vybraný záznam"_s);
    SpeedButton2->setEnabled(false);
    SpeedButton4 = ToolButton(QStyle::SP_DialogSaveButton, u"Uložit vyhledaná data"_s);
    SpeedButton4->setEnabled(false);
    SpeedButton9 = ToolButton(QStyle::SP_DialogOpenButton, u"Načíst vyhledaná data"_s);
    SpeedButton6 = ToolButton(QStyle::SP_BrowserStop, u"přerušit vyhledávání"_s);
    SpeedButton6->setEnabled(false);

    // Row 0 is the header and row 1 an empty placeholder. The grid stays disabled until
    // ShowResults fills it.
    EmiStringGrid1 = new TEmiStringGrid;
    EmiStringGrid1->FixedCols = 0;
    EmiStringGrid1->SetColCount(2);
    EmiStringGrid1->SetRowCount(2);
    EmiStringGrid1->verticalHeader()->setDefaultSectionSize(18);
    EmiStringGrid1->horizontalHeader()->setDefaultSectionSize(400);
    EmiStringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    EmiStringGrid1->setEnabled(false);
    // Header row and first column are bold. In the first column, rows 1..firstGroup take the
    // address colour. For INSPIRE results firstGroup is the number of addresses, so with 3
    // addresses and 5 names, rows 1–3 are orange and rows 4–8 green where their first cell is not
    // empty. For every other kind firstGroup is the full row count, so all rows are orange.
    EmiStringGrid1->OnGetCellColor = [this](TEmiStringGrid& grid, int row, int col, int, TCellAlignment&, bool&,
                                            CellPaint& paint) {
        paint.font.setBold(row == 0 || col == 0);
        paint.brush = row == 0 ? palette().button() : QBrush(Qt::white);
        paint.fontColor = Qt::black;
        if (row > 0 && col == 0) {
            const int firstGroup = searchState.ResultKind == kGazetteerKind
                ? int(searchState.Gazetteer.Addresses.size())
                : ResultRowCount(searchState, searchState.ResultKind);
            if (row <= firstGroup)
                paint.fontColor = kAddressColour;
            else if (!grid.Cells(0, row).isEmpty())
                paint.fontColor = kNameColour;
            if (IsDefunctKind(grid.Cells(1, row)))
                paint.fontColor = kDefunctColour;
        }
        // The current cell is painted by hand from ResultGridRow/ResultGridCol, not from the
        // view's own selection.
        if (row > 0 && row == ResultGridRow && col == ResultGridCol) {
            paint.brush = QBrush(Qt::blue);
            paint.fontColor = Qt::white;
        }
    };
    // The viewport is repainted so that the old cell loses its blue and the new one gets it.
    connect(EmiStringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        ResultGridRow = row;
        ResultGridCol = col;
        EmiStringGrid1->viewport()->update();
    });
    // Only the row matters; the column of the double click is dropped.
    connect(EmiStringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row) { ShowSearchResultOnMap(row); });

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(u"Hledaný text"_s), 0, 0);
    top->addWidget(Edit1, 0, 1, 1, 3);
    top->addWidget(Button3, 0, 4);
    top->addWidget(new QLabel(u"Shoda názvu"_s), 1, 0);
    top->addWidget(ComboBox1, 1, 1);
    top->addWidget(CheckBox2, 1, 2);
    top->addWidget(CheckBox3, 1, 3);
    top->addWidget(CheckBox1, 2, 1);
    // The fields of the two sources share the place under the name fields; one
    // set shows at a time, names on the first line, numbers below them.
    const auto numberLine = [](std::initializer_list<std::pair<QString, QWidget*>> fields) {
        auto* line = new QHBoxLayout;
        for (const auto& [caption, field] : fields) {
            line->addWidget(new QLabel(caption));
            line->addWidget(field);
            line->addSpacing(12);
        }
        return line;
    };
    // cadastralRow and addressRow occupy the same grid cell (row 3, five columns wide).
    // ShowAddressFields and ShowCadastralFields keep at most one of them visible.
    cadastralRow = new QWidget;
    auto* cadastral = new QGridLayout(cadastralRow);
    cadastral->setContentsMargins(0, 0, 0, 0);
    cadastral->addWidget(new QLabel(u"katastrální území"_s), 0, 0);
    auto* area = new QHBoxLayout;
    area->addWidget(Edit4, 1);
    area->addWidget(Button2);
    area->addWidget(ComboBox4, 1);
    cadastral->addLayout(area, 0, 1);
    QHBoxLayout* parcel = numberLine({{u"parcelní číslo"_s, FloatEdit3}, {u"poddělení"_s, FloatEdit4}});
    parcel->addStretch(1);
    cadastral->addLayout(parcel, 1, 0, 1, 2);
    cadastralRow->hide();
    top->addWidget(cadastralRow, 3, 0, 1, 5);
    addressRow = new QWidget;
    auto* address = new QGridLayout(addressRow);
    address->setContentsMargins(0, 0, 0, 0);
    address->addWidget(new QLabel(u"název ulice"_s), 0, 0);
    address->addWidget(Edit2, 0, 1);
    address->addWidget(new QLabel(u"obec/část obce"_s), 0, 2);
    address->addWidget(Edit3, 0, 3);
    QHBoxLayout* numbers = numberLine({{u"orientační číslo"_s, FloatEdit1}, {u"popisné/evidenční číslo"_s, FloatEdit2}});
    numbers->addStretch(1);
    address->addLayout(numbers, 1, 0, 1, 4);
    auto* reduction = new QHBoxLayout;
    reduction->addWidget(new QLabel(u"limit záznamů pro redukci"_s));
    reduction->addWidget(ComboBox2);
    reduction->addWidget(new QLabel(u"při ověření částí obcí"_s));
    reduction->addSpacing(12);
    reduction->addWidget(new QLabel(u"redukovat na"_s));
    reduction->addWidget(ComboBox3);
    reduction->addWidget(SpeedButton5);
    reduction->addStretch(1);
    address->addLayout(reduction, 2, 0, 1, 4);
    address->setColumnStretch(1, 1);
    address->setColumnStretch(3, 1);
    addressRow->hide();
    top->addWidget(addressRow, 3, 0, 1, 5);
    top->setColumnStretch(3, 1);

    auto* tools = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton9, SpeedButton6})
        tools->addWidget(w);
    tools->addSpacing(12);
    tools->addWidget(new QLabel(u"počet záznamů"_s));
    tools->addWidget(rsGraphicEdit1);
    tools->addWidget(Image1);
    tools->addWidget(Label1);
    tools->addWidget(Label2);
    tools->addWidget(Label7);
    tools->addStretch(1);
    tools->addWidget(ProgressBar1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(top, 1);
    upper->addWidget(sources);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(tools);
    layout->addWidget(EmiStringGrid1, 1);
    layout->addLayout(bottom);

    // Enter belongs to the search box alone: no button of the window takes it as the dialog's default.
    for (QPushButton* button : {Button1, Button2, Button3})
        button->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, &TForm44::Button3Click);
    // Enter in the search box acts as the button, so that the inputs saved
    // with the results are those of this search.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm44::Button3Click);
    // So does Enter in the fields of the address and cadastral searches (the
    // number fields filter Enter out, so they hand it over before the filter).
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{Edit2, Edit3, Edit4})
        connect(field, &QLineEdit::returnPressed, this, &TForm44::Button3Click);
    // Setting key to 0 swallows the Enter before the number field's own filter sees it, and the
    // search starts instead.
    for (TFloatEdit* field : {FloatEdit1, FloatEdit2, FloatEdit3, FloatEdit4})
        field->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                key = 0;
                Button3Click();
            }
        };
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { ShowSearchResultOnMap(EmiStringGrid1->currentRow()); });
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm44::SpeedButton4Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm44::SpeedButton9Click);
    // Only raises the flag. RunSearch's KeepGoing callback reads it, and the search routine stops
    // at its next check.
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SearchAbort = true; });
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm44::SpeedButton3Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm44::SpeedButton5Click);
    connect(Button2, &QPushButton::clicked, this, &TForm44::Button2Click);
    // Two characters are the same minimum that RunSearch demands. Any edit drops the list choice,
    // so a changed name is no longer searched under the code of the area picked earlier.
    connect(Edit4, &QLineEdit::textChanged, this, [this](const QString& text) {
        Button2->setEnabled(text.size() >= 2);
        AreaChosenFromList = false;
    });
    // The guard skips an index with no matching entry in AreaList. setText fires textChanged,
    // which clears AreaChosenFromList, so the flag must be set after it.
    connect(ComboBox4, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= int(AreaList.Areas.size()))
            return;
        Edit4->setText(Cp1250ToQString(AreaList.Areas[std::size_t(index)].second));
        AreaList.ChosenCode = AreaList.Areas[std::size_t(index)].first;
        AreaChosenFromList = true;
    });

    SelectSource(kGeonames);
    EmptyGrid();
    resize(1000, 600);
    // The wheel moves the selected row wherever the pointer is, while the window is active.
    new platform::WheelHook(*this, [this](QObject*, QWheelEvent& event) {
        ScrollResultGrid(event.angleDelta().y());
        return true;
    });
}

// The first checked button wins. With none checked the result is GEONAMES.
int TForm44::CurrentSource() const
{
    for (std::size_t k = 0; k < RadioButtons.size(); ++k)
        if (RadioButtons[k]->isChecked())
            return int(k) + 1;
    return kGeonames;
}

// source must be 1..5: it indexes RadioButtons directly. The free-text box serves sources 1–3,
// while match mode, blank handling and defunct settlements apply to GeoNames only.
void TForm44::SelectSource(int source)
{
    RadioButtons[std::size_t(source - 1)]->setChecked(true);
    Edit1->setEnabled(source <= kGeonames);
    ComboBox1->setEnabled(source == kGeonames);
    // Without the table's entries there is nothing to add; the hint says so.
    const std::string noTable = DefunctSettlementsUnavailable(DefunctSettlements());
    // An empty reason means the defunct-settlement table is available. Otherwise the box is
    // disabled, cleared, and its hint carries the reason.
    CheckBox3->setEnabled(source == kGeonames && noTable.empty());
    SetToolHintReason(*CheckBox3, noTable);
    if (!CheckBox3->isEnabled())
        CheckBox3->setChecked(false);
    CheckBox2->setEnabled(source == kGeonames);
    if (source == kCadastral) {
        ShowAddressFields(false);
        ShowCadastralFields(true);
    } else if (source == kAddressPoints) {
        ShowCadastralFields(false);
        ShowAddressFields(true);
    } else {
        // The name sources leave the fields where the last choice put them, out of use.
        for (QWidget* field : std::initializer_list<QWidget*>{Edit2, Edit3, FloatEdit1, FloatEdit2, Edit4, FloatEdit3,
                                                              FloatEdit4, ComboBox4, Button2})
            field->setEnabled(false);
    }
}

// Shows or hides the address panel and enables its fields with it, so hidden fields are never left
// enabled.
void TForm44::ShowAddressFields(bool shown)
{
    addressRow->setVisible(shown);
    for (QWidget* field : std::initializer_list<QWidget*>{Edit2, Edit3, FloatEdit1, FloatEdit2}) {
        field->setEnabled(shown);
        field->setVisible(shown);
    }
}

// Shows or hides the cadastral panel in the same way as ShowAddressFields does for the address
// panel.
void TForm44::ShowCadastralFields(bool shown)
{
    cadastralRow->setVisible(shown);
    for (QWidget* field : std::initializer_list<QWidget*>{Edit4, FloatEdit3, FloatEdit4}) {
        field->setEnabled(shown);
        field->setVisible(shown);
    }
    // The two buttons are not simply switched on with the panel. The lookup button needs a name of
    // at least two characters, and the area list needs items from an earlier lookup.
    Button2->setEnabled(shown && Edit4->text().size() >= 2);
    ComboBox4->setEnabled(shown && ComboBox4->count() > 0);
}

// Guarded, so Enter pressed during a search does nothing. Every field is copied whatever the
// source, so a saved file holds all inputs and FillFieldsFromInput can restore them.
void TForm44::Button3Click()
{
    if (SearchRunning)
        return;
    // The reduction overview belongs to the previous search. RunAddressSearch enables it again
    // only when the new search reports reductions.
    SpeedButton5->setEnabled(false);
    SearchParam& in = searchState.Input;
    in.Text = QStringToCp1250(Edit1->text());
    in.Street = QStringToCp1250(Edit2->text());
    in.Municipality = QStringToCp1250(Edit3->text());
    in.OrientationNumber = QStringToCp1250(FloatEdit1->text());
    in.HouseNumber = QStringToCp1250(FloatEdit2->text());
    in.AreaName = QStringToCp1250(Edit4->text());
    in.ParcelNumber = QStringToCp1250(FloatEdit3->text());
    in.Subdivision = QStringToCp1250(FloatEdit4->text());
    in.MatchMode = NameMatchMode;
    in.WithDefunct = CheckBox3->isChecked();
    SearchNoCache = CheckBox1->isChecked();
    RunSearch();
}

// Checks the input for the chosen source, runs the search with the window kept responsive, then
// shows either the results or the reason for the failure.
void TForm44::RunSearch()
{
    if (SearchRunning)
        return;
    Image1->hide();
    SearchTooManyResults = false;
    Label1->hide();
    const int source = CurrentSource();
    // Runs of blanks are collapsed first. For the name sources the collapsed text goes back into
    // the box and becomes Input.Text.
    std::string text = ReduceBlankRuns(QStringToCp1250(Edit1->text()));
    if (source == kCadastral) {
        if (Edit4->text().size() < 2) {
            platform::ShowErrorMessage("V názvu katastrálního území je nutno zadat minimálně 2 znaky");
            return;
        }
        // With no parcel number, only the names of cadastral areas are searched. With one, the
        // parcels are searched.
        searchState.AreasOnly = FloatEdit3->text().trimmed().isEmpty();
    } else if (source == kAddressPoints) {
        const AddressQuery query{QStringToCp1250(Edit2->text()), QStringToCp1250(Edit3->text()),
                                 QStringToCp1250(FloatEdit1->text()), QStringToCp1250(FloatEdit2->text())};
        if (const std::string fault = AddressQueryFault(query); !fault.empty()) {
            platform::ShowErrorMessage(fault);
            return;
        }
    } else {
        Edit1->setText(Cp1250ToQString(text));
        if (!IsSearchTextLongEnough(text)) {
            platform::ShowErrorMessage("Je nutno zadat minimálně 3 znaky (mimo mezer)");
            return;
        }
        // The inputs saved with the results are the text as searched.
        searchState.Input.Text = text;
    }
    SpeedButton3->hide();

    SearchFailed = true;
    // A search that fails before any query asks no service: no reason from an older one.
    webAccess.LastOutcome = {true, HttpFailure::None, 0};
    Label2->setText(u"probíhá vyhledávání ..."_s);
    Label2->show();
    // repaint draws the label now, because no event is processed before the search starts.
    Label2->repaint();
    {
        // The busy cursor lasts as long as this block, which covers the search and the display of
        // its results.
        BusyCursor busy;
        SearchRunning = true;
        SearchClosed = false;
        SearchRun run;
        run.Fresh = SearchNoCache;
        run.Progress = [this](int percent) { ProgressBar1->setValue(percent); };
        // Asked before every page and throughout every wait for an answer, so
        // that the window stays alive and its stop button is heard at once.
        run.KeepGoing = [this] {
            platform::ProcessPendingEvents();
            return !SearchAbort && !programLife.ProgramClosing;
        };
        SpeedButton6->setEnabled(true);
        SearchOutcome outcome;
        int kind = kNoResults;
        switch (source) {
        case kOsm:
            ProgressBar1->setValue(0);
            ProgressBar1->show();
            outcome = SearchNominatim(text, run, searchState.Osm);
            ProgressBar1->hide();
            kind = kOsmKind;
            break;
        case kInspire:
            outcome = SearchGazetteerKml(text, run, searchState.Gazetteer);
            kind = kGazetteerKind;
            break;
        case kAddressPoints:
            // RunAddressSearch reports failure as false and sets SearchTooManyResults itself, so
            // both are read back here.
            outcome.Failed = !RunAddressSearch(run);
            outcome.TooMany = SearchTooManyResults;
            kind = kAddressPointKind;
            break;
        case kCadastral: {
            ProgressBar1->setValue(0);
            ProgressBar1->show();
            const std::string area = QStringToCp1250(Edit4->text());
            // The area's code is passed only when the area was picked from the list and the name
            // has not been edited since. Otherwise the search gets the typed name alone.
            const CadastralSearchOutcome found =
                searchState.AreasOnly
                    ? SearchCadastralAreas(area, run, searchState.CadastralAreas)
                    : SearchCadastralParcels(area, AreaChosenFromList ? &AreaList.ChosenCode : nullptr,
                                             QStringToCp1250(FloatEdit3->text()), QStringToCp1250(FloatEdit4->text()),
                                             run, searchState.Parcels);
            ProgressBar1->hide();
            outcome.Failed = found.Status == kCadastralFailed;
            outcome.TooMany = found.TooMany;
            kind = searchState.AreasOnly ? kCadastralAreaKind : kParcelKind;
            break;
        }
        default: {
            // The GeoNames search also bypasses the cache on the first search after the window was
            // closed, because reject sets SearchDeleteCacheFirst.
            run.Fresh = SearchNoCache || SearchDeleteCacheFirst;
            // Cleared as the search takes it, so that a close while the search
            // runs arms it again for the next opening.
            SearchDeleteCacheFirst = false;
            ProgressBar1->setValue(0);
            // The names searches report their advance only once the bar is to be seen.
            run.Progress = [this](int percent) {
                ProgressBar1->setValue(percent);
                ProgressBar1->show();
            };
            GeonamesQuery query{text, CheckBox2->isChecked(), CheckBox3->isChecked(), NameMatchMode};
            // The comparison is on the upper-cased Windows-1250 text, so "aš" and "Aš" take this
            // branch too.
            outcome = UpperCaseCp1250(text) == "AŠ" ? SearchGeoNamesQueryService(query, run, searchState.Geonames)
                                                     : SearchGeoNames(query, run, searchState.Geonames);
            ProgressBar1->hide();
            kind = kGeonamesKind;
            break;
        }
        }
        SpeedButton6->setEnabled(false);
        SearchRunning = false;
        // A stop from the button or from the routine counts as an abort, and an abort counts as a
        // failure below.
        if (outcome.Aborted || run.Stopped)
            SearchAbort = true;
        SearchFailed = outcome.Failed || SearchAbort;
        SearchTooManyResults = outcome.TooMany;
        // ResultKind changes only on success. On failure the code below empties the grid.
        if (!SearchFailed) {
            searchState.ResultKind = kind;
            if (kind == kOsmKind)
                ShowSortingNote();
            ShowResults();
            Label2->hide();
            Image1->setVisible(SearchTooManyResults);
        }
    }
    // Failure path: the grid, its count and the map and save buttons are reset whatever the
    // reason.
    if (!SearchFailed)
        return;
    Label2->hide();
    SpeedButton2->setEnabled(false);
    SpeedButton4->setEnabled(false);
    rsGraphicEdit1->SetText(u"0"_s);
    EmptyGrid();
    // The window was closed or the program is ending: the search stopped
    // for it, and nobody is told.
    if (programLife.ProgramClosing || std::exchange(SearchClosed, false)) {
        ProgressBar1->hide();
        SearchAbort = false;
        return;
    }
    // An abort by the user gets an information box. Any other failure is explained from
    // webAccess.LastOutcome, which still holds the reset value when no service was asked.
    if (SearchAbort) {
        ProgressBar1->hide();
        SearchAbort = false;
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", "Vyhledávání uživatelsky zrušeno");
    } else {
        platform::ShowErrorMessage(SearchFailureMessage(webAccess.LastOutcome));
    }
}

// Repainted now because sorting runs before any event is processed.
void TForm44::ShowSortingNote()
{
    Label2->setText(u"probíhá setřídění ..."_s);
    Label2->repaint();
}

// Leaves the header and one blank row, disabled, so the grid's shape stays the same between
// searches.
void TForm44::EmptyGrid()
{
    EmiStringGrid1->SetRowCount(2);
    EmiStringGrid1->SetCells(0, 1, {});
    EmiStringGrid1->SetCells(1, 1, {});
    EmiStringGrid1->setEnabled(false);
}

// Fills the grid from the store that matches ResultKind. Titles, widths and the nothing-found text
// all come from ResultColumnsOf.
void TForm44::ShowResults()
{
    const int kind = searchState.ResultKind;
    ResultGridCol = 0;
    ResultGridRow = 1;
    const ResultColumns columns = ResultColumnsOf(kind);
    EmiStringGrid1->SetColTitles({Cp1250ToQString(columns.FirstTitle), Cp1250ToQString(columns.SecondTitle)});
    EmiStringGrid1->setColumnWidth(0, columns.FirstWidth);
    EmiStringGrid1->setColumnWidth(1, columns.SecondWidth);
    const int rows = ResultRowCount(searchState, kind);
    if (rows == 0) {
        Label1->setText(Cp1250ToQString(columns.NothingFound));
        Label1->show();
        SpeedButton2->setEnabled(false);
        SpeedButton4->setEnabled(false);
        rsGraphicEdit1->SetText(u"0"_s);
        EmptyGrid();
        return;
    }
    // SortResults reorders the store itself through ApplyRowOrder. Grid row n therefore stays
    // store row n, which SelectSearchResult relies on.
    if (kind == kOsmKind || kind == kGeonamesKind)
        SortResults(0);
    // Streets of one name from many places read best by their place.
    if (kind == kAddressPointKind && searchState.AddressSearchMode == 4)
        SortResults(1);
    SpeedButton2->setEnabled(true);
    SpeedButton4->setEnabled(true);
    EmiStringGrid1->SetRowCount(rows + 1);
    EmiStringGrid1->setEnabled(true);
    rsGraphicEdit1->SetText(QString::number(rows));
    for (int row = 1; row <= rows; ++row) {
        const auto [first, second] = ResultRowTexts(searchState, kind, row);
        EmiStringGrid1->SetCells(0, row, Cp1250ToQString(first));
        EmiStringGrid1->SetCells(1, row, Cp1250ToQString(second));
    }
    // Setting the current cell fires currentCellChanged, which sets ResultGridRow/ResultGridCol
    // and repaints the grid.
    EmiStringGrid1->setCurrentCell(1, 0);
    EmiStringGrid1->scrollToTop();
    SpeedButton3->setVisible(kind == kParcelKind);
}

// Fills ComboBox4 with the areas that match the typed name, and picks the first one.
void TForm44::Button2Click()
{
    if (SearchRunning)
        return;
    ComboBox4->clear();
    CadastralStatus status;
    {
        BusyCursor busy;
        status = ListCadastralAreaNames(QStringToCp1250(Edit4->text()), AreaList);
    }
    // Status values: failure means the service is unavailable; any other status besides done means
    // nothing was found. Either way no list choice is left.
    if (status != kCadastralDone) {
        ComboBox4->setEnabled(false);
        AreaChosenFromList = false;
        if (status == kCadastralFailed)
            platform::ShowErrorMessage("Vyhledávání je momentálně nedostupné");
        else
            platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", "Žádné katastrální území nebylo nalezeno");
        return;
    }
    for (const auto& [code, name] : AreaList.Areas)
        ComboBox4->addItem(Cp1250ToQString(name));
    ComboBox4->setCurrentIndex(0);
    ComboBox4->setEnabled(true);
    // setText fires textChanged, which clears AreaChosenFromList and sets Button2, so the code and
    // the flag are set only after it.
    Edit4->setText(Cp1250ToQString(AreaList.Areas.front().second));
    AreaList.ChosenCode = AreaList.Areas.front().first;
    AreaChosenFromList = true;
}

// Grid row n is Parcels.Rows[n - 1]. The guard turns away other result kinds, the header row and
// rows with no entry in the store.
void TForm44::SpeedButton3Click()
{
    const int row = EmiStringGrid1->currentRow();
    if (searchState.ResultKind != kParcelKind || row < 1 || row > int(searchState.Parcels.Rows.size()))
        return;
    const ParcelRow& parcel = searchState.Parcels.Rows[std::size_t(row - 1)];
    if (ShowCadastralInfo(false, true, parcel.Page, parcel.X, parcel.Y) && Form37) {
        Form37->show();
        Form37->raise();
    }
}

// Runs the address-point search with the reduction settings, shows its stages in Label7, and
// brings up the reduction list when there is one.
bool TForm44::RunAddressSearch(SearchRun& run)
{
    AddressQuery query{QStringToCp1250(Edit2->text()), QStringToCp1250(Edit3->text()),
                       QStringToCp1250(FloatEdit1->text()), QStringToCp1250(FloatEdit2->text()), ReductionLimit,
                       ReductionKeep};
    // An empty stage text hides the label again.
    run.Stage = [this](const std::string& stage) {
        Label7->setText(Cp1250ToQString(stage));
        Label7->setVisible(!stage.empty());
        Label7->repaint();
    };
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const AddressSearchOutcome outcome = SearchAddressPoints(query, run, searchState.AddressPoints);
    ProgressBar1->hide();
    searchState.AddressSearchMode = outcome.Mode;
    SearchTooManyResults = outcome.TooMany;
    // The list opens modeless with open(), and only when the search was not stopped.
    if (!outcome.Reductions.empty() && !run.Stopped) {
        Form52->SetReductions(outcome.Reductions);
        SpeedButton5->setEnabled(true);
        Form52->open();
    }
    return !outcome.Failed;
}

void TForm44::SpeedButton5Click() { Form52->open(); }

// column 0 or 1 chooses which text orders the rows. CzechOrderRanks supplies the collation.
void TForm44::SortResults(int column)
{
    const int kind = searchState.ResultKind;
    ApplyRowOrder(searchState, kind, SortedRowOrder(searchState, kind, column, CzechOrderRanks));
}

// Hands the row over through SelectSearchResult. Tools.ShowOnMap may be unset, and then nothing
// happens.
void TForm44::ShowSearchResultOnMap(int row)
{
    // The grid still shows the former rows while the search refills their store.
    if (SearchRunning)
        return;
    const SearchHandOver handOver = SelectSearchResult(searchState, row);
    if (Tools.ShowOnMap)
        Tools.ShowOnMap(handOver);
}

// A positive delta (wheel turned away) moves up one row. With rows = 5 (four results), current row
// 4 and delta −120, 4 + 1 = 5 is clamped to 4. A column of −1 (no current cell) becomes 0.
void TForm44::ScrollResultGrid(int delta)
{
    const int rows = EmiStringGrid1->RowCount();
    if (delta == 0 || rows < 2)
        return;
    const int row = std::clamp(EmiStringGrid1->currentRow() + (delta > 0 ? -1 : 1), 1, rows - 1);
    EmiStringGrid1->setCurrentCell(row, std::max(0, EmiStringGrid1->currentColumn()));
}

// Filter 1 writes the window's own .saf file and filter 2 exports GPX through Tools.ExportGpx. An
// empty message means success.
void TForm44::SpeedButton4Click()
{
    if (SearchRunning)
        return;
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Soubor vyhledaných dat";
    request.filter = "soubor vyhledaných dat (*.saf)|*.saf|GPS výměnný formát (*.gpx)|*.gpx";
    request.writtenFiles = [](const std::filesystem::path& chosen, int filterIndex) {
        return std::vector{SearchDataFileName(chosen, filterIndex)};
    };
    std::filesystem::path file;
    if (!ChooseFile(request, file))
        return;
    const bool gpx = request.chosenFilterIndex == 2;
    // The name is adjusted to the chosen filter, the same way as in writtenFiles, so the file
    // written is the file reported.
    file = SearchDataFileName(file, request.chosenFilterIndex);
    std::string message;
    if (gpx) {
        message = Tools.ExportGpx ? Tools.ExportGpx(file) : std::string("Export do GPX není k dispozici");
    } else {
        SaveWholeFile(file, WriteSearchResultFile(searchState),
                      "Soubor vyhledaných dat " + FileNameShown(file) + " nelze zapsat", message);
    }
    if (!message.empty()) {
        platform::ShowErrorMessage(message);
        return;
    }
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            "Soubor vyhledaných dat " + FileNameShown(file) + " byl uložen");
}

// Loads a .saf file into searchState and shows it as if it had just been searched.
void TForm44::SpeedButton9Click()
{
    if (SearchRunning)
        return;
    platform::FileDialogRequest request;
    request.title = "Načtení vyhledaných dat";
    request.filter = "soubor vyhledaných dat (*.saf)|*.saf";
    std::filesystem::path file;
    if (!ChooseFile(request, file))
        return;
    std::string bytes;
    if (!ReadFileUpTo(file, kSearchResultFileMostBytes, bytes)) {
        platform::ShowErrorMessage("Soubor vyhledaných dat " + FileNameShown(file) + " nelze přečíst");
        return;
    }
    // A file larger than kSearchResultFileMostBytes is refused before it is parsed.
    if (bytes.size() > kSearchResultFileMostBytes) {
        platform::ShowErrorMessage("Soubor vyhledaných dat " + FileNameShown(file) +
                                   " je větší než 16 MB a nebyl načten, soubor vyhledaných dat tak velký není");
        return;
    }
    // On a parse error the message is shown and nothing below runs: the window is left as it was.
    if (const std::string message = ReadSearchResultFile(bytes, searchState); !message.empty()) {
        platform::ShowErrorMessage(message);
        return;
    }
    // Every field is cleared first, so inputs of another source do not survive.
    // FillFieldsFromInput then fills in what was loaded.
    Edit1->clear();
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{Edit2, Edit3, Edit4, FloatEdit1, FloatEdit2, FloatEdit3, FloatEdit4})
        field->clear();
    Image1->hide();
    Label1->hide();
    const int kind = searchState.ResultKind;
    if (kind == kOsmKind) {
        Label2->show();
        ShowSortingNote();
    }
    ShowResults();
    Label2->hide();
    FillFieldsFromInput();
    // For parcels even without rows: the row builder stops early on an empty store.
    SpeedButton3->setVisible(kind == kParcelKind);
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            "Soubor vyhledaných dat " + FileNameShown(file) + " byl načten");
    SpeedButton4->setEnabled(true);
}

// Selects the source of the loaded kind and puts its saved inputs back into the fields.
void TForm44::FillFieldsFromInput()
{
    const SearchParam& in = searchState.Input;
    const int kind = searchState.ResultKind;
    if (kind == kCadastralAreaKind) {
        // The names of an earlier lookup would overwrite the loaded area when picked.
        ComboBox4->clear();
        AreaList.Areas.clear();
        AreaChosenFromList = false;
    }
    // Relies on the order of the kind constants: kinds from kParcelKind up select the cadastral
    // source, and kinds up to kGeonamesKind a name source.
    if (kind >= kParcelKind)
        SelectSource(kCadastral);
    else if (kind == kAddressPointKind)
        SelectSource(kAddressPoints);
    if (kind <= kGeonamesKind) {
        SelectSource(kind == kGazetteerKind ? kInspire : kind == kOsmKind ? kOsm : kGeonames);
        Edit1->setText(Cp1250ToQString(in.Text));
        if (kind == kGeonamesKind) {
            // Match mode and defunct settlements are restored for GeoNames results only; the other
            // name sources do not use them.
            ComboBox1->setCurrentIndex(in.MatchMode);
            CheckBox3->setChecked(in.WithDefunct);
        }
        return;
    }
    Edit2->setText(Cp1250ToQString(in.Street));
    Edit3->setText(Cp1250ToQString(in.Municipality));
    FloatEdit1->setText(Cp1250ToQString(in.OrientationNumber));
    FloatEdit2->setText(Cp1250ToQString(in.HouseNumber));
    Edit4->setText(Cp1250ToQString(in.AreaName));
    FloatEdit3->setText(Cp1250ToQString(in.ParcelNumber));
    FloatEdit4->setText(Cp1250ToQString(in.Subdivision));
}

// Tools.OpenChanged is told true here and false in reject, so it tracks whether the window is
// open.
void TForm44::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (Tools.OpenChanged)
        Tools.OpenChanged(true);
}

// Every way out ("Zavřít", the close box, Esc) ends here: the close event
// of a dialog rejects it.
void TForm44::reject()
{
    // A search left running would go on unseen, its stop button out of reach.
    if (SearchRunning) {
        // The abort stops the search at its next KeepGoing check. SearchClosed makes RunSearch end
        // it without a message.
        SearchAbort = true;
        SearchClosed = true;
    }
    if (Tools.OpenChanged)
        Tools.OpenChanged(false);
    // The next GeoNames search after reopening bypasses the cache once. RunSearch clears the flag
    // when it takes it.
    SearchDeleteCacheFirst = true;
    QDialog::reject();
}

} // namespace zx
