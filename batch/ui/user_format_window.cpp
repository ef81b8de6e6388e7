/*
 * Edits a user-defined input format through editor_, which holds the choices, the format, the
 * input description and the preview texts; the dialog mirrors that state. Each control handler
 * calls one editor_ method and then Refresh, which rewrites every control from editor_ with
 * signals blocked so the updates do not feed back. The fixed-width editor form12_ and the table
 * preview form35_ share editor_ and report changes through callbacks that also end in Refresh. A
 * configuration can be set, saved to a .uff file and loaded from one. For DBF input, a hidden
 * combo box placed over an item's preview assigns a table column to that item.
 */
#include "batch/ui/user_format_window.h"

#include "batch/ui/dbf_preview_window.h"
#include "batch/ui/fixed_width_window.h"
#include "core/file_choice.h"
#include "core/file_name_text.h"
#include "core/settings.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "platform/url_opener.h"
#include "widgets/closing_route.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zx {

namespace {

// Items are given in Windows-1250 and converted for display. The handlers pass the item index on
// to editor_ unchanged.
QComboBox* Combo(std::initializer_list<const char*> items)
{
    auto* box = new QComboBox;
    for (const char* item : items)
        box->addItem(Cp1250ToQString(item));
    return box;
}

// Same as the list version, for names supplied at run time.
QComboBox* Combo(const std::vector<std::string>& items)
{
    auto* box = new QComboBox;
    for (const std::string& item : items)
        box->addItem(Cp1250ToQString(item));
    return box;
}

// Items are 0..last, so the index equals the number shown; for example, NumberCombo(10) has 11
// items.
QComboBox* NumberCombo(int last)
{
    auto* box = new QComboBox;
    for (int i = 0; i <= last; ++i)
        box->addItem(QString::number(i));
    return box;
}

// Blocks the box's signals while the index is set, so Refresh can restore a selection without
// emitting any signal.
void Select(QComboBox* box, int index)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void Info(const std::string& text) { platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", text); }

// An empty style sheet brings back the default look when on is false.
void Highlight(QGroupBox* group, bool on)
{
    // The pale grey of a disabled caption all but vanishes on yellow.
    group->setStyleSheet(on ? u"QGroupBox { background-color: rgb(255, 255, 0); } "
                              u"QCheckBox:disabled { color: rgb(110, 110, 110); }"_s
                            : QString());
}

} // namespace

TForm11::TForm11(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Editor uživatelského vstupního formátu"_s);
    auto* layout = new QGridLayout(this);

    auto* typeGroup = new QGroupBox(u"Typ vstupních souřadnic"_s);
    auto* type = new QGridLayout(typeGroup);
    // Group and subgroup indices are passed straight to editor_. Refresh compares them with
    // kGroupPlane and kSubgroupJtsk to decide what is enabled.
    ComboBox2 = Combo(kUserFormatGroups);
    ComboBox3 = Combo(kUserFormatSubgroups);
    CheckBox2 = new QCheckBox(u"GIS formát XY"_s);
    type->addWidget(new QLabel(u"Skupina"_s), 0, 0);
    type->addWidget(ComboBox2, 0, 1);
    type->addWidget(new QLabel(u"Podskupina"_s), 1, 0);
    type->addWidget(ComboBox3, 1, 1);
    type->addWidget(CheckBox2, 2, 1);
    layout->addWidget(typeGroup, 0, 0);

    auto* generalGroup = new QGroupBox(u"Obecné parametry vstupního souboru"_s);
    auto* general = new QGridLayout(generalGroup);
    ComboBox6 = NumberCombo(10);
    ComboBox13 = Combo({"tabulátor", "mezery", "středník", "pevná délka"});
    // Refresh shows this combo and its label only for the blanks separator with non-CSV input.
    ComboBox26 = Combo({">1", "1", "?"});
    ComboBox14 = Combo({"tečka", "čárka"});
    CheckBox3 = new QCheckBox(u"položky CSV v uvozovkách "_s);
    BlankCountLabel = new QLabel(u"počet"_s);
    general->addWidget(new QLabel(u"Počet řádků záhlaví"_s), 0, 0);
    general->addWidget(ComboBox6, 0, 1);
    general->addWidget(new QLabel(u"Oddělovač"_s), 1, 0);
    general->addWidget(ComboBox13, 1, 1);
    general->addWidget(BlankCountLabel, 1, 2);
    general->addWidget(ComboBox26, 1, 3);
    general->addWidget(new QLabel(u"Desetinný znak"_s), 2, 0);
    general->addWidget(ComboBox14, 2, 1);
    general->addWidget(CheckBox3, 3, 0, 1, 4);
    layout->addWidget(generalGroup, 0, 1);

    HeightGroup = new QGroupBox(u"Interpretace výškových údajů"_s);
    auto* height = new QGridLayout(HeightGroup);
    ComboBox5 = Combo({"elipsoidická", "nadmořská BpV", "nadmořská EVRS - NR", "nadmořská EVRS  2007"});
    CheckBox1 = new QCheckBox(u"Hel [WGS84] pro všechny systémy"_s);
    height->addWidget(new QLabel(u"Výška"_s), 0, 0);
    height->addWidget(ComboBox5, 0, 1);
    height->addWidget(CheckBox1, 1, 0, 1, 2);
    layout->addWidget(HeightGroup, 1, 0);

    GeographicGroup = new QGroupBox(u"Interpretace geografických souřadnic"_s);
    auto* geographic = new QGridLayout(GeographicGroup);
    ComboBox9 = Combo({"dd mm ss.sss", "dd mm.mmm", "dd.dddddddd"});
    ComboBox10 = Combo({"bez prefixu", "N/E"});
    geographic->addWidget(new QLabel(u"Formát"_s), 0, 0);
    geographic->addWidget(ComboBox9, 0, 1);
    geographic->addWidget(new QLabel(u"Prefix"_s), 1, 0);
    geographic->addWidget(ComboBox10, 1, 1);
    layout->addWidget(GeographicGroup, 1, 1);

    MapGroup = new QGroupBox(u"Interpretace mapových údajů"_s);
    auto* map = new QGridLayout(MapGroup);
    ComboBox7 = Combo({"1 kolmice", "2 kolmice", "kosodélník"});
    ComboBox25 = Combo({"Z-J", "Z-S", "V-S", "V-J"});
    ComboBox8 = Combo({"S-42", "WGS84/UTM"});
    ComboBox28 = Combo({"Gusterberg", "Svatý Štěpán"});
    map->addWidget(new QLabel(u"Metoda souřadnic"_s), 0, 0);
    map->addWidget(ComboBox7, 0, 1);
    map->addWidget(new QLabel(u"Orientace souřadnic"_s), 1, 0);
    map->addWidget(ComboBox25, 1, 1);
    map->addWidget(new QLabel(u"Typ Topomap"_s), 2, 0);
    map->addWidget(ComboBox8, 2, 1);
    map->addWidget(new QLabel(u"Systém sáhových map"_s), 3, 0);
    map->addWidget(ComboBox28, 3, 1);
    layout->addWidget(MapGroup, 2, 0);

    SystemGroup = new QGroupBox(u"Elipsoid/systém"_s);
    auto* system = new QGridLayout(SystemGroup);
    ComboBox15 = Combo({"WGS84/UTM", "Bessel/S-JTSK", "Krasovskij/S-42", "GRS80/ETRS-89"});
    system->addWidget(ComboBox15, 0, 0);
    layout->addWidget(SystemGroup, 2, 1);

    auto* itemsGroup = new QGroupBox(u"Položky"_s);
    auto* items = new QGridLayout(itemsGroup);
    // Item count runs from 0 to kUserFormatItems. Refresh fills and enables only the first count
    // item rows.
    ComboBox1 = NumberCombo(kUserFormatItems);
    items->addWidget(new QLabel(u"Počet načítaných položek v záznamu"_s), 0, 0, 1, 2);
    items->addWidget(ComboBox1, 0, 2);
    PreviewCaption = new QLabel(u"náhled"_s);
    items->addWidget(PreviewCaption, 1, 2);
    // Row i+2 holds item i+1. editor_ numbers items from 1, while these widget arrays are 0-based.
    for (int i = 0; i < kUserFormatItems; ++i) {
        items->addWidget(new QLabel(QString::number(i + 1) + u"."_s), i + 2, 0);
        ItemCombos[i] = new QComboBox;
        ItemCombos[i]->setMinimumWidth(170);
        ItemPreviews[i] = new QLineEdit;
        items->addWidget(ItemCombos[i], i + 2, 1);
        items->addWidget(ItemPreviews[i], i + 2, 2);
        // Only the first kUserFormatDbfItems rows get an assign button. Every later use of
        // AssignButtons stays below that bound.
        if (i < kUserFormatDbfItems) {
            AssignButtons[i] = new QToolButton;
            AssignButtons[i]->setText(u"…"_s);
            AssignButtons[i]->setToolTip(u"přiřadit položku z tabulky"_s);
            items->addWidget(AssignButtons[i], i + 2, 3);
        }
    }
    // A child of the items group but outside its layout, so AssignItemColumn sets its geometry by
    // hand. Because the previews share the same parent, their geometry lines up directly.
    ComboBox27 = new QComboBox(itemsGroup);
    ComboBox27->hide();
    layout->addWidget(itemsGroup, 0, 2, 4, 1);

    Edit1 = new QLineEdit;
    Edit1->setReadOnly(true);
    layout->addWidget(new QLabel(u"Náhled datového řádku"_s), 3, 0);
    layout->addWidget(Edit1, 4, 0, 1, 3);

    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(u"Status aktuálně zobrazené konfigurace"_s));
    BitmapPanel1 = new QLabel(u"● nastaveno"_s);
    BitmapPanel1->setStyleSheet(u"color: green"_s);
    BitmapPanel2 = new QLabel(u"● nenastaveno"_s);
    BitmapPanel2->setStyleSheet(u"color: red"_s);
    status->addWidget(BitmapPanel1);
    status->addWidget(BitmapPanel2);
    status->addStretch();
    layout->addLayout(status, 5, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    ButtonPreview = new QPushButton(u"Náhled vstupního souboru"_s);
    ButtonSample = new QPushButton(u"Načíst první datový řádek"_s);
    ButtonFixed = new QPushButton(u"Editor pevného formátu"_s);
    ButtonLoad = new QPushButton(u"Načíst konfiguraci"_s);
    ButtonSave = new QPushButton(u"Uložit konfiguraci"_s);
    ButtonSet = new QPushButton(u"Nastavit konfiguraci"_s);
    ButtonClose = new QPushButton(u"Zavřít"_s);
    for (QPushButton* b : {ButtonPreview, ButtonSample, ButtonFixed, ButtonLoad, ButtonSave, ButtonSet, ButtonClose})
        buttons->addWidget(b);
    layout->addLayout(buttons, 6, 0, 1, 3);

    // Both helper windows take editor_ by reference. They must exist before Connect and Refresh,
    // which both use them.
    form12_ = std::make_unique<TForm12>(editor_, this);
    form35_ = std::make_unique<TForm35>(editor_, this);
    form12_->OnFormatChanged = [this] { Refresh(); };
    form35_->OnCodingChanged = [this] { Refresh(); };
    // The preview button stays disabled while the table preview is open and is enabled again when
    // the preview closes.
    form35_->OnClosed = [this] { ButtonPreview->setEnabled(true); };
    Connect();
    Refresh();
}

TForm11::~TForm11() = default;

void TForm11::Connect()
{
    // Every user choice on a wrapped combo is followed by Refresh, which re-selects all boxes and
    // recomputes what is enabled.
    auto on = [this](QComboBox* box, auto action) {
        connect(box, &QComboBox::activated, this, [this, action](int index) {
            action(index);
            Refresh();
        });
    };
    on(ComboBox2, [this](int i) { editor_.ChooseGroup(i); });
    on(ComboBox3, [this](int i) { editor_.ChooseSubgroup(i); });
    // A new item count resets the fixed-width columns, and a new header count reloads the
    // fixed-grid sample, so the fixed-width editor stays in step with both.
    on(ComboBox1, [this](int i) {
        editor_.ChooseItemCount(i);
        form12_->ResetFixedWidthColumns();
    });
    on(ComboBox6, [this](int i) {
        editor_.ChooseHeaderLines(i);
        form12_->LoadFixedGridSample();
    });
    on(ComboBox13, [this](int i) { editor_.ChooseSeparator(i); });
    on(ComboBox26, [this](int i) { editor_.ChooseBlankCount(i); });
    // Pairs a combo with the field of choices that its index is written to. These nine combos need
    // only ChooseOther after the write.
    struct Plain {
        QComboBox* box;
        std::int32_t UserFormatChoices::*member;
    };
    for (const Plain& p : {Plain{ComboBox14, &UserFormatChoices::DecimalIndex}, Plain{ComboBox15, &UserFormatChoices::SystemIndex},
                           Plain{ComboBox5, &UserFormatChoices::HeightIndex}, Plain{ComboBox7, &UserFormatChoices::MapMethodIndex},
                           Plain{ComboBox25, &UserFormatChoices::OrientationIndex}, Plain{ComboBox8, &UserFormatChoices::TopoIndex},
                           Plain{ComboBox9, &UserFormatChoices::AngleIndex}, Plain{ComboBox10, &UserFormatChoices::PrefixIndex},
                           Plain{ComboBox28, &UserFormatChoices::CadastralIndex}})
        on(p.box, [this, member = p.member](int i) {
            editor_.choices.*member = i;
            editor_.ChooseOther();
        });
    for (int i = 0; i < kUserFormatItems; ++i) {
        // Combo i sets the meaning of item i+1. Typed preview text is stored as Windows-1250
        // without a Refresh, since Refresh would reset the edit's text.
        on(ItemCombos[i], [this, i](int index) { editor_.ChooseMeaning(i + 1, index); });
        connect(ItemPreviews[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { editor_.previews[i + 1] = QStringToCp1250(text); });
    }
    for (int i = 0; i < kUserFormatDbfItems; ++i) {
        connect(AssignButtons[i], &QToolButton::clicked, this, [this, i] { AssignItemColumn(i + 1); });
        // Clicks on these previews reach eventFilter, which treats them like the row's assign
        // button.
        ItemPreviews[i]->installEventFilter(this);
    }
    connect(ComboBox27, &QComboBox::activated, this, [this](int index) { ComboBox27Change(index); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        editor_.choices.HelForAllSystems = on;
        editor_.ChooseOther();
        Refresh();
    });
    // Neither flag affects what Refresh enables, so no Refresh follows.
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { editor_.choices.GisXy = on; });
    connect(CheckBox3, &QCheckBox::clicked, this, [this](bool on) { editor_.choices.CsvQuotes = on; });
    connect(ButtonSet, &QPushButton::clicked, this, [this] { ButtonSetClick(); });
    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonLoad, &QPushButton::clicked, this, [this] { ButtonLoadClick(); });
    connect(ButtonPreview, &QPushButton::clicked, this, [this] { ButtonPreviewClick(); });
    connect(ButtonFixed, &QPushButton::clicked, this, [this] { ButtonFixedClick(); });
    connect(ButtonSample, &QPushButton::clicked, this, [this] { ButtonSampleClick(); });
    // Any way out puts the table preview away and keeps a set format.
    RouteClosingThrough(*this, *ButtonClose, [this] { ButtonCloseClick(); });
}

// A mouse press on a preview whose assign button is enabled, with DBF input, opens the column
// chooser for that item and is consumed. All other events, including presses on rows with a
// disabled button, go on to QDialog.
bool TForm11::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && editor_.Input().dbf)
        for (int i = 0; i < kUserFormatDbfItems; ++i)
            if (watched == ItemPreviews[i] && AssignButtons[i]->isEnabled()) {
                AssignItemColumn(i + 1);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

// The chooser is hidden and the caption reset in case a previous showing left them changed. A
// non-empty refusal from editor_.Show is reported only after Refresh, and ShowFor still opens the
// window.
void TForm11::FormShow(const EditorInput& input)
{
    ComboBox27->hide();
    PreviewCaption->setText(u"náhled"_s);
    const std::string refusal = editor_.Show(input);
    form12_->LoadFixedGridSample();
    Refresh();
    if (!refusal.empty())
        platform::ShowErrorMessage(refusal);
}

void TForm11::ShowFor(const EditorInput& input)
{
    FormShow(input);
    exec();
}

// Nothing here calls back into editor_, because each combo is changed with its signals blocked.
void TForm11::Refresh()
{
    const UserFormatChoices& c = editor_.choices;
    const UserInputFormat& f = editor_.Format();
    const EditorInput& input = editor_.Input();
    Select(ComboBox2, c.GroupIndex);
    Select(ComboBox3, c.SubgroupIndex);
    Select(ComboBox6, c.HeaderIndex);
    Select(ComboBox13, c.SeparatorIndex);
    Select(ComboBox26, c.BlankCountIndex);
    Select(ComboBox14, c.DecimalIndex);
    Select(ComboBox15, c.SystemIndex);
    Select(ComboBox5, c.HeightIndex);
    Select(ComboBox7, c.MapMethodIndex);
    Select(ComboBox25, c.OrientationIndex);
    Select(ComboBox8, c.TopoIndex);
    Select(ComboBox9, c.AngleIndex);
    Select(ComboBox10, c.PrefixIndex);
    Select(ComboBox28, c.CadastralIndex);
    Select(ComboBox1, f.UserFormatItemCount);
    CheckBox1->setChecked(c.HelForAllSystems);
    CheckBox2->setChecked(c.GisXy);
    CheckBox3->setChecked(c.CsvQuotes);
    // The subgroup applies only to the plane group, and the GIS XY box only to its S-JTSK
    // subgroup. The WGS84 box applies only to the first height item.
    ComboBox3->setEnabled(c.GroupIndex == kGroupPlane);
    CheckBox2->setEnabled(c.GroupIndex == kGroupPlane && c.SubgroupIndex == kSubgroupJtsk);
    CheckBox1->setEnabled(c.HeightIndex == 0);
    CheckBox3->setEnabled(input.csv);
    // The separator combo is disabled for DBF and CSV input. The blank count is shown only for the
    // blanks separator outside CSV, and DBF input also fixes the header and item counts.
    ComboBox13->setEnabled(!input.dbf && !input.csv);
    const bool blanks = c.SeparatorIndex == kSeparatorBlanks && !input.csv;
    ComboBox26->setVisible(blanks);
    BlankCountLabel->setVisible(blanks);
    ComboBox6->setEnabled(!input.dbf);
    ComboBox1->setEnabled(!input.dbf);

    // The meaning names depend on the format's kind, and an empty list disables every item combo.
    const MeaningList& list = MeaningsOfKind(f.UserFormatKind);
    for (int i = 0; i < kUserFormatItems; ++i) {
        QComboBox* box = ItemCombos[i];
        const QSignalBlocker blocker(box);
        // For example, with UserFormatItemCount 3, rows 0..2 are filled and set from
        // MeaningIndex[1..3], while rows 3 onward are cleared and disabled.
        const bool active = i < f.UserFormatItemCount && !list.names.empty();
        box->clear();
        if (active) {
            for (const std::string& name : list.names)
                box->addItem(Cp1250ToQString(name));
            box->setCurrentIndex(c.MeaningIndex[i + 1]);
        }
        box->setEnabled(active);
        ItemPreviews[i]->setText(Cp1250ToQString(editor_.previews[i + 1]));
        const bool assignable = input.dbf && i < kUserFormatDbfItems;
        if (i < kUserFormatDbfItems) {
            AssignButtons[i]->setVisible(input.dbf && i < f.UserFormatItemCount);
            // An assign button is visible for each DBF item in use. It is enabled only when that
            // item's meaning index is not 0.
            AssignButtons[i]->setEnabled(assignable && c.MeaningIndex[i + 1] != 0);
            ItemPreviews[i]->setToolTip(input.dbf ? Cp1250ToQString(editor_.previewHints[i + 1]) : QString());
        }
    }
    Edit1->setText(Cp1250ToQString(editor_.sampleLine));
    Edit1->setEnabled(!input.dbf);
    ButtonPreview->setText(input.dbf ? u"Náhled DBF tabulky"_s : u"Náhled vstupního souboru"_s);
    // Needs an input file, and stays disabled while the table preview is visible.
    ButtonPreview->setEnabled(!input.file.empty() && !form35_->isVisible());
    // Sample reading applies only to separated text input. The fixed-width editor applies only to
    // fixed-width text with at least one item.
    ButtonSample->setEnabled(!input.dbf && c.SeparatorIndex != kSeparatorFixed);
    ButtonFixed->setEnabled(!input.dbf && c.SeparatorIndex == kSeparatorFixed && f.UserFormatItemCount > 0);
    BitmapPanel1->setVisible(f.UserFormatSet);
    BitmapPanel2->setVisible(!f.UserFormatSet);
    HighlightUserFormatGroups();
}

// Marks in yellow the groups tied to the format kind: map for map, geographic for geographic, and
// the system group for geographic, geocentric and kFormatKfme. The height group is marked for
// every kind except none and geocentric.
void TForm11::HighlightUserFormatGroups()
{
    const int kind = editor_.Format().UserFormatKind;
    Highlight(MapGroup, kind == kFormatMap);
    Highlight(GeographicGroup, kind == kFormatGeographic);
    Highlight(HeightGroup, kind != kFormatNone && kind != kFormatGeocentric);
    Highlight(SystemGroup, kind == kFormatGeographic || kind == kFormatGeocentric || kind == kFormatKfme);
}

// Refresh runs before any message, so the status marks already show the result. A zero code counts
// as success, and its message may be followed by the zone note.
void TForm11::ButtonSetClick()
{
    const ValidationResult result = editor_.Confirm();
    Refresh();
    if (result.code != 0) {
        platform::ShowErrorMessage(result.Message());
        return;
    }
    Info(result.Message());
    if (result.zoneNote)
        Info("Není načítán údaj o zóně, bude doplněn automaticky");
}

// UffFileName normalises the name both for writtenFiles and for the write, so both refer to the
// same file. A read-only target gets its own message, and any other failure says the file cannot
// be written.
void TForm11::ButtonSaveClick()
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Uložení uživatelského vstupního formátu";
    request.filter = "konfigurační soubor (*.uff)|*.uff";
    request.writtenFiles = [](const std::filesystem::path& chosen, int) { return std::vector{UffFileName(chosen)}; };
    std::filesystem::path file;
    if (!ChooseFile(request, file))
        return;
    file = UffFileName(file);
    const UffFileResult saved = SaveUffFile(file, editor_.RecordToSave());
    if (saved != UffFileResult::Done) {
        platform::ShowErrorMessage(saved == UffFileResult::ReadOnly
                                       ? std::string(kReadOnlyTargetMessage)
                                       : "Konfigurační soubor " + FileNameShown(file) + " nelze zapsat");
        return;
    }
    Info("Konfigurační soubor " + FileNameShown(file) + " byl uložen");
}

void TForm11::ButtonLoadClick()
{
    platform::FileDialogRequest request;
    request.title = "Načtení uživatelského vstupního formátu";
    request.filter = "konfigurační soubory (*.uff)|*.uff";
    std::filesystem::path file;
    if (!ChooseFile(request, file))
        return;
    // The record is read into a fixed buffer of kUffRecordSize bytes. A file of the wrong size is
    // reported as damaged, and any other failure as unopenable.
    std::array<unsigned char, kUffRecordSize> bytes{};
    const UffFileResult read = LoadUffFile(file, bytes);
    if (read != UffFileResult::Done) {
        platform::ShowErrorMessage(read == UffFileResult::WrongSize ? "Konfigurační soubor je poškozen"
                                               : "Konfigurační soubor " + FileNameShown(file) + " nelze otevřít");
        return;
    }
    // Even when editor_ refuses the record for this program version, the fixed-grid sample is
    // reloaded and Refresh runs before the refusal is shown.
    const std::string refusal = editor_.Load(bytes, settings.ProgramVersion);
    form12_->LoadFixedGridSample();
    Refresh();
    if (!refusal.empty()) {
        platform::ShowErrorMessage(refusal);
        return;
    }
    Info("Konfigurační soubor " + FileNameShown(file) + " byl načten");
}

// Text input is handed to the platform to open. DBF input opens the modeless table preview, and
// the button stays disabled until the preview's OnClosed callback.
void TForm11::ButtonPreviewClick()
{
    const EditorInput& input = editor_.Input();
    if (!input.dbf) {
        platform::OpenFile(input.file.string());
        return;
    }
    form35_->FillDbfView(false, 0);
    form35_->setWindowTitle(Cp1250ToQString("Náhled tabulky " + FileNameShown(input.file)));
    ButtonPreview->setEnabled(false);
    form35_->show();
}

// Loads the current sample before the modal editor opens, and Refresh picks up its result
// afterwards.
void TForm11::ButtonFixedClick()
{
    form12_->LoadFixedGridSample();
    form12_->exec();
    Refresh();
}

void TForm11::ButtonSampleClick()
{
    editor_.ReadSampleLine();
    editor_.PreviewSampleItems();
    Refresh();
}

// Re-enables the preview button and closes form35_. editor_.Close then runs before the dialog is
// accepted.
void TForm11::ButtonCloseClick()
{
    ButtonPreview->setEnabled(true);
    form35_->close();
    editor_.Close();
    accept();
}

// Remembers the item, lists the DBF field names and lays the hidden combo over that item's
// preview. Columns are 1-based, so column 1 preselects index 0, and 0 gives index -1, meaning no
// selection.
void TForm11::AssignItemColumn(int item)
{
    choosingItem_ = item;
    PreviewCaption->setText(u"načíst ze sloupce"_s);
    const QSignalBlocker blocker(ComboBox27);
    ComboBox27->clear();
    for (const std::string& name : editor_.dbfFieldNames)
        ComboBox27->addItem(Cp1250ToQString(name));
    ComboBox27->setGeometry(ItemPreviews[item - 1]->geometry());
    ComboBox27->setCurrentIndex(editor_.Format().UserFormatDbfColumns[item] - 1);
    ComboBox27->show();
    ComboBox27->raise();
}

// Stores the chosen column as index+1 for the remembered item, then hides the chooser, restores
// the caption and refreshes.
void TForm11::ComboBox27Change(int index)
{
    editor_.AssignColumn(choosingItem_, index + 1);
    ComboBox27->hide();
    PreviewCaption->setText(u"náhled"_s);
    Refresh();
}

} // namespace zx
