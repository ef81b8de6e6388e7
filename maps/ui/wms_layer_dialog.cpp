/*
 * Builds two dialogs. TForm58 is a check list of GEONAMES name classes. TForm36 is the tabbed
 * dialog of WMS layers, whose numbered check boxes, colour swatches and sliders are kept in maps
 * keyed by that number. The dialog's state moves as a WmsDialogControls record: ReadControls
 * gathers it from the widgets, ShowControls writes it back, and the settings layer fills it when
 * the dialog is shown and applies it on OK. Configuration files (.wfc) are encoded from the
 * widgets when saving and decoded straight into the live settings when loading, after which Storno
 * stays disabled until OK.
 */
#include "maps/ui/wms_layer_dialog.h"

#include "core/file_choice.h"
#include "core/file_name_text.h"
#include "core/whole_file.h"
#include "maps/ui/window_text.h"
#include "maps/wfc_file.h"
#include "maps/wms_settings.h"
#include "online/defunct_settlements.h"
#include "platform/colour_dialog.h"
#include "platform/file_attributes.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/grad_btn.h"
#include "widgets/radio_group.h"
#include "widgets/tool_hint.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace zx {

namespace {

// Row order is class order: TForm58::Classes reads row k-1 as class k, so inserting or reordering
// entries shifts every class after it.
constexpr const char16_t* kGeonamesClasses[kGeonamesClassCount] = {
    u"Město, obec", u"Část města, obce", u"Místní část", u"Výrobní a těžební zařízení",
    u"Ubytovací a stravovací zařízení", u"Náboženské objekty", u"Hrady, zámky, tvrze",
    u"Léčebná a lázeňská zařízení", u"Sportovní zařízení", u"Kulturní objekty a zařízení", u"Hřbitovy, hrobky",
    u"Letiště", u"Vodní komunikace", u"Pozemní komunikace", u"Telekomunikační zařízení", u"Ostatní terénní tvary",
    u"Rozsáhlé terénní tvary", u"Povrch, vegetace, traťové názvy", u"Řeky, velké vodní plochy",
    u"Ostatní vodní toky a plochy", u"Ostatní objekty vodstva"};

// ReadControls and ShowControls address rows 0 to 11 of the orientation list directly, so this
// table must keep exactly these twelve names in this order.
constexpr const char16_t* kOrientationLayers[12] = {
    u"vodní toky a plochy", u"názvy vodních toků a ploch", u"potrubí a vedení", u"komunikace", u"mosty - výběr",
    u"označení silnic", u"popis komunikací", u"topografické objekty", u"budovy", u"vegetace",
    u"silniční síť - ŘSD", u"lesní typy"};

const char* const kWfcFilter = "soubor konfigurace WMS (*.wfc)|*.wfc";

// The item is created inside the list, which owns it, and starts unchecked. The TForm58
// constructor ticks all items afterwards, and ShowControls overwrites the orientation items.
QListWidgetItem* CheckItem(QListWidget* list, const char16_t* text)
{
    auto* item = new QListWidgetItem(Shown(text), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

// Begin and end colour are set to the same value so the gradient button shows a flat colour.
// ReadControls reads only the begin colour back.
void SetSwatch(TGradBtn* button, int colour)
{
    button->SetBeginColor(static_cast<TColor>(colour));
    button->SetEndColor(static_cast<TColor>(colour));
}

// The page is parented to the tab widget and added as a new tab with the given caption. Callers
// lay their controls out on the returned page.
QWidget* Page(QTabWidget* tabs, const char16_t* caption)
{
    auto* page = new QWidget(tabs);
    tabs->addTab(page, Shown(caption));
    return page;
}

} // namespace

// The class list is filled from kGeonamesClasses in table order, and all classes start ticked
// because TickAll(true) runs last.
TForm58::TForm58(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Shown(u"Výběr popisů"));
    auto* column = new QVBoxLayout(this);
    CheckListBox1 = new QListWidget(this);
    for (const char16_t* name : kGeonamesClasses)
        CheckItem(CheckListBox1, name);
    column->addWidget(CheckListBox1);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(Shown(u"vybrat vše"), this);
    Button3 = new QPushButton(Shown(u"odebrat vše"), this);
    Button2 = new QPushButton(Shown(u"OK"), this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { TickAll(true); });
    connect(Button3, &QPushButton::clicked, this, [this] { TickAll(false); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    TickAll(true);
}

void TForm58::TickAll(bool ticked)
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Index 0 is never written and stays false, and class k sits at index k. For example, the first
// row, "Město, obec", becomes classes[1]. The loop assumes the list still holds
// kGeonamesClassCount rows.
std::array<bool, kGeonamesClassCount + 1> TForm58::Classes() const
{
    std::array<bool, kGeonamesClassCount + 1> classes{};
    for (int k = 1; k <= kGeonamesClassCount; ++k)
        classes[static_cast<std::size_t>(k)] = CheckListBox1->item(k - 1)->checkState() == Qt::Checked;
    return classes;
}

// The box is registered under its number so ReadControls and ShowControls reach it. Registering a
// number twice replaces the map entry, which leaves the earlier box on its page but out of every
// read and write.
QCheckBox* TForm36::AddCheckBox(int number, const char16_t* caption, QWidget* page)
{
    auto* box = new QCheckBox(Shown(caption), page);
    checkBoxes_[number] = box;
    return box;
}

// The hint follows the number: even numbers other than 28 and 23 say "barva pro ORTO", all others
// say "barva". So swatch 2 is an ORTO colour, while 1 and 23 are plain ones. A click passes the
// number to GradBtnClick.
TGradBtn* TForm36::AddSwatch(int number, QWidget* page)
{
    auto* button = new TGradBtn(page);
    button->setFixedSize(44, 20);
    button->setToolTip(Shown(number % 2 == 0 && number != 28 && number != 23 ? u"barva pro ORTO" : u"barva"));
    button->OnClick = [this, number] { GradBtnClick(number); };
    swatches_[number] = button;
    return button;
}

// Check box and swatch numbers are the record's indices, not positions on the page. For example,
// "pozemkový katastr" is box 31 with swatches 17 and 18, so a new control needs a number the
// record has room for.
TForm36::TForm36(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Shown(u"Zobrazení vrstev ze služeb WMS"));
    setMinimumWidth(760);
    auto* outer = new QVBoxLayout(this);
    PageControl981 = new QTabWidget(this);
    outer->addWidget(PageControl981);

    // One row: a check box, then its "barva" and "barva pro ORTO" swatches.
    const auto row = [this](QGridLayout* grid, int line, int box, const char16_t* caption, int other, int ortho) {
        QWidget* page = grid->parentWidget();
        grid->addWidget(AddCheckBox(box, caption, page), line, 0);
        if (other > 0)
            grid->addWidget(AddSwatch(other, page), line, 1);
        if (ortho > 0)
            grid->addWidget(AddSwatch(ortho, page), line, 2);
    };
    const auto header = [](QGridLayout* grid) {
        grid->addWidget(new QLabel(Shown(u"barva"), grid->parentWidget()), 0, 1);
        grid->addWidget(new QLabel(Shown(u"barva pro ORTO"), grid->parentWidget()), 0, 2);
    };

    {
        auto* grid = new QGridLayout(Page(PageControl981, u"Katastr nemovitostí"));
        header(grid);
        row(grid, 1, 1, u"Analogové mapy", 1, 2);
        row(grid, 2, 2, u"KM-D", 0, 0);
        row(grid, 3, 3, u"DKM- hranice parcel", 0, 0);
        row(grid, 4, 4, u"DKM- parcelní čísla", 0, 0);
        row(grid, 5, 31, u"pozemkový katastr", 17, 18);
        row(grid, 6, 7, u"přehledka katastrálních území", 3, 4);
        row(grid, 7, 5, u"definiční body parcel", 5, 6);
        row(grid, 8, 6, u"definiční body budov", 7, 8);
        grid->setRowStretch(9, 1);
    }
    {
        auto* grid = new QGridLayout(Page(PageControl981, u"Správní hranice"));
        header(grid);
        row(grid, 1, 13, u"hranice ČR", 20, 21);
        row(grid, 2, 14, u"kraje", 0, 0);
        row(grid, 3, 15, u"okresy", 0, 0);
        row(grid, 4, 16, u"obce", 19, 22);
        row(grid, 5, 17, u"katastrální území", 0, 0);
        row(grid, 6, 43, u"základní sídelní jednotky", 24, 25);
        row(grid, 7, 44, u"městské obvody/části", 26, 27);
        row(grid, 8, 18, u"zobrazovat popisky", 0, 0);
        grid->setRowStretch(9, 1);
    }
    {
        QWidget* page = Page(PageControl981, u"Popisy");
        auto* grid = new QGridLayout(page);
        header(grid);
        row(grid, 1, 11, u"popis sídel", 11, 12);
        // These two swatches exist so they are still read and restored with the record, but they
        // are hidden.
        swatches_[11]->hide();
        swatches_[12]->hide();
        row(grid, 2, 12, u"popis areálů", 15, 16);
        row(grid, 3, 32, u"názvy ulic", 0, 0);
        row(grid, 4, 33, u"číslo popisné/orientační", 0, 0);
        row(grid, 5, 41, u"GEONAMES", 0, 0);
        // This button shares row 5 with the GEONAMES box and opens the TForm58 class list modally.
        // The classes chosen there enter the record through ReadControls.
        Button3 = new QPushButton(Shown(u"výběr popisů"), page);
        grid->addWidget(Button3, 5, 1, 1, 2);
        row(grid, 6, 48, u"názvy zaniklých sídel", 28, 0);
        swatches_[28]->setToolTip(Shown(u"barva popisu"));
        // The names come from the built-in table; without its entries the
        // switch would do nothing, so it is off and says why.  Its stored
        // state is kept for the settings files.
        const std::string noTable = DefunctSettlementsUnavailable(DefunctSettlements());
        // A non-empty text means the built-in table of defunct settlements cannot be used. That
        // text becomes the hint explaining why the box and its colour are disabled.
        if (!noTable.empty()) {
            for (QWidget* control : std::initializer_list<QWidget*>{CheckBox(48), swatches_[28]}) {
                control->setEnabled(false);
                SetToolHintReason(*control, noTable);
            }
        }
        grid->setRowStretch(7, 1);
    }
    {
        auto* grid = new QGridLayout(Page(PageControl981, u"Klady mapových listů"));
        row(grid, 0, 20, u"základní mapa 1 : 10000", 0, 0);
        row(grid, 1, 21, u"státní mapa odvozená 1 : 5000", 0, 0);
        row(grid, 2, 22, u"topografická mapa 1 : 25000 [S-42]", 0, 0);
        grid->setRowStretch(3, 1);
    }
    {
        QWidget* page = Page(PageControl981, u"Výšky");
        auto* grid = new QGridLayout(page);
        header(grid);
        row(grid, 1, 9, u"vrstevnice", 9, 14);
        row(grid, 2, 10, u"výškové body", 10, 13);
        row(grid, 3, 19, u"stínovaný reliéf", 0, 0);
        grid->addWidget(new QLabel(Shown(u"zváraznění reliéfu"), page), 4, 0);
        trackBars_[1] = new QSlider(Qt::Horizontal, page);
        grid->addWidget(trackBars_[1], 4, 1, 1, 2);
        row(grid, 5, 45, u"osvit z JV", 0, 0);
        grid->setRowStretch(6, 1);
    }
    {
        QWidget* page = Page(PageControl981, u"Komparativní - ORTO50");
        auto* column = new QVBoxLayout(page);
        RadioButton1 = new QRadioButton(Shown(u"Tématické vrstvy"), page);
        column->addWidget(RadioButton1);
        for (auto [box, caption] : {std::pair{23, u"Sídelní a stavební objekty"}, std::pair{30, u"včetně ostatní plochy v sídlech"},
                                     std::pair{24, u"Komunikace"}, std::pair{25, u"Vodstvo"}, std::pair{26, u"Vegetace"}})
            column->addWidget(AddCheckBox(box, caption, page));
        column->addWidget(new QLabel(Shown(u"průhlednost %"), page));
        trackBars_[2] = new QSlider(Qt::Horizontal, page);
        column->addWidget(trackBars_[2]);
        // The current orthophoto's choice heads its own group: its name stands once.
        auto* group = new QGroupBox(page);
        auto* groupColumn = new QVBoxLayout(group);
        RadioButton2 = new QRadioButton(Shown(u"Ortofotomapa aktuální"), group);
        groupColumn->addWidget(RadioButton2);
        // One choice though the two buttons lie in different frames.
        RadioGroup(page, {RadioButton1, RadioButton2});
        groupColumn->addWidget(AddCheckBox(27, u"zobrazit", group));
        groupColumn->addWidget(new QLabel(Shown(u"průhlednost %"), group));
        trackBars_[3] = new QSlider(Qt::Horizontal, group);
        groupColumn->addWidget(trackBars_[3]);
        column->addWidget(group);
        column->addStretch();
    }
    {
        QWidget* page = Page(PageControl981, u"Chráněná území");
        auto* column = new QVBoxLayout(page);
        column->addWidget(AddCheckBox(28, u"Velkoplošná a smluvní CHÚ", page));
        column->addWidget(AddCheckBox(29, u"Maloplošná CHÚ", page));
        column->addWidget(AddCheckBox(47, u"Zonace VCHÚ", page));
        column->addWidget(new QLabel(Shown(u"průhlednost %"), page));
        trackBars_[5] = new QSlider(Qt::Horizontal, page);
        column->addWidget(trackBars_[5]);
        column->addStretch();
    }
    {
        QWidget* page = Page(PageControl981, u"Orientační vrstvy");
        auto* grid = new QGridLayout(page);
        CheckListBox1 = new QListWidget(page);
        for (const char16_t* name : kOrientationLayers)
            CheckItem(CheckListBox1, name);
        grid->addWidget(CheckListBox1, 0, 0, 6, 1);
        SpeedButton3 = new QToolButton(page);
        SpeedButton3->setText(Shown(u"vše"));
        SpeedButton3->setToolTip(Shown(u"vybrat všechny orientační vrstvy"));
        SpeedButton2 = new QToolButton(page);
        SpeedButton2->setText(Shown(u"nic"));
        SpeedButton2->setToolTip(Shown(u"zrušit výběr všech orientačních vrstev"));
        grid->addWidget(SpeedButton3, 0, 1);
        grid->addWidget(SpeedButton2, 0, 2);
        grid->addWidget(new QLabel(Shown(u"barva budov"), page), 1, 1);
        grid->addWidget(AddSwatch(23, page), 1, 2);
        grid->addWidget(AddCheckBox(42, u"originální", page), 2, 1, 1, 2);
        grid->addWidget(new QLabel(Shown(u"průhlednost %"), page), 3, 1, 1, 2);
        trackBars_[4] = new QSlider(Qt::Horizontal, page);
        grid->addWidget(trackBars_[4], 4, 1, 1, 2);
    }
    {
        QWidget* page = Page(PageControl981, u"Geomorfologie");
        auto* column = new QVBoxLayout(page);
        const char16_t* names[] = {u"systém", u"provincie", u"soustava", u"podsoustava", u"celek", u"podcelek", u"okrsek"};
        for (int i = 0; i < 7; ++i)
            column->addWidget(AddCheckBox(34 + i, names[i], page));
        column->addStretch();
    }
    // Every slider gets the range 0 to 100 and starts at the value of a default-constructed
    // record. showEvent later leaves these values alone, so they hold until a file is loaded.
    for (auto& [number, bar] : trackBars_) {
        bar->setRange(0, 100);
        bar->setValue(WmsDialogControls{}.TrackBar[static_cast<std::size_t>(number)]);
    }

    auto* below = new QGridLayout;
    below->addWidget(AddCheckBox(8, u"data WMS služeb nezobrazovat", this), 0, 0);
    below->addWidget(AddCheckBox(46, u"použít originální barvy", this), 1, 0);
    const auto tool = [this](const char16_t* caption, const char16_t* hint) {
        auto* button = new QToolButton(this);
        button->setText(Shown(caption));
        button->setToolTip(Shown(hint));
        return button;
    };
    SpeedButton1 = tool(u"vše vypnout", u"vše vypnout");
    SpeedButton9 = tool(u"Načíst", u"Načíst konfiguraci WMS vrstev");
    SpeedButton4 = tool(u"Uložit", u"Uložit konfiguraci WMS vrstev");
    below->addWidget(SpeedButton1, 0, 1);
    below->addWidget(SpeedButton9, 0, 2);
    below->addWidget(SpeedButton4, 0, 3);
    Button1 = new QPushButton(Shown(u"OK"), this);
    Button2 = new QPushButton(Shown(u"Storno"), this);
    below->addWidget(Button1, 1, 2);
    below->addWidget(Button2, 1, 3);
    outer->addLayout(below);
    // TForm58 is created once as a child dialog, so its ticks persist between openings of the
    // class list and across calls to ReadControls.
    Form58 = new TForm58(this);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Form58->exec(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    // The lambda captures this and is copied into both connections. It ticks or clears every
    // orientation row without touching the settings until OK.
    const auto tickAll = [this](bool ticked) {
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    };
    connect(SpeedButton3, &QToolButton::clicked, this, [tickAll] { tickAll(true); });
    connect(SpeedButton2, &QToolButton::clicked, this, [tickAll] { tickAll(false); });
    PageControl981->setCurrentIndex(0);
}

// at() throws std::out_of_range for a number that was never registered. The same holds for GradBtn
// and TrackBar.
QCheckBox* TForm36::CheckBox(int number) const
{
    return checkBoxes_.at(number);
}

TGradBtn* TForm36::GradBtn(int number) const
{
    return swatches_.at(number);
}

QSlider* TForm36::TrackBar(int number) const
{
    return trackBars_.at(number);
}

// Record entries with no registered widget keep their default values. Only RadioButton1 is stored,
// because the two radio buttons form one group, and ShowControls checks RadioButton2 when it is
// false.
WmsDialogControls TForm36::ReadControls() const
{
    WmsDialogControls c;
    for (const auto& [number, box] : checkBoxes_)
        c.CheckBox[static_cast<std::size_t>(number)] = box->isChecked();
    for (const auto& [number, swatch] : swatches_)
        c.GradBtn[static_cast<std::size_t>(number)] = static_cast<int>(swatch->BeginColor());
    for (const auto& [number, bar] : trackBars_)
        c.TrackBar[static_cast<std::size_t>(number)] = bar->value();
    c.RadioButton1 = RadioButton1->isChecked();
    for (int i = 0; i < 12; ++i)
        c.Orientation[static_cast<std::size_t>(i)] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    c.GeonamesClasses = Form58->Classes();
    return c;
}

// The trackBars flag is true only after loading a file. When the dialog is shown or everything is
// switched off, the sliders keep whatever the user last set.
void TForm36::ShowControls(const WmsDialogControls& c, bool trackBars)
{
    for (const auto& [number, box] : checkBoxes_)
        box->setChecked(c.CheckBox[static_cast<std::size_t>(number)]);
    for (const auto& [number, swatch] : swatches_)
        SetSwatch(swatch, c.GradBtn[static_cast<std::size_t>(number)]);
    if (trackBars)
        for (const auto& [number, bar] : trackBars_)
            bar->setValue(c.TrackBar[static_cast<std::size_t>(number)]);
    (c.RadioButton1 ? RadioButton1 : RadioButton2)->setChecked(true);
    for (int i = 0; i < 12; ++i)
        CheckListBox1->item(i)->setCheckState(c.Orientation[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

// The record starts from the current widgets and the settings then overwrite it. Fields the
// settings do not fill keep their widget values, and the sliders are not rewritten.
void TForm36::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WmsDialogControls c = ReadControls();
    ShowWmsLayerSettings(wmsSettings, c);
    ShowControls(c, false);
}

// The settings change only here. The callback runs after they are applied, and Storno is
// re-enabled in case a file load had disabled it, since otherwise the next opening could not be
// cancelled.
void TForm36::Button1Click()
{
    ApplyWmsLayerDialog(ReadControls(), wmsSettings);
    if (OnApplied)
        OnApplied();
    Button2->setEnabled(true);
    accept();
}

void TForm36::Button2Click()
{
    reject();
}

// Escape and the Storno button both end here. While Storno is disabled after a file load,
// cancelling is ignored, so the dialog can only close through OK, which derives the rest of the
// loaded settings.
void TForm36::reject()
{
    if (Button2->isEnabled())
        QDialog::reject();
}

// Only the widgets are switched off here, through a record read from them. The settings stay
// unchanged until OK applies them.
void TForm36::SpeedButton1Click()
{
    WmsDialogControls c = ReadControls();
    SwitchAllLayersOff(c);
    ShowControls(c, false);
}

// The colour chooser edits the value in place and returns false when cancelled, leaving the swatch
// as it was. An accepted colour passes through ChosenSwatchColour before it becomes both gradient
// colours.
void TForm36::GradBtnClick(int number)
{
    TGradBtn* swatch = GradBtn(number);
    std::uint32_t colour = swatch->BeginColor();
    if (platform::ChooseColour(colour))
        SetSwatch(swatch, ChosenSwatchColour(static_cast<int>(colour)));
}

// The file content is encoded from the widgets, not from the applied settings, so unconfirmed
// changes are saved too. The name is normalised by WfcFileName both for the dialog's written-file
// list and before writing. SaveWholeFile builds the error text from the given prefix.
void TForm36::SpeedButton4Click()
{
    const WfcBuffer buffer = EncodeWfc(WfcOfControls(ReadControls()));
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Výstupní soubor konfigurace WMS vrstev";
    request.filter = kWfcFilter;
    request.writtenFiles = [](const std::filesystem::path& name, int) { return std::vector{WfcFileName(name)}; };
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    chosen = WfcFileName(chosen);
    std::string message;
    if (!SaveWholeFile(chosen, std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()),
                       "Soubor " + FileNameShown(chosen) + " nelze zapsat", message)) {
        platform::ShowErrorMessage(message);
        return;
    }
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            "Konfigurační soubor " + FileNameShown(chosen) +
                                " byl uložen");
}

// The record passed to LoadWfcIntoSettings starts from the current widgets, so anything the file
// leaves out keeps its displayed value. Decoding failures are reported with the status's own text
// and leave both the settings and the widgets unchanged.
void TForm36::SpeedButton9Click()
{
    platform::FileDialogRequest request;
    request.title = "Načtení konfigurace WMS vrstev";
    request.filter = kWfcFilter;
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    // The read-only attribute is cleared before reading, so loading permanently changes that file
    // attribute on disk.
    if (platform::IsReadOnly(chosen))
        platform::ClearReadOnly(chosen);
    std::string bytes;
    // A file of any other size is refused by the size check without being read whole.
    if (!ReadFileUpTo(chosen, kWfcFileSize, bytes)) {
        platform::ShowErrorMessage("Soubor " + FileNameShown(chosen) + " nelze načíst");
        return;
    }
    WfcContents contents;
    const WfcStatus status =
        DecodeWfc(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), contents);
    if (status != WfcStatus::Ok) {
        platform::ShowErrorMessage(WfcRefusalText(status));
        return;
    }
    WmsDialogControls c = ReadControls();
    LoadWfcIntoSettings(contents, wmsSettings, c);
    ShowControls(c, true);
    // The loaded values are live already; only OK derives the rest and redraws.
    Button2->setEnabled(false);
}

} // namespace zx
