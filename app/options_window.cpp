/*
 * Builds the user options dialog as six tab pages of Qt and custom controls, wires their handlers,
 * and keeps all option logic outside the window. Nearly every handler does the same round trip:
 * ReadControls snapshots every control, including several enabled states, into an OptionsControls
 * record; a logic function such as ApplyOptionsControls, ClickHeightRadio or zx::ApplyHeightMode
 * changes that record; WriteControls puts it back. "OK" validates and applies the record before it
 * accepts, while save and load pass through buffer_ so that file bytes the record does not hold
 * survive. One date editor shows one of three epoch dates, picked by a radio group.
 */
#include "app/options_window.h"

#include "app/dialog_groups.h"
#include "app/page_tabs.h"
#include "core/epoch_date.h"
#include "core/file_choice.h"
#include "core/settings.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/czech_texts.h"
#include "platform/text_qt.h"
#include "sheets/sheet_state.h"
#include "widgets/gdi_line.h"
#include "widgets/page_control98.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/um_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// Description and pattern separated by "|"; both the save and the load request use it.
constexpr const char* kCfgFilter = "konfigurační soubory (*.cfg)|*.cfg";

// A null parent is enough here, because each box is later placed in a layout that a page or group
// owns, and that gives it a parent. The index given is only the starting choice; FormCreate's
// WriteControls replaces it.
QComboBox* Combo(QWidget* parent, const QStringList& items, int index)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setCurrentIndex(index);
    return box;
}

// Inclusive on both ends: Range(2, 9) gives "2" to "9", eight items, so index 5 there is "7". The
// list is empty when first > last.
QStringList Range(int first, int last)
{
    QStringList items;
    for (int k = first; k <= last; ++k)
        items << QString::number(k);
    return items;
}

TrsGraphicCheckBox* GraphicBox(QWidget* parent, const QString& caption)
{
    auto* box = new TrsGraphicCheckBox(parent);
    box->SetCaption(caption);
    // Among Qt's check boxes of this window: on the window's own background
    // (a row-wide white bar otherwise) and with the same tick.
    box->SetColor(ToTColor(QApplication::palette().color(QPalette::Window)));
    box->SetCheckStyle(csDefault);
    return box;
}

} // namespace

// The order is: pages, then widgets and layouts, then radio groups, then signal hookups, and
// FormCreate last, so it finds every control created and connected.
TForm53::TForm53(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Nastavení uživatelských voleb"_s);
    // Title bar without close, minimise or maximise buttons; with the empty reject() this leaves
    // "OK" as the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    PageControl981 = new TPageControl98(this);
    const QString captions[6] = {u"   Vstupní parametry   "_s, u"   Parametry převodů   "_s,
                                 u"   Výstupní parametry   "_s, u"   Mapy   "_s,
                                 u"   Tisk, uložení   "_s,      u"  Doplňkové  "_s};
    // Pages[] holds exactly six tabs, and the captions array must keep the same count. Each sheet
    // joins the page control through SetPageControl, not through a Qt parent.
    for (int k = 0; k < 6; ++k) {
        Pages[k] = new TTabSheet98;
        Pages[k]->SetCaption(captions[k]);
        Pages[k]->SetPageControl(PageControl981);
    }

    // Input parameters.
    RadioButton4 = new QRadioButton(u"Nadmořská BpV"_s);
    RadioButton5 = new QRadioButton(u"Elipsoidická"_s);
    RadioButton11 = new QRadioButton(u"EVRS 2007"_s);
    RadioButton12 = new QRadioButton(u"EVRS-NR"_s);
    CheckBox2 = new QCheckBox(u"Hel [WGS84] pro všechny systémy"_s);
    CheckBox6 = new QCheckBox(u"určit ze SRTM"_s);
    auto* heights = new QGridLayout;
    heights->addWidget(RadioButton4, 0, 0);
    heights->addWidget(RadioButton5, 1, 0);
    heights->addWidget(RadioButton11, 0, 1);
    heights->addWidget(RadioButton12, 1, 1);
    heights->addWidget(CheckBox2, 2, 0, 1, 2);
    heights->addWidget(CheckBox6, 3, 0, 1, 2);
    // Start index 1 is "Krasovskij/S-42". ReadControls stores only the index (KfmeDatumIndex), so
    // the order of these items matters.
    ComboBox5 = Combo(nullptr, {u"Bessel/S-JTSK"_s, u"Krasovskij/S-42"_s, u"WGS84/UTM"_s, u"GRS80/ETRS-89"_s}, 1);
    auto* grid = new QHBoxLayout;
    grid->addWidget(new QLabel(u"Elipsoid/systém"_s));
    grid->addWidget(ComboBox5);
    RadioButton6 = new QRadioButton(u"kombinovaný"_s);
    RadioButton7 = new QRadioButton(u"číselný"_s);
    auto* labels = new QHBoxLayout;
    labels->addWidget(RadioButton6);
    labels->addWidget(RadioButton7);
    RadioButton8 = new QRadioButton(u"Data - vstup"_s);
    RadioButton10 = new QRadioButton(u"Data - výstup"_s);
    RadioButton9 = new QRadioButton(u"Topo WGS"_s);
    // One editor serves three dates; ShowEpochDate fills it and DateEdit1AcceptDate stores edits
    // back to the date chosen by RadioButton8/10/9.
    DateEdit1 = new QDateEdit;
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    // Its calendar names months and days in Czech.
    DateEdit1->setLocale(platform::CzechLocale());
    auto* epochs = new QGridLayout;
    epochs->addWidget(RadioButton8, 0, 0);
    epochs->addWidget(RadioButton10, 1, 0);
    epochs->addWidget(RadioButton9, 2, 0);
    epochs->addWidget(DateEdit1, 1, 1);
    // A layout built with Pages[0] installs itself on that page and reparents every widget added
    // to it.
    auto* page1 = new QVBoxLayout(Pages[0]);
    page1->addWidget(Group(u"Vstupní výška"_s, heights));
    page1->addWidget(Group(u"Středoevropská mapovací síť"_s, grid));
    page1->addWidget(Group(u"Formát označení dělení"_s, labels));
    page1->addWidget(Group(u"Epocha dat / Topo map WGS"_s, epochs));

    // Conversion parameters.
    ComboBox4 = Combo(nullptr, {u"17° 40'"_s, u"17° 39' 59.7354\""_s}, 0);
    ComboBox4->setToolTip(u"hodnota Ferro pro výpočty v systému S-JTSK"_s);
    ComboBox10 = Combo(nullptr,
                       {u"transformační parametry"_s, u"korekční parametry - geografické"_s,
                        u"korekční parametry - rovinné"_s},
                       0);
    ComboBox9 = Combo(nullptr, {u"Spline"_s, u"Bikubická"_s, u"Bilineární"_s, u"Bikvadratická"_s}, 3);
    CheckBox3 = new QCheckBox(u"bez dotransformace souřadnic"_s);
    CheckBox4 = new QCheckBox(u"bez dotransformace výšky"_s);
    // The index is stored, not the text: index 2 is "3" km. Items are not evenly spaced (5, then
    // 10), so an index cannot be turned into kilometres by arithmetic.
    ComboBox7 = Combo(nullptr, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s}, 2);
    // Ten items from Range(1, 10) plus "15", "20", "50" make thirteen; index 2 is "3".
    ComboBox8 = Combo(nullptr, Range(1, 10) << u"15"_s << u"20"_s << u"50"_s, 2);
    SpinEdit1 = new QSpinBox;
    // Minimum 0 also serves as the value SpinEdit1Change puts back when the text is cleared.
    SpinEdit1->setRange(0, 20);
    auto* post = new QGridLayout;
    post->addWidget(CheckBox3, 0, 0, 1, 3);
    post->addWidget(CheckBox4, 1, 0, 1, 3);
    post->addWidget(new QLabel(u"JTSK/ETRS-89"_s), 2, 0);
    post->addWidget(ComboBox7, 2, 1);
    post->addWidget(new QLabel(u" [km]"_s), 2, 2);
    post->addWidget(new QLabel(u"Bpv/H"_s), 3, 0);
    post->addWidget(ComboBox8, 3, 1);
    post->addWidget(new QLabel(u" [km]"_s), 3, 2);
    post->addWidget(new QLabel(u"min. bodů"_s), 4, 0);
    post->addWidget(SpinEdit1, 4, 1);
    auto* page2 = new QVBoxLayout(Pages[1]);
    // Wraps one widget in a row layout, because Group takes a layout.
    auto single = [](QWidget* w) {
        auto* l = new QHBoxLayout;
        l->addWidget(w);
        return l;
    };
    page2->addWidget(Group(u"Greenwich - Ferro"_s, single(ComboBox4)));
    page2->addWidget(Group(u"Metoda transformace v systému S42"_s, single(ComboBox10)));
    page2->addWidget(Group(u"Metoda interpolace geoidu a delta XY"_s, single(ComboBox9)));
    page2->addWidget(Group(u"Dotransformace ETRS-89 <-> S-JTSK - max. vzdálenost referenčních bodů"_s, post));

    // Output parameters.
    ComboBox1 = Combo(nullptr, Range(2, 9), 5);
    ComboBox3 = Combo(nullptr, Range(0, 5), 3);
    auto* geoDecimals = new QHBoxLayout;
    geoDecimals->addWidget(new QLabel(u"počet desetinných míst"_s));
    geoDecimals->addWidget(ComboBox1);
    auto* planeDecimals = new QHBoxLayout;
    planeDecimals->addWidget(new QLabel(u"počet desetinných míst"_s));
    planeDecimals->addWidget(ComboBox3);
    auto* page3 = new QVBoxLayout(Pages[2]);
    page3->addWidget(Group(u"Dekadický výstup zem. šířky a délky"_s, geoDecimals));
    page3->addWidget(Group(u"Formát výstupu rovinných souřadnic"_s, planeDecimals));

    // Maps.
    rsGraphicCheckBox1 = GraphicBox(nullptr, u"Povolit přímou editaci názvu  ZM a TOPO"_s);
    rsGraphicCheckBox7 = GraphicBox(nullptr, u"Federální názvy map SMO - vstup"_s);
    rsGraphicCheckBox10 = GraphicBox(nullptr, u"Federální názvy map SMO - výstup"_s);
    rsGraphicCheckBox11 = GraphicBox(nullptr, u"Detekovat nestandardní názvy map SMO"_s);
    rsGraphicCheckBox3 = GraphicBox(nullptr, u"Zobrazovat grafickou nápovědu metody"_s);
    rsGraphicCheckBox5 = GraphicBox(nullptr, u"Indikace mapových listů ZM10 ve VVP"_s);
    // Hidden, but ReadControls and WriteControls still carry its state as MarkZm10SheetsInVvp.
    rsGraphicCheckBox5->setVisible(false);
    // Index 3 is "8" segments; the stored value is TopoSegmentsIndex, an index.
    ComboBox6 = Combo(nullptr, {u"2"_s, u"4"_s, u"6"_s, u"8"_s, u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"40"_s}, 3);
    CheckBox1 = new QCheckBox(u"kontrolovat limity"_s);
    umValidEdit1 = new TumValidEdit;
    umValidEdit2 = new TumValidEdit;
    umValidEdit3 = new TumValidEdit;
    umValidEdit4 = new TumValidEdit;
    // The minimum edits (Min Z, Min J) also accept "-"; the maximum edits accept digits only.
    umValidEdit1->ValidChars = umValidEdit3->ValidChars = u"-0123456789"_s;
    umValidEdit2->ValidChars = umValidEdit4->ValidChars = u"0123456789"_s;
    auto* limits = new QGridLayout;
    limits->addWidget(CheckBox1, 0, 0, 1, 4);
    limits->addWidget(new QLabel(u"Min Z"_s), 1, 0);
    limits->addWidget(umValidEdit1, 1, 1);
    limits->addWidget(new QLabel(u"Max Z"_s), 1, 2);
    limits->addWidget(umValidEdit2, 1, 3);
    limits->addWidget(new QLabel(u"Min J"_s), 2, 0);
    limits->addWidget(umValidEdit3, 2, 1);
    limits->addWidget(new QLabel(u"Max J"_s), 2, 2);
    limits->addWidget(umValidEdit4, 2, 3);
    // Index 3 is "2" seconds; "1.5" and "2.5" sit between whole values, so the index is not the
    // seconds.
    ComboBox2 = Combo(nullptr, {u"0"_s, u"1"_s, u"1.5"_s, u"2"_s, u"2.5"_s, u"3"_s}, 3);
    RadioButton1 = new QRadioButton(u"1 kolmice"_s);
    RadioButton2 = new QRadioButton(u"2 kolmice"_s);
    RadioButton3 = new QRadioButton(u"koso"_s);
    auto* segments = new QHBoxLayout;
    segments->addWidget(new QLabel(u"počet úseků"_s));
    segments->addWidget(ComboBox6);
    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(u"doba zobrazení [s]"_s));
    info->addWidget(ComboBox2);
    auto* method = new QHBoxLayout;
    method->addWidget(RadioButton1);
    method->addWidget(RadioButton2);
    method->addWidget(RadioButton3);
    auto* page4 = new QVBoxLayout(Pages[3]);
    // The cast to QWidget* gives the braced list one element type, so the range-for can walk it.
    for (QWidget* w : {static_cast<QWidget*>(rsGraphicCheckBox1), static_cast<QWidget*>(rsGraphicCheckBox7),
                       static_cast<QWidget*>(rsGraphicCheckBox10), static_cast<QWidget*>(rsGraphicCheckBox11),
                       static_cast<QWidget*>(rsGraphicCheckBox3), static_cast<QWidget*>(rsGraphicCheckBox5)})
        page4->addWidget(w);
    page4->addWidget(Group(u"Interpolace  topografických map"_s, segments));
    page4->addWidget(Group(u"Limity mapových Z/J souřadnic"_s, limits));
    page4->addWidget(Group(u"Informace o typu mapy ve výstupním poli"_s, info));
    page4->addWidget(Group(u"Metoda výstupní Z souřadnice"_s, method));

    // Printing and saving.
    rsGraphicCheckBox8 = GraphicBox(nullptr, u"tisknout záhlaví"_s);
    umEdit2 = new TumEdit;
    // Typed text is capped at kOptionsTextCapacity; ReadControls converts it to CP1250 for the
    // record.
    umEdit2->setMaxLength(static_cast<int>(kOptionsTextCapacity));
    rsGraphicCheckBox9 = GraphicBox(nullptr, u"tisk vstupních hodnot"_s);
    rsGraphicCheckBox6 = GraphicBox(nullptr, u"zadávat název"_s);
    umEdit1 = new TumEdit;
    umEdit1->setMaxLength(static_cast<int>(kOptionsTextCapacity));
    CheckBox5 = new QCheckBox(u"Neopakovat záhlaví při přidání dat do souborů"_s);
    auto* protocol = new QGridLayout;
    protocol->addWidget(rsGraphicCheckBox8, 0, 0, 1, 2);
    protocol->addWidget(new QLabel(u"text záhlaví"_s), 1, 0);
    protocol->addWidget(umEdit2, 1, 1);
    protocol->addWidget(rsGraphicCheckBox9, 2, 0, 1, 2);
    auto* name = new QGridLayout;
    name->addWidget(rsGraphicCheckBox6, 0, 0, 1, 2);
    name->addWidget(new QLabel(u"jednotný název"_s), 1, 0);
    name->addWidget(umEdit1, 1, 1);
    auto* page5 = new QVBoxLayout(Pages[4]);
    page5->addWidget(Group(u"Tištěný protokol"_s, protocol));
    page5->addWidget(Group(u"Název bodu pro nedávkové uložení a tisk"_s, name));
    page5->addWidget(CheckBox5);

    // Supplementary.
    rsGraphicCheckBox2 = GraphicBox(nullptr, u"Nulovat výstup po neúspěšném výpočtu"_s);
    rsGraphicCheckBox4 = GraphicBox(nullptr, u"Animovat bod v orientační mapě"_s);
    // Eleven zoom levels 8..18; index 4 is "12".
    ComboBox11 = Combo(nullptr, Range(8, 18), 4);
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(new QLabel(u"Zoom pro 3D nemapovou vizualizaci "_s));
    zoom->addWidget(ComboBox11);
    auto* page6 = new QVBoxLayout(Pages[5]);
    page6->addWidget(rsGraphicCheckBox2);
    page6->addWidget(rsGraphicCheckBox4);
    page6->addLayout(zoom);

    Button1 = new QPushButton(u"OK"_s);
    Button2 = new QPushButton(u"Uložit volby"_s);
    Button3 = new QPushButton(u"Načíst volby"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    // The stretch keeps save and load on the left and pushes "OK" to the right edge.
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl981);
    main->addLayout(buttons);

    // Radio groups sharing a page need groups of their own.
    RadioGroup(this, {RadioButton4, RadioButton5, RadioButton11, RadioButton12});
    RadioGroup(this, {RadioButton6, RadioButton7});
    RadioGroup(this, {RadioButton8, RadioButton10, RadioButton9});
    RadioGroup(this, {RadioButton1, RadioButton2, RadioButton3});

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Height and epoch radios go through OnRadioChosen, not QRadioButton signals; the number each
    // handler later passes to ClickHeightRadio matches HeightRadio's numbering.
    OnRadioChosen(RadioButton4, this, [this] { RadioButton4Click(); });
    OnRadioChosen(RadioButton5, this, [this] { RadioButton5Click(); });
    OnRadioChosen(RadioButton11, this, [this] { RadioButton11Click(); });
    OnRadioChosen(RadioButton12, this, [this] { RadioButton12Click(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    OnRadioChosen(RadioButton8, this, [this] { RadioButton8Click(); });
    OnRadioChosen(RadioButton10, this, [this] { RadioButton10Click(); });
    OnRadioChosen(RadioButton9, this, [this] { RadioButton9Click(); });
    // The date is split into day, month and year for the handler; ShowEpochDate blocks this signal
    // while it fills the editor.
    connect(DateEdit1, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { DateEdit1AcceptDate(date.day(), date.month(), date.year()); });
    // Both text change and end of editing run the same blank-text check, so an empty box does not
    // last.
    connect(SpinEdit1, &QSpinBox::textChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit1, &QSpinBox::editingFinished, this, [this] { SpinEdit1Exit(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // The custom check boxes report clicks through an OnClick member, not through a Qt signal.
    rsGraphicCheckBox8->OnClick = [this] { rsGraphicCheckBox8Click(); };
    rsGraphicCheckBox6->OnClick = [this] { rsGraphicCheckBox6Click(); };
    PageControl981->OnChange = [this] { PageControl981Change(); };

    FormCreate();
}

void TForm53::FormCreate()
{
    // A default record sets the starting state; then the input epoch is chosen and its date shown.
    // The SRTM box works only when SRTM data is present, and the post-correction controls only
    // when the ident data is present.
    WriteControls(OptionsControls{});
    RadioButton8->setChecked(true);
    ShowEpochDate();
    CheckBox6->setEnabled(environment.SrtmPresent);
    for (QWidget* w : {static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(CheckBox4),
                       static_cast<QWidget*>(ComboBox7), static_cast<QWidget*>(ComboBox8),
                       static_cast<QWidget*>(SpinEdit1)})
        w->setEnabled(environment.IdentBinPresent);
    // PageControl981Change is also called directly, so the first tab gets bold text without
    // depending on whether SetActivePage fires OnChange.
    PageControl981->SetActivePage(Pages[0]);
    PageControl981Change();
}

// Besides values, the snapshot records several enabled states, so a round trip through
// WriteControls keeps which controls are greyed out.
OptionsControls TForm53::ReadControls() const
{
    OptionsControls c;
    c.AllowSheetNameEdit = rsGraphicCheckBox1->Checked();
    c.ClearOutputOnFailure = rsGraphicCheckBox2->Checked();
    c.ShowMethodPicture = rsGraphicCheckBox3->Checked();
    c.AnimateOrientationPoint = rsGraphicCheckBox4->Checked();
    c.MarkZm10SheetsInVvp = rsGraphicCheckBox5->Checked();
    // Numbering 1..4 follows RadioButton4, 5, 11, 12; 0 means none is checked.
    c.HeightRadio = RadioButton4->isChecked()    ? 1
                    : RadioButton5->isChecked()  ? 2
                    : RadioButton11->isChecked() ? 3
                    : RadioButton12->isChecked() ? 4
                                                 : 0;
    // Read from RadioButton5 alone; WriteControls applies it to RadioButton5, 11 and 12 together.
    c.OtherHeightRadiosEnabled = RadioButton5->isEnabled();
    c.WgsHeightsForAll = CheckBox2->isChecked();
    c.WgsHeightsForAllEnabled = CheckBox2->isEnabled();
    c.HeightFromSrtm = CheckBox6->isChecked();
    c.HeightFromSrtmEnabled = CheckBox6->isEnabled();
    c.NoPostCorrCoords = CheckBox3->isChecked();
    c.NoPostCorrHeight = CheckBox4->isChecked();
    c.PostCorrCoordIndex = ComboBox7->currentIndex();
    c.PostCorrHeightIndex = ComboBox8->currentIndex();
    c.PostCorrMinPoints = SpinEdit1->value();
    c.FederalSmoNamesIn = rsGraphicCheckBox7->Checked();
    c.FederalSmoNamesOut = rsGraphicCheckBox10->Checked();
    c.DetectNonstandardSmoNames = rsGraphicCheckBox11->Checked();
    // True means RadioButton6 ("kombinovaný"); false means RadioButton7.
    c.KfmeCombinedLabels = RadioButton6->isChecked();
    c.GeoDecimalsIndex = ComboBox1->currentIndex();
    c.PlaneDecimalsIndex = ComboBox3->currentIndex();
    c.FerroIndex = ComboBox4->currentIndex();
    c.KfmeDatumIndex = ComboBox5->currentIndex();
    // Any state other than RadioButton1 or RadioButton2 reads as 3, so "koso" is also the result
    // when none is checked.
    c.MapCoordMethod = RadioButton1->isChecked() ? 1 : RadioButton2->isChecked() ? 2 : 3;
    c.SheetInfoIndex = ComboBox2->currentIndex();
    c.TopoSegmentsIndex = ComboBox6->currentIndex();
    c.GeoidInterpolationIndex = ComboBox9->currentIndex();
    c.S42MethodIndex = ComboBox10->currentIndex();
    c.Zoom3DIndex = ComboBox11->currentIndex();
    c.CheckMapLimits = CheckBox1->isChecked();
    c.LimitEditsEnabled = umValidEdit1->isEnabled();
    // Edit texts go into the record as CP1250 byte strings; WriteControls converts them back.
    c.MinZText = QStringToCp1250(umValidEdit1->text());
    c.MaxZText = QStringToCp1250(umValidEdit2->text());
    c.MinJText = QStringToCp1250(umValidEdit3->text());
    c.MaxJText = QStringToCp1250(umValidEdit4->text());
    c.PrintProtocolHeader = rsGraphicCheckBox8->Checked();
    c.ProtocolTitle = QStringToCp1250(umEdit2->text());
    c.ProtocolTitleEnabled = umEdit2->isEnabled();
    c.PrintInputValues = rsGraphicCheckBox9->Checked();
    c.AskPointName = rsGraphicCheckBox6->Checked();
    c.UniformPointName = QStringToCp1250(umEdit1->text());
    c.UniformPointNameEnabled = umEdit1->isEnabled();
    c.NoRepeatHeader = CheckBox5->isChecked();
    return c;
}

// The reverse of ReadControls: every field of the record lands in its control, and each enabled
// flag lands on the controls it covers.
void TForm53::WriteControls(const OptionsControls& c)
{
    rsGraphicCheckBox1->SetChecked(c.AllowSheetNameEdit);
    rsGraphicCheckBox2->SetChecked(c.ClearOutputOnFailure);
    rsGraphicCheckBox3->SetChecked(c.ShowMethodPicture);
    rsGraphicCheckBox4->SetChecked(c.AnimateOrientationPoint);
    rsGraphicCheckBox5->SetChecked(c.MarkZm10SheetsInVvp);
    QRadioButton* heights[4] = {RadioButton4, RadioButton5, RadioButton11, RadioButton12};
    // A HeightRadio outside 1..4, such as 0, leaves the height radios as they are.
    if (c.HeightRadio >= 1 && c.HeightRadio <= 4)
        heights[c.HeightRadio - 1]->setChecked(true);
    // k starts at 1, so RadioButton4 is never disabled here; only the other three follow
    // OtherHeightRadiosEnabled.
    for (int k = 1; k < 4; ++k)
        heights[k]->setEnabled(c.OtherHeightRadiosEnabled);
    CheckBox2->setChecked(c.WgsHeightsForAll);
    CheckBox2->setEnabled(c.WgsHeightsForAllEnabled);
    CheckBox6->setChecked(c.HeightFromSrtm);
    CheckBox6->setEnabled(c.HeightFromSrtmEnabled);
    CheckBox3->setChecked(c.NoPostCorrCoords);
    CheckBox4->setChecked(c.NoPostCorrHeight);
    ComboBox7->setCurrentIndex(c.PostCorrCoordIndex);
    ComboBox8->setCurrentIndex(c.PostCorrHeightIndex);
    SpinEdit1->setValue(c.PostCorrMinPoints);
    rsGraphicCheckBox7->SetChecked(c.FederalSmoNamesIn);
    rsGraphicCheckBox10->SetChecked(c.FederalSmoNamesOut);
    rsGraphicCheckBox11->SetChecked(c.DetectNonstandardSmoNames);
    (c.KfmeCombinedLabels ? RadioButton6 : RadioButton7)->setChecked(true);
    ComboBox1->setCurrentIndex(c.GeoDecimalsIndex);
    ComboBox3->setCurrentIndex(c.PlaneDecimalsIndex);
    ComboBox4->setCurrentIndex(c.FerroIndex);
    ComboBox5->setCurrentIndex(c.KfmeDatumIndex);
    (c.MapCoordMethod == 1 ? RadioButton1 : c.MapCoordMethod == 2 ? RadioButton2 : RadioButton3)->setChecked(true);
    ComboBox2->setCurrentIndex(c.SheetInfoIndex);
    ComboBox6->setCurrentIndex(c.TopoSegmentsIndex);
    ComboBox9->setCurrentIndex(c.GeoidInterpolationIndex);
    ComboBox10->setCurrentIndex(c.S42MethodIndex);
    ComboBox11->setCurrentIndex(c.Zoom3DIndex);
    CheckBox1->setChecked(c.CheckMapLimits);
    umValidEdit1->setText(Cp1250ToQString(c.MinZText));
    umValidEdit2->setText(Cp1250ToQString(c.MaxZText));
    umValidEdit3->setText(Cp1250ToQString(c.MinJText));
    umValidEdit4->setText(Cp1250ToQString(c.MaxJText));
    for (TumValidEdit* edit : {umValidEdit1, umValidEdit2, umValidEdit3, umValidEdit4})
        edit->setEnabled(c.LimitEditsEnabled);
    rsGraphicCheckBox8->SetChecked(c.PrintProtocolHeader);
    umEdit2->setText(Cp1250ToQString(c.ProtocolTitle));
    umEdit2->setEnabled(c.ProtocolTitleEnabled);
    rsGraphicCheckBox9->SetChecked(c.PrintInputValues);
    rsGraphicCheckBox6->SetChecked(c.AskPointName);
    umEdit1->setText(Cp1250ToQString(c.UniformPointName));
    umEdit1->setEnabled(c.UniformPointNameEnabled);
    CheckBox5->setChecked(c.NoRepeatHeader);
}

// Without a HeightContext hook a default-built MainHeightContext is used. The captions go out only
// when OnHeightLabels is set, but the changed controls are written back either way.
void TForm53::ApplyHeightMode(int t)
{
    OptionsControls c = ReadControls();
    const HeightModeLabels labels = zx::ApplyHeightMode(t, c, HeightContext ? HeightContext() : MainHeightContext{});
    WriteControls(c);
    if (OnHeightLabels)
        OnHeightLabels(labels);
}

void TForm53::ShowMessage(bool error, const std::string& text)
{
    platform::ShowOkMessage(error ? platform::MessageIcon::Critical : platform::MessageIcon::Info,
                            error ? "Chyba" : "Informace", text);
}

// When validation fails, the message is shown and the dialog stays open with its controls
// untouched. On success, the possibly adjusted record is written back, the height captions are
// redone with type 0, the SMO town table is reloaded only if its input flag changed, and the hook
// runs before the dialog closes.
void TForm53::Button1Click()
{
    OptionsControls c = ReadControls();
    OptionsApplyResult result;
    std::string message;
    if (!ApplyOptionsControls(c, result, message)) {
        ShowMessage(true, message);
        return;
    }
    WriteControls(c);
    ApplyHeightMode(0);
    if (result.FederalSmoNamesInChanged)
        sheetState.LoadTownTable(settings.FederalSmoNamesIn);
    if (OnOptionsApplied)
        OnOptionsApplied(result);
    accept();
}

// The file image is first built in a copy, and buffer_ is replaced only after a file has been
// chosen, so cancelling or failing to build leaves the buffer as it was.
void TForm53::Button2Click()
{
    std::string message;
    OptionsFileBuffer filled = buffer_;
    if (!OptionsControlsToBuffer(filled, ReadControls(), settings.ProgramVersion, message)) {
        ShowMessage(true, message);
        return;
    }
    platform::FileDialogRequest request{true, "Výstupní konfigurační soubor", kCfgFilter};
    // Reports the chosen path with the .cfg extension as the file that will be written.
    request.writtenFiles = [](const std::filesystem::path& chosen, int) { return std::vector{WithCfgExtension(chosen)}; };
    std::filesystem::path path;
    if (!ChooseFile(request, path))
        return;
    buffer_ = filled;
    const bool saved = SaveOptionsFile(path, buffer_, message);
    // The message from SaveOptionsFile is shown either way, with the error icon only when saving
    // failed.
    ShowMessage(!saved, message);
}

void TForm53::Button3Click()
{
    std::filesystem::path path;
    // Cancelling the file choice changes nothing. The controls are rewritten only if the load
    // succeeds, and the loader's message is shown in both cases.
    if (!ChooseFile({false, "Načtení konfiguračního souboru", kCfgFilter}, path))
        return;
    OptionsControls c = ReadControls();
    std::string message;
    const bool loaded = LoadOptionsIntoControls(path, buffer_, c, environment.SrtmPresent, message);
    if (loaded)
        WriteControls(c);
    ShowMessage(!loaded, message);
}

void TForm53::RadioButton4Click()
{
    OptionsControls c = ReadControls();
    ClickHeightRadio(c, 1);
    WriteControls(c);
}

void TForm53::RadioButton5Click()
{
    OptionsControls c = ReadControls();
    ClickHeightRadio(c, 2);
    WriteControls(c);
}

void TForm53::RadioButton11Click()
{
    OptionsControls c = ReadControls();
    ClickHeightRadio(c, 3);
    WriteControls(c);
}

void TForm53::RadioButton12Click()
{
    OptionsControls c = ReadControls();
    ClickHeightRadio(c, 4);
    WriteControls(c);
}

void TForm53::CheckBox6Click()
{
    OptionsControls c = ReadControls();
    // The box has already changed its state; the click follows the setting.
    c.HeightFromSrtm = settings.HeightFromSrtm;
    ClickHeightFromSrtm(c);
    WriteControls(c);
}

// The input date is the default; RadioButton10 and RadioButton9 choose the output and Topo WGS
// dates. The tooltip always follows the choice, but an invalid stored date leaves the editor
// showing its previous date.
void TForm53::ShowEpochDate()
{
    const Settings& s = settings;
    int day = s.InputEpochDay, month = s.InputEpochMonth, year = s.InputEpochYear;
    QString title = u"Datum sběru vstupních dat"_s;
    if (RadioButton10->isChecked()) {
        day = s.OutputEpochDay, month = s.OutputEpochMonth, year = s.OutputEpochYear;
        title = u"Datum (epocha) výstupních dat"_s;
    } else if (RadioButton9->isChecked()) {
        day = s.TopoWgsEpochDay, month = s.TopoWgsEpochMonth, year = s.TopoWgsEpochYear;
        title = u"Aktuální datum map Topo WGS"_s;
    }
    DateEdit1->setToolTip(title);
    // Without the blocker, setDate would fire dateChanged and write the shown date straight back
    // through SetEpochDate.
    const QSignalBlocker block(DateEdit1);
    if (IsValidEpochDate(day, month, year))
        DateEdit1->setDate(QDate(year, month, day));
}

void TForm53::RadioButton8Click() { ShowEpochDate(); }
void TForm53::RadioButton10Click() { ShowEpochDate(); }
void TForm53::RadioButton9Click() { ShowEpochDate(); }

// RadioButton8 means Input and RadioButton9 means TopoWgs; any other state, RadioButton10
// included, stores to Output.
void TForm53::DateEdit1AcceptDate(int day, int month, int year)
{
    const EpochKind kind = RadioButton8->isChecked()  ? EpochKind::Input
                           : RadioButton9->isChecked() ? EpochKind::TopoWgs
                                                       : EpochKind::Output;
    SetEpochDate(kind, day, month, year);
}

// A cleared box has empty cleanText, and the value goes back to the minimum, 0.
void TForm53::SpinEdit1Change()
{
    if (SpinEdit1->cleanText().isEmpty())
        SpinEdit1->setValue(SpinEdit1->minimum());
}

void TForm53::SpinEdit1Exit() { SpinEdit1Change(); }

// The four limit edits are enabled exactly when limit checking is ticked.
void TForm53::CheckBox1Click()
{
    for (TumValidEdit* edit : {umValidEdit1, umValidEdit2, umValidEdit3, umValidEdit4})
        edit->setEnabled(CheckBox1->isChecked());
}

// The header text can be edited only while header printing is on.
void TForm53::rsGraphicCheckBox8Click() { umEdit2->setEnabled(rsGraphicCheckBox8->Checked()); }

// The uniform name edit works the other way round: enabled only while asking for a name is off.
void TForm53::rsGraphicCheckBox6Click() { umEdit1->setEnabled(!rsGraphicCheckBox6->Checked()); }

void TForm53::PageControl981Change()
{
    BoldActiveTab(*PageControl981);
}

} // namespace zx
