/*
 * Builds and drives the identical-point editor over the records of the Ident.bin file.
 * LoadIdentEditorGrid saves settings.LocalParamMode, sets it to 0, loads the file's records into
 * the model and selects row 1; RestoreMode puts the saved mode back when the dialog ends or is
 * destroyed. Selecting a row copies its record into the edits and shows the values computed from
 * them. Test recomputes from the edited values, while Uložit validates, asks for confirmation and
 * writes the record to the file and then to the model. Search, the mouse wheel and the
 * suspect-points window all move the selection through SelectIdentRow, which counts rows from 1.
 */
#include "localparams/ui/ident_editor_window.h"

#include "core/ident_bin_file.h"
#include "core/settings.h"
#include "localparams/point_field_check.h"
#include "localparams/ui/ident_record_model.h"
#include "localparams/ui/suspect_points_window.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "platform/qt/wheel_hook.h"
#include "widgets/edit_keys.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace zx {

using namespace Qt::StringLiterals;

namespace {


// Read-only edits are used for the computed values; editable ones hold the record's given values.
TFloatEdit* ValueEdit(bool readOnly = false)
{
    auto* edit = new TFloatEdit;
    edit->setReadOnly(readOnly);
    return edit;
}

// The edit's text without surrounding blanks, converted to CP1250 for the checks.
std::string Text(const TFloatEdit* edit) { return QStringToCp1250(edit->Text().trimmed()); }

void SetText(TFloatEdit* edit, const std::string& text) { edit->SetText(Cp1250ToQString(text)); }

// Ctrl+C and Ctrl+V of a coordinate edit go through the program's clipboard.
void CopyAndPaste(TFloatEdit* edit)
{
    // The handler acts only when Ctrl is the sole modifier; with Shift or Alt also held, the keys
    // pass on unchanged.
    edit->OnKeyDown = [edit](int& key, Qt::KeyboardModifiers shift) {
        if (shift != Qt::ControlModifier)
            return;
        if (key == Qt::Key_V) {
            const QString pasted = Cp1250ToQString(platform::ClipboardText());
            // Only a signed number text is pasted, trimmed. Anything else is refused with a
            // message, and the edit keeps its current text.
            if (IsSignedNumberText(pasted))
                edit->SetText(pasted.trimmed());
            else
                ShowPasteRefused(kPastedNumberTakes);
            // Setting key to 0 consumes the keystroke, so the edit does not also handle it itself.
            key = 0;
        } else if (key == Qt::Key_C) {
            platform::SetClipboardText(QStringToCp1250(edit->Text()));
            key = 0;
        }
    };
}

} // namespace

TForm32::TForm32(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Editor identických bodů"_s);

    // Wheel turns over the dialog move the row selection instead of scrolling; WheelTurned returns
    // true, so the event is consumed.
    new platform::WheelHook(*this, [this](QObject*, QWheelEvent& event) { return WheelTurned(event); });
    model_ = new IdentRecordModel(this);
    EmiStringGrid1 = new QTableView;
    EmiStringGrid1->setModel(model_);
    EmiStringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Single-cell selection, but only the current row decides which record is shown.
    EmiStringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The grid cannot be edited; records change only through the edits and Uložit.
    EmiStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EmiStringGrid1->verticalHeader()->setDefaultSectionSize(20);
    // Fixed widths: measuring the contents would visit every one of tens of thousands of rows.
    const int widths[kIdentGridColumns] = {110, 50, 100, 105, 110, 145, 145, 110, 75};
    for (int column = 0; column < kIdentGridColumns; ++column)
        EmiStringGrid1->horizontalHeader()->resizeSection(column, widths[column]);
    // The selected cell in blue with white text.
    QPalette palette = EmiStringGrid1->palette();
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    EmiStringGrid1->setPalette(palette);
    EmiStringGrid1->setMinimumSize(1010, 300);
    // Any change of the current row, whether by click, keys, search, wheel or the suspect window,
    // reloads the edits from that row's record.
    connect(EmiStringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowIdentPointRecord(true); });

    rsGraphicEdit1 = new TrsGraphicEdit;
    rsGraphicEdit2 = new TrsGraphicEdit;
    CheckBox1 = new QCheckBox(u"neplatný bod"_s);
    FloatEdit8 = ValueEdit();
    FloatEdit9 = ValueEdit();
    FloatEdit1 = ValueEdit();
    FloatEdit10 = ValueEdit();
    // Only the Y, X, Bpv and h edits get the clipboard handling; the degree, minute and second
    // edits do not.
    for (TFloatEdit* edit : {FloatEdit8, FloatEdit9, FloatEdit1, FloatEdit10})
        CopyAndPaste(edit);
    FloatEdit2 = ValueEdit();
    FloatEdit3 = ValueEdit();
    FloatEdit4 = ValueEdit();
    FloatEdit5 = ValueEdit();
    FloatEdit6 = ValueEdit();
    FloatEdit7 = ValueEdit();
    for (QWidget* w : {static_cast<QWidget*>(rsGraphicEdit1), static_cast<QWidget*>(rsGraphicEdit2)})
        w->setMinimumSize(110, 22);

    auto* given = new QGridLayout;
    given->addWidget(new QLabel(u"ID"_s), 0, 0);
    given->addWidget(rsGraphicEdit1, 0, 1);
    given->addWidget(new QLabel(u"typ"_s), 0, 2);
    given->addWidget(rsGraphicEdit2, 0, 3);
    given->addWidget(CheckBox1, 0, 4, 1, 3);
    given->addWidget(new QLabel(u"Y-JTSK"_s), 1, 0);
    given->addWidget(FloatEdit8, 1, 1);
    given->addWidget(new QLabel(u"X-JTSK"_s), 1, 2);
    given->addWidget(FloatEdit9, 1, 3);
    given->addWidget(new QLabel(u"Bpv"_s), 1, 4);
    given->addWidget(FloatEdit1, 1, 5);
    given->addWidget(new QLabel(u"B ETRS-89 [° ′ ″]"_s), 2, 0);
    given->addWidget(FloatEdit2, 2, 1);
    given->addWidget(FloatEdit3, 2, 2);
    given->addWidget(FloatEdit4, 2, 3);
    given->addWidget(new QLabel(u"L ETRS-89 [° ′ ″]"_s), 3, 0);
    given->addWidget(FloatEdit5, 3, 1);
    given->addWidget(FloatEdit6, 3, 2);
    given->addWidget(FloatEdit7, 3, 3);
    given->addWidget(new QLabel(u"h ETRS-89"_s), 2, 4);
    given->addWidget(FloatEdit10, 2, 5);
    auto* givenBox = new QGroupBox(u"Hodnoty identického bodu"_s);
    givenBox->setLayout(given);

    FloatEdit11 = ValueEdit(true);
    FloatEdit13 = ValueEdit(true);
    FloatEdit16 = ValueEdit(true);
    FloatEdit12 = ValueEdit(true);
    FloatEdit14 = ValueEdit(true);
    FloatEdit15 = ValueEdit(true);
    FloatEdit20 = ValueEdit(true);
    FloatEdit17 = ValueEdit(true);
    FloatEdit18 = ValueEdit(true);
    FloatEdit19 = ValueEdit(true);
    FloatEdit21 = ValueEdit(true);
    FloatEdit22 = ValueEdit(true);
    auto* computed = new QGridLayout;
    computed->addWidget(new QLabel(u"B z S-JTSK [° ′ ″]"_s), 0, 0);
    computed->addWidget(FloatEdit11, 0, 1);
    computed->addWidget(FloatEdit13, 0, 2);
    computed->addWidget(FloatEdit16, 0, 3);
    computed->addWidget(new QLabel(u"L z S-JTSK [° ′ ″]"_s), 1, 0);
    computed->addWidget(FloatEdit12, 1, 1);
    computed->addWidget(FloatEdit14, 1, 2);
    computed->addWidget(FloatEdit15, 1, 3);
    computed->addWidget(new QLabel(u"h z S-JTSK"_s), 2, 0);
    computed->addWidget(FloatEdit20, 2, 1);
    computed->addWidget(new QLabel(u"Y z ETRS-89"_s), 0, 4);
    computed->addWidget(FloatEdit17, 0, 5);
    computed->addWidget(new QLabel(u"X z ETRS-89"_s), 1, 4);
    computed->addWidget(FloatEdit18, 1, 5);
    computed->addWidget(new QLabel(u"Bpv z ETRS-89"_s), 2, 4);
    computed->addWidget(FloatEdit19, 2, 5);
    computed->addWidget(new QLabel(u"Mxy [cm]"_s), 0, 6);
    computed->addWidget(FloatEdit21, 0, 7);
    computed->addWidget(new QLabel(u"dNV [cm]"_s), 1, 6);
    computed->addWidget(FloatEdit22, 1, 7);
    auto* computedBox = new QGroupBox(u"Hodnoty vypočtené "_s);
    computedBox->setLayout(computed);

    Edit3 = new QLineEdit;
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"hledat první výskyt"_s);
    SpeedButton3 = new QToolButton;
    SpeedButton3->setText(u"hledat další"_s);
    // "hledat další" stays off until a first search finds a row, and any change of the search text
    // turns it off again. It therefore never continues a search for an older text.
    SpeedButton3->setEnabled(false);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    // Enter in the search box starts a new search from the first occurrence.
    connect(Edit3, &QLineEdit::returnPressed, this, [this] { SpeedButton1Click(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { SpeedButton3->setEnabled(false); });
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // F3 repeats the search only while "hledat další" is enabled.
    connect(f3, &QShortcut::activated, this, [this] {
        if (SpeedButton3->isEnabled())
            SpeedButton3Click();
    });
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(u"Najít ID"_s));
    searchRow->addWidget(Edit3);
    searchRow->addWidget(SpeedButton1);
    searchRow->addWidget(SpeedButton3);
    searchRow->addStretch();

    Button1 = new QPushButton(u"Test"_s);
    Button2 = new QPushButton(u"  Uložit"_s);
    Button5 = new QPushButton(u"Ověřit data na stránkách ČÚZK"_s);
    Button6 = new QPushButton(u"Vyhledání bodů s potencionálně chybnými hodnotami"_s);
    Button4 = new QPushButton(u"Ukončit editor"_s);
    // No button becomes the dialog's default, so Enter never presses one of them.
    for (QPushButton* b : {Button1, Button2, Button5, Button6, Button4})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { SaveIdentPointRecord(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button5, Button6})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Button4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(EmiStringGrid1, 1);
    layout->addWidget(givenBox);
    layout->addWidget(computedBox);
    layout->addLayout(buttons);

    // The suspect-points window is created once and reused. Choosing one of its lines selects that
    // 1-based record in this grid.
    Form33 = new TForm33(this);
    Form33->SelectRecord = [this](int n) { SelectIdentRow(n); };
}

// Destruction restores the saved mode too, covering a dialog that never passed through done.
TForm32::~TForm32() { RestoreMode(); }

bool TForm32::LoadIdentEditorGrid()
{
    // The mode is saved only once, so a repeated load cannot overwrite the saved value with the 0
    // set below.
    if (!modeSaved_) {
        savedMode_ = settings.LocalParamMode;
        modeSaved_ = true;
    }
    settings.LocalParamMode = 0;
    // The online check is available only when the environment reports online access.
    Button5->setEnabled(environment.OnlineAvailable);

    IdentBinContents contents;
    const IdentBinStatus status = ReadIdentBinFile(environment.IdentBinPath, contents);
    // A read error is reported, yet any records that were read are still loaded. The "no point"
    // message appears only when the file was read without error.
    if (status != IdentBinStatus::Ok)
        platform::ShowErrorMessage(IdentBinStatusMessage(status));
    if (contents.records.empty()) {
        if (status == IdentBinStatus::Ok)
            platform::ShowErrorMessage("Soubor identických bodů Ident.bin neobsahuje žádný bod");
        // With nothing to edit, the mode is given back and false is returned.
        RestoreMode();
        return false;
    }
    model_->SetRecords(std::move(contents.records));
    // The row is also shown explicitly, because selecting a row that is already current emits no
    // change of row.
    SelectIdentRow(1);
    ShowIdentPointRecord(true);
    return true;
}

int TForm32::SelectedRow() const
{
    const QModelIndex current = EmiStringGrid1->currentIndex();
    // A 1-based row number, or 0 when no cell is current.
    return current.isValid() ? current.row() + 1 : 0;
}

int TForm32::RowCount() const { return model_->rowCount(); }

void TForm32::SelectIdentRow(int n)
{
    // Numbers outside 1..RowCount, 0 included, are ignored and the selection stays where it was.
    if (n < 1 || n > RowCount())
        return;
    const QModelIndex cell = model_->index(n - 1, 0);
    EmiStringGrid1->setCurrentIndex(cell);
    EmiStringGrid1->scrollTo(cell);
}

IdentPointEdits TForm32::ReadEdits() const
{
    IdentPointEdits e;
    e.Id = QStringToCp1250(rsGraphicEdit1->Text());
    e.Type = QStringToCp1250(rsGraphicEdit2->Text());
    e.Cancelled = CheckBox1->isChecked();
    e.Y = Text(FloatEdit8);
    e.X = Text(FloatEdit9);
    e.Bpv = Text(FloatEdit1);
    e.BDeg = Text(FloatEdit2);
    e.BMin = Text(FloatEdit3);
    e.BSec = Text(FloatEdit4);
    e.LDeg = Text(FloatEdit5);
    e.LMin = Text(FloatEdit6);
    e.LSec = Text(FloatEdit7);
    e.h = Text(FloatEdit10);
    return e;
}

void TForm32::WriteEdits(const IdentPointEdits& e)
{
    rsGraphicEdit1->SetText(Cp1250ToQString(e.Id));
    rsGraphicEdit2->SetText(Cp1250ToQString(e.Type));
    CheckBox1->setChecked(e.Cancelled);
    SetText(FloatEdit8, e.Y);
    SetText(FloatEdit9, e.X);
    SetText(FloatEdit1, e.Bpv);
    SetText(FloatEdit2, e.BDeg);
    SetText(FloatEdit3, e.BMin);
    SetText(FloatEdit4, e.BSec);
    SetText(FloatEdit5, e.LDeg);
    SetText(FloatEdit6, e.LMin);
    SetText(FloatEdit7, e.LSec);
    SetText(FloatEdit10, e.h);
}

bool TForm32::ValidateIdentPointEdits()
{
    IdentPointValues values;
    std::string message;
    if (zx::ValidateIdentPointEdits(ReadEdits(), values, message))
        return true;
    platform::ShowErrorMessage(message);
    return false;
}

void TForm32::ShowIdentPointRecord(bool fromGrid)
{
    const int row = SelectedRow();
    // From the grid, the record's texts replace the edits. Otherwise the typed edits are validated
    // first, and an invalid entry stops here after its message.
    if (fromGrid) {
        if (row < 1)
            return;
        WriteEdits(IdentPointEditsOf(model_->Record(row)));
    } else if (!ValidateIdentPointEdits()) {
        return;
    }
    IdentPointEdits edits = ReadEdits();
    IdentComputedTexts c;
    // When the checks cannot be computed, the edits keep their texts and the computed boxes keep
    // their previous values.
    if (!ComputeIdentPointChecks(edits, c))
        return;
    WriteEdits(edits);  // degrees and minutes padded to two digits
    SetText(FloatEdit11, c.BDeg);
    SetText(FloatEdit13, c.BMin);
    SetText(FloatEdit16, c.BSec);
    SetText(FloatEdit12, c.LDeg);
    SetText(FloatEdit14, c.LMin);
    SetText(FloatEdit15, c.LSec);
    SetText(FloatEdit20, c.h);
    SetText(FloatEdit17, c.Y);
    SetText(FloatEdit18, c.X);
    SetText(FloatEdit19, c.Bpv);
    SetText(FloatEdit21, c.Mxy);
    SetText(FloatEdit22, c.dNV);
}

void TForm32::Button1Click()
{
    // Validation runs here and again inside ShowIdentPointRecord(false). An invalid entry is
    // reported once, by this first check.
    if (ValidateIdentPointEdits())
        ShowIdentPointRecord(false);
}

void TForm32::SaveIdentPointRecord()
{
    const int row = SelectedRow();
    if (row < 1)
        return;
    IdentPointValues values;
    std::string message;
    const IdentPointEdits edits = ReadEdits();
    // Validation happens before the question, so confirmation is only asked for values that can be
    // saved.
    if (!zx::ValidateIdentPointEdits(edits, values, message)) {
        platform::ShowErrorMessage(message);
        return;
    }
    platform::MessageBoxRequest ask;
    ask.icon = platform::MessageIcon::Question;
    ask.title = "Potvrzení";
    ask.text = "Uložit nastavené údaje do souboru IB?";
    ask.buttons = {"&Ano", "&Ne"};
    ask.defaultButton = 0;
    ask.cancelButton = 1;
    // Ano is answer 0 and the default; any other answer, including closing the box, leaves the
    // record unsaved.
    if (platform::ShowMessageBox(ask) != 0)
        return;
    const IdentBinRecord& shown = model_->Record(row);
    const IdentBinRecord record = IdentRecordFromEdits(shown, values, edits.Cancelled);
    // shown.Id is the identifier as loaded, not the edited one, and is passed along with the row
    // number.
    const IdentBinSaveStatus status = SaveIdentBinRecord(environment.IdentBinPath, row, shown.Id, record);
    if (status != IdentBinSaveStatus::Ok) {
        platform::ShowErrorMessage(IdentBinSaveMessage(status));
        return;
    }
    // The model changes only after the file write succeeded; the edits and computed values are
    // then refreshed from it.
    model_->SetRecord(row, record);
    ShowIdentPointRecord(true);
}

void TForm32::SearchHit(int row, bool first)
{
    // A row above 0 is a hit, which selects the row and enables "hledat další".
    if (row > 0) {
        SelectIdentRow(row);
        SpeedButton3->setEnabled(true);
        return;
    }
    // A miss in a first search disables continuation and tells the user; a miss while continuing
    // changes nothing and shows no message.
    if (first) {
        SpeedButton3->setEnabled(false);
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", "Nebyl nalezen žádný záznam");
    }
}

void TForm32::SpeedButton1Click()
{
    // search_ keeps the search's state, so SpeedButton3Click can continue from the last hit.
    SearchHit(FindFirstIdentRow(model_->Records(), QStringToCp1250(Edit3->text()), search_), true);
}

void TForm32::SpeedButton3Click() { SearchHit(FindNextIdentRow(model_->Records(), search_), false); }

void TForm32::Button5Click()
{
    // The check uses the Y and X edits as typed, not the saved record; only a result other than
    // Opened is reported.
    const PointFieldResult result = CheckPointField(Text(FloatEdit8), Text(FloatEdit9));
    if (result != PointFieldResult::Opened)
        platform::ShowErrorMessage(PointFieldMessage(result));
}

void TForm32::Button6Click()
{
    // Clearing the window state brings a minimised suspect window back before it is shown and
    // raised.
    Form33->setWindowState(Qt::WindowNoState);
    Form33->show();
    Form33->raise();
}

void TForm32::Button4Click()
{
    // The suspect window closes together with the editor.
    Form33->close();
    accept();
}

void TForm32::RestoreMode()
{
    if (modeSaved_)
        settings.LocalParamMode = savedMode_;
    // Clearing the flag stops a second call from restoring again and lets the next load save the
    // mode afresh.
    modeSaved_ = false;
}

void TForm32::done(int result)
{
    // Every way of ending the dialog, including accept, reject and Escape, passes here, so the
    // mode is restored and the suspect window closed.
    RestoreMode();
    Form33->close();
    QDialog::done(result);
}

bool TForm32::WheelTurned(QWheelEvent& event)
{
    const int delta = event.angleDelta().y();
    const int row = SelectedRow();
    // A positive delta moves one row up and a negative one moves down, stopping at the first and
    // last rows. With no current row, a downward turn selects row 1.
    if (delta > 0 && row > 1)
        SelectIdentRow(row - 1);
    else if (delta < 0 && row < RowCount())
        SelectIdentRow(row + 1);
    // The event is consumed in every case, even at either end of the list.
    return true;
}

} // namespace zx
