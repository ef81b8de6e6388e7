/*
 * Builds the batch conversion-parameter dialog and keeps its controls in step with the global
 * conversionParams. The constructor creates the 59 numbered value check boxes, spreads them over
 * four tab pages, connects every control to a handler and ends by calling ShowParams, which copies
 * conversionParams into the controls. Radio buttons and combo boxes write into conversionParams as
 * soon as the user picks them. The value boxes, the ellipsoidal-heights box and the angle-format
 * radio pair are copied back only by ReadChecks, which the order, save and OK buttons call first.
 * Saving and loading use the .par file functions, and both OK and a load can rewrite batchRun's
 * output file name.
 */
#include "batch/ui/parameters_window.h"

#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/par_file.h"
#include "batch/ui/item_order_window.h"
#include "core/file_choice.h"
#include "core/settings.h"
#include "platform/file_attributes.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/page_control98.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// Box k gets caption k-1. The array is sized by kValueCheckBoxCount, so an entry added or removed
// here must also change that count and the page lists below.
const char16_t* const kBoxCaptions[kValueCheckBoxCount] = {
    u"ZM 200000", u"ZM 100000", u"ZM 50000", u"ZM 25000", u"ZM 10000", u"TM 100000", u"TM 50000", u"TM 25000",
    u"TM 10000", u"TM 5000", u"TM 2000", u"TM 1000", u"TM 500", u"SMO 50000", u"SMO 5000", u"KM/ZMVM 2000",
    u"KM/ZMVM 1000", u"KM/ZMVM 500", u"KM/ZMVM 250", u"KM/ZMVM 200", u"TL 100000", u"TL 20000", u"TL 2000",
    u"TL 1000", u"TL 500", u"Nomenklatura", u"1:2880", u"S-JTSK", u"S-42", u"S-42  3.pás", u"UTM/WGS84",
    u"UTM/WGS84 zóna 33", u"nadmořská výška BpV", u"Kvazigeoid EGG97", u"S-JTSK/Bessel", u"S-42/Krasovskij",
    u"WGS84", u"ETRS-89/GRS80", u"Bessel", u"Krasovskij", u"WGS84", u"GRS80", u"Kvazigeoid CR2005",
    u"Kvadrant mapovací sítě", u"ETRS-LAEA", u"ETRS-LCC", u"ETRS-TMzn", u"ETRS-TMzn zóna 33", u"MGRS",
    u"Geoid EGM08", u"Epocha", u"TM 100000 (WGS84)", u"TM 50000 (WGS84)", u"TM 25000 (WGS84)", u"GEOREF",
    u"1:1440", u"1:720", u"nadmořská výška EVRS-NR", u"nadmořská výška EVRS 2007"};

// The boxes of each page, in the order they are laid out.
const std::initializer_list<int> kMapBoxes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 52, 53, 54, 14, 15,
                                              16, 17, 18, 19, 20, 27, 56, 57, 21, 22, 23, 24, 25, 26};
// Across the five lists, each box number from 1 to 59 appears exactly once. A box left out of
// every list would still be created but would not appear on any page.
const std::initializer_list<int> kPlaneBoxes = {28, 29, 30, 31, 32, 45, 46, 47, 48, 49, 55, 44};
const std::initializer_list<int> kGeographicBoxes = {35, 36, 37, 38};
const std::initializer_list<int> kOtherBoxes = {33, 58, 59, 34, 43, 50, 51};
const std::initializer_list<int> kGeocentricBoxes = {39, 40, 41, 42};

// File names are native UTF-8.
QString Name(const std::string& file)
{
    // Keeps only the last path component and upper-cases it for messages, e.g. "dir/params.par"
    // gives "PARAMS.PAR".
    return QString::fromStdString(std::filesystem::path(file).filename().string()).toUpper();
}

// Wraps the layout in a new tab sheet with the given caption and attaches the sheet to the page
// control. The sheet is returned so the caller can later make it the active page.
TTabSheet98* AddPage(TPageControl98* control, const QString& caption, QLayout* layout)
{
    auto* page = new TTabSheet98;
    page->SetCaption(caption);
    page->setLayout(layout);
    page->SetPageControl(control);
    return page;
}

} // namespace

TForm6::TForm6(TForm26& orderWindow, QWidget* parent) : QDialog(parent), orderWindow_(orderWindow)
{
    setWindowTitle(u"Parametry převodu z/do souboru"_s);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    // Boxes are stored at 1-based indices 1..kValueCheckBoxCount, matching the indices of
    // conversionParams.ValueCheckBoxes used by ShowParams and ReadChecks.
    for (int k = 1; k <= kValueCheckBoxCount; ++k) {
        auto* box = new TrsGraphicCheckBox;
        box->SetCaption(QString::fromUtf16(kBoxCaptions[k - 1]));
        rsGraphicCheckBox[static_cast<std::size_t>(k)] = box;
    }
    // Fills the grid row by row: the i-th listed box goes to row i/columns and column i%columns.
    // With 4 columns, the fifth entry of kMapBoxes (box 5) lands in row 1, column 0.
    auto boxGrid = [this](std::initializer_list<int> boxes, int columns) {
        auto* grid = new QGridLayout;
        int i = 0;
        for (int k : boxes) {
            grid->addWidget(rsGraphicCheckBox[static_cast<std::size_t>(k)], i / columns, i % columns);
            ++i;
        }
        return grid;
    };

    auto* input = new QHBoxLayout;
    auto* system = new QGroupBox(u"Souřadnicový systém  [pro ZMX, G7t]"_s);
    auto* systemLayout = new QVBoxLayout(system);
    systemLayout->addWidget(RadioButton3 = new QRadioButton(u"WGS84"_s));
    systemLayout->addWidget(RadioButton4 = new QRadioButton(u"S-42"_s));
    auto* height = new QGroupBox(u"Interpretace vstupní výšky"_s);
    auto* heightLayout = new QVBoxLayout(height);
    heightLayout->addWidget(RadioButton1 = new QRadioButton(u"Nadmořská"_s));
    heightLayout->addWidget(RadioButton2 = new QRadioButton(u"Elipsoidická"_s));
    RadioGroup(this, {RadioButton3, RadioButton4});
    RadioGroup(this, {RadioButton1, RadioButton2});
    input->addWidget(system);
    input->addWidget(height);

    // ComboBox3Change stores the item index directly as OutputFormat, so the order of these items
    // must match the kFormat constants compared against in this file.
    ComboBox3 = new QComboBox;
    ComboBox3->addItems({u"standardní"_s, u"řádkový s oddělovači"_s, u"pouze S-JTSK v řádkovém formátu"_s,
                         u"řádkový pevné délky"_s, u"textový formát CSV"_s, u"pouze pro mapový výstup"_s,
                         u"GPS výměnný formát GPX"_s, u"G7t formát"_s, u"Microsoft Excel"_s});
    // Item index i is stored as OutputSeparatorKind i+1. EnableSeparatorControls enables the count
    // combo only for kind 2, which is the second item.
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({u"tabulátor"_s, u"mezery"_s, u"středník"_s});
    // Items are 1 to 10, and index i means OutputBlankCount i+1.
    ComboBox2 = new QComboBox;
    for (int n = 1; n <= 10; ++n)
        ComboBox2->addItem(QString::number(n));
    // Items are 20, 30, ... 100, and index i means PointNameMaxLength 20+10*i; for example, index
    // 3 means 50.
    ComboBox4 = new QComboBox;
    for (int n = 20; n <= 100; n += 10)
        ComboBox4->addItem(QString::number(n));
    Label3 = new QLabel(u"max. délka názvů bodů"_s);
    auto* format = new QGridLayout;
    format->addWidget(new QLabel(u"Formát výstupu"_s), 0, 0);
    format->addWidget(ComboBox3, 0, 1, 1, 3);
    format->addWidget(new QLabel(u"Oddělovač"_s), 1, 0);
    format->addWidget(ComboBox1, 1, 1);
    format->addWidget(ComboBox2, 1, 2);
    format->addWidget(Label3, 2, 0);
    format->addWidget(ComboBox4, 2, 1);
    CheckBox1 = new QCheckBox(u"Výškové údaje určovat ze SRTM"_s);

    PageControl981 = new TPageControl98;
    TTabSheet98* mapPage = AddPage(PageControl981, u"Mapové"_s, boxGrid(kMapBoxes, 4));
    AddPage(PageControl981, u"Rovinné"_s, boxGrid(kPlaneBoxes, 3));
    auto* geographic = new QVBoxLayout;
    auto* group5 = new QGroupBox(u"Systém"_s);
    group5->setLayout(boxGrid(kGeographicBoxes, 2));
    auto* group6 = new QGroupBox(u"Formát"_s);
    auto* group6Layout = new QHBoxLayout(group6);
    group6Layout->addWidget(RadioButton5 = new QRadioButton(u"Stupně/minuty/vteřiny"_s));
    group6Layout->addWidget(RadioButton6 = new QRadioButton(u"Dekadicky"_s));
    RadioGroup(this, {RadioButton5, RadioButton6});
    CheckBox6 = new TrsGraphicCheckBox;
    CheckBox6->SetCaption(u"elipsoidické výšky"_s);
    geographic->addWidget(group5);
    geographic->addWidget(group6);
    geographic->addWidget(CheckBox6);
    AddPage(PageControl981, u"Geografické"_s, geographic);
    auto* other = new QVBoxLayout;
    other->addLayout(boxGrid(kOtherBoxes, 2));
    auto* group7 = new QGroupBox(u"Geocentrické [XYZ] - elipsoid"_s);
    group7->setLayout(boxGrid(kGeocentricBoxes, 4));
    other->addWidget(group7);
    AddPage(PageControl981, u"Ostatní"_s, other);
    // Makes the map page the one shown, even though the other pages were added after it.
    PageControl981->SetActivePage(mapPage);
    PageControl981->setMinimumSize(680, 300);
    auto* values = new QGroupBox(u"Hodnoty zahrnuté do výstupu textových formátů"_s);
    auto* valuesLayout = new QVBoxLayout(values);
    valuesLayout->addWidget(PageControl981);
    auto* valueButtons = new QHBoxLayout;
    valueButtons->addWidget(Button4 = new QPushButton(u"Kompletní"_s));
    valueButtons->addWidget(Button5 = new QPushButton(u"Zrušit vše"_s));
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"⇅"_s);
    SpeedButton1->setToolTip(u"pořadí položek ve výstupu"_s);
    valueButtons->addWidget(SpeedButton1);
    valueButtons->addStretch();
    valuesLayout->addLayout(valueButtons);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2 = new QPushButton(u"Uložit parametry"_s));
    buttons->addWidget(Button3 = new QPushButton(u"Načíst parametry"_s));
    buttons->addStretch();
    buttons->addWidget(Button1 = new QPushButton(u"OK"_s));
    Button1->setDefault(true);

    auto* main = new QVBoxLayout(this);
    main->addLayout(input);
    main->addLayout(format);
    main->addWidget(CheckBox1);
    main->addWidget(values);
    main->addLayout(buttons);

    // These write conversionParams immediately. ShowParams selects the second system button only
    // for value 3 and the first button for any other value.
    OnRadioChosen(RadioButton3, this, [] { conversionParams.FileInputGeoSystem = 1; });
    OnRadioChosen(RadioButton4, this, [] { conversionParams.FileInputGeoSystem = 3; });
    OnRadioChosen(RadioButton1, this, [] { conversionParams.FileInputHeightIsBpv = true; });
    OnRadioChosen(RadioButton2, this, [] { conversionParams.FileInputHeightIsBpv = false; });
    // QComboBox::activated is emitted only for a user's choice, so the setCurrentIndex calls in
    // ShowParams do not trigger these handlers.
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    // The SRTM choice goes into settings rather than conversionParams, so it is saved and loaded
    // alongside the parameters but stored separately.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { settings.BatchHeightFromSrtm = CheckBox1->isChecked(); });
    connect(Button4, &QPushButton::clicked, this, [this] { SetAllOutputValueChecks(true); });
    connect(Button5, &QPushButton::clicked, this, [this] { SetAllOutputValueChecks(false); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // FormCreate: the compiled-in parameters; the SRTM choice only with the terrain grid.
    ShowParams();
    CheckBox1->setEnabled(environment.SrtmPresent);
}

// Together with the empty reject override, this ignores both the close box and Escape.
// Button1Click, through ReadChecks and the output-name update, is therefore what ends the dialog.
void TForm6::closeEvent(QCloseEvent* event) { event->ignore(); }

// Each combo index is the inverse of its change handler; for example, PointNameMaxLength 40 gives
// index (40-20)/10 = 2, and OutputSeparatorKind 3 gives index 2.
void TForm6::ShowParams()
{
    const ConversionParams& p = conversionParams;
    (p.FileInputGeoSystem == 3 ? RadioButton4 : RadioButton3)->setChecked(true);
    (p.FileInputHeightIsBpv ? RadioButton1 : RadioButton2)->setChecked(true);
    (p.DmsChosen ? RadioButton5 : RadioButton6)->setChecked(true);
    CheckBox6->SetChecked(p.EllipsoidalHeightsBox);
    CheckBox1->setChecked(settings.BatchHeightFromSrtm);
    ComboBox3->setCurrentIndex(p.OutputFormat);
    ComboBox1->setCurrentIndex(p.OutputSeparatorKind - 1);
    ComboBox2->setCurrentIndex(p.OutputBlankCount - 1);
    ComboBox4->setCurrentIndex((p.PointNameMaxLength - 20) / 10);
    for (int k = 1; k <= kValueCheckBoxCount; ++k)
        rsGraphicCheckBox[static_cast<std::size_t>(k)]->SetChecked(p.ValueCheckBoxes[static_cast<std::size_t>(k)]);
    // Runs last so the enabled state follows the format and separator that were just shown.
    EnableSeparatorControls();
}

// The separator combo is enabled only for the separated and S-JTSK line formats. The blank count
// is enabled only when those formats also use separator kind 2. The name-length combo and its
// label are enabled only for fixed-length output.
void TForm6::EnableSeparatorControls()
{
    const int format = conversionParams.OutputFormat;
    const bool separated = format == kFormatSeparated || format == kFormatJtskLine;
    ComboBox1->setEnabled(separated);
    ComboBox2->setEnabled(separated && conversionParams.OutputSeparatorKind == 2);
    ComboBox4->setEnabled(format == kFormatFixed);
    Label3->setEnabled(format == kFormatFixed);
}

// Choosing CSV forces the separator combo to its third item, giving OutputSeparatorKind 3. For any
// other format, the separator already shown is stored again unchanged. The enabled state is then
// recomputed for the new format.
void TForm6::ComboBox3Change()
{
    ConversionParams& p = conversionParams;
    p.OutputFormat = ComboBox3->currentIndex();
    if (p.OutputFormat == kFormatCsv)
        ComboBox1->setCurrentIndex(2);
    p.OutputSeparatorKind = ComboBox1->currentIndex() + 1;
    EnableSeparatorControls();
}

void TForm6::ComboBox1Change()
{
    conversionParams.OutputSeparatorKind = ComboBox1->currentIndex() + 1;
    EnableSeparatorControls();
}

// Index i means i+1 blanks.
void TForm6::ComboBox2Change() { conversionParams.OutputBlankCount = ComboBox2->currentIndex() + 1; }

// Index i means a maximum name length of 20+10*i.
void TForm6::ComboBox4Change() { conversionParams.PointNameMaxLength = 20 + 10 * ComboBox4->currentIndex(); }

// Changes only the controls, not conversionParams. The parameters follow on the next ReadChecks,
// which runs on OK, on save and on the order button.
void TForm6::SetAllOutputValueChecks(bool on)
{
    for (TrsGraphicCheckBox* box : rsGraphicCheckBox)
        box->SetChecked(on);
    CheckBox6->SetChecked(on);
}

// Copies the controls that have no handler of their own into conversionParams. These are the value
// boxes, the ellipsoidal-heights box and the angle-format choice.
void TForm6::ReadChecks()
{
    ConversionParams& p = conversionParams;
    for (int k = 1; k <= kValueCheckBoxCount; ++k)
        p.ValueCheckBoxes[static_cast<std::size_t>(k)] = rsGraphicCheckBox[static_cast<std::size_t>(k)]->Checked();
    p.EllipsoidalHeightsBox = CheckBox6->Checked();
    p.DmsChosen = RadioButton5->isChecked();
}

// The selection is read back and stored before the order window opens, so the order window sees
// the current boxes. exec blocks until the order window closes.
void TForm6::SpeedButton1Click()
{
    ReadChecks();
    StoreOutputValueSelection(conversionParams);
    orderWindow_.exec();
}

// A cancelled file choice changes nothing. The chosen name is given the .par extension, and
// writtenFiles reports that same .par name to the dialog.
void TForm6::Button2Click()
{
    ReadChecks();
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Výstupní soubor parametrů převodu";
    request.filter = "soubory parametrů převodu (*.par)|*.par";
    request.writtenFiles = [](const std::filesystem::path& name, int) {
        return std::vector<std::filesystem::path>{WithParExtension(name.string())};
    };
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    const std::string file = WithParExtension(chosen.string());
    std::string message;
    if (!SaveParFile(file, conversionParams, settings.BatchHeightFromSrtm,
                     "Soubor parametrů převodu " + QStringToCp1250(Name(file)) + " se nepodařilo uložit", message)) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message);
        return;
    }
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            "Soubor parametrů převodu " + QStringToCp1250(Name(file)) + " byl uložen");
}

// The load writes into conversionParams and into a local copy of the SRTM flag. The flag is stored
// in settings only after the load succeeds, and on failure only the error is shown.
void TForm6::Button3Click()
{
    platform::FileDialogRequest request;
    request.title = "Načtení souboru parametrů převodu";
    request.filter = "soubory parametrů převodu(*.par)|*.par";
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    const std::string file = chosen.string();
    // CSV status is taken before the load, so the output name is changed only when the loaded
    // format moves output to or from CSV.
    const bool wasCsv = conversionParams.OutputIsCsv;
    std::string message;
    bool srtm = settings.BatchHeightFromSrtm;
    if (!LoadParFile(file, conversionParams, srtm, message)) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message + " " + QStringToCp1250(Name(file)));
        return;
    }
    settings.BatchHeightFromSrtm = srtm;
    const bool isCsv = conversionParams.OutputFormat == kFormatCsv;
    std::string& output = batchRun.BatchOutputFile;
    if (!output.empty() && isCsv != wasCsv) {
        // A non-CSV format gets the extension for kFormatProtocol rather than its own.
        // OnOutputFileRenamed is called only when a name existed and was changed.
        output = ReplaceOutputExtension(output, isCsv ? kFormatCsv : kFormatProtocol);
        if (OnOutputFileRenamed)
            OnOutputFileRenamed();
    }
    // Updates every control from the loaded parameters after the output name is settled.
    ShowParams();
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            "Soubor parametrů " + QStringToCp1250(Name(file)) + " byl načten");
}

void TForm6::Button1Click()
{
    ReadChecks();
    ConfirmConversionParams(conversionParams);
    // Map-only output has no file; any other format gives the file its extension.
    std::string& output = batchRun.BatchOutputFile;
    // Example: with output "a.txt" and a CSV format, ReplaceOutputExtension gives the name for
    // kFormatCsv; with map-only output the name becomes empty.
    if (conversionParams.OutputFormat == kFormatMapOnly)
        output.clear();
    else if (!output.empty())
        output = ReplaceOutputExtension(output, conversionParams.OutputFormat);
    // The hook runs after the output name is final and before the dialog is accepted.
    if (OnConfirmed)
        OnConfirmed();
    accept();
}

} // namespace zx
