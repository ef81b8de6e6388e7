// Construction of the main window's controls and their layout.
#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/result_texts.h"
#include "sheets/ui/kfme_input_page.h"
#include "sheets/ui/series_popup.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zx {
namespace {

QFont FixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    return font;
}

QLineEdit* Output()
{
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setFont(FixedFont());
    edit->setMinimumWidth(120);
    return edit;
}

TFloatEdit* Float(const char16_t* hint = nullptr)
{
    auto* edit = new TFloatEdit;
    if (hint)
        edit->setToolTip(Q(hint));
    edit->setMinimumWidth(110);
    return edit;
}

QLabel* Caption(const char16_t* text) { return new QLabel(Q(text)); }

TTabSheet98* Page(TPageControl98* control, const char16_t* caption, QLayout* layout)
{
    auto* page = new TTabSheet98;
    page->SetCaption(Q(caption));
    // A smaller tab font lets every tab of a page control fit its column.
    QFont font = page->TabFont();
    font.setPointSize(8);
    page->SetTabFont(font);
    page->setLayout(layout);
    page->SetPageControl(control);
    return page;
}

// A row of caption and field in a grid.
void Row(QGridLayout* grid, int row, QWidget* caption, QWidget* field, QWidget* extra = nullptr)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    if (extra)
        grid->addWidget(extra, row, 2);
}

QListWidget* ListBox(int minimumHeight)
{
    auto* list = new QListWidget;
    list->setFont(FixedFont());
    list->setMinimumHeight(minimumHeight);
    return list;
}

} // namespace

QToolButton* TForm1::SpeedButton(int number) const
{
    return number > 0 && number < static_cast<int>(speedButtons_.size()) ? speedButtons_[static_cast<std::size_t>(number)]
                                                                          : nullptr;
}

void TForm1::BuildToolbar(QWidget* parent, QBoxLayout* layout)
{
    struct ToolDef {
        int number;
        const char16_t* caption;
        const char16_t* hint;
    };
    // Captions are short words for the pictures of the buttons.
    static const ToolDef kTools[] = {
        {1, u"Volby", u"Nastavení uživatelských voleb"},
        {2, u"Orient.", u"Zobrazit bod v orientační mapě"},
        {9, u"Tisk", u"Tisk protokolu převodu"},
        {13, u"Mapa", u"Zobrazit bod v mapě"},
        {28, u"Katastr", u"Informace o KÚ a parcele/Nahlížení do katastru nemovitostí"},
        {40, u"Území", u"informace o územní příslušnosti"},
        {36, u"Příroda", u"Informace o přírodních podmínkách"},
        {35, u"Výška", u"Určení nadmořské výšky"},
        {39, u"3D", u"3D vizualizace v nemapovém režimu"},
        {41, u"Horizont", u"Horizont"},
        {14, u"Přepočet", u"Přepočtené souřadnice"},
        {20, u"ZABAGED", u"segment ZABAGED"},
        {21, u"Lok. par.", u"Výpočet lokálních transformačních parametrů"},
        {25, u"Lok. par.", u"Výpočet lokálních transformačních parametrů"},
        {22, u"Nast. LP", u"Nastavení lokálních transformačních parametrů"},
        {33, u"Editor IB", u"Editor identických bodů"},
        {32, u"Uživ. body", u"Prostorová definice uživatelských bodů"},
        {34, u"WMS", u"Nastavení dat WMS"},
        {26, u"Parametry", u"přepnout do obrazovky parametrů"},
        {27, u"Mapa", u"přepnout do mapové obrazovky"},
        {23, u"Vzdálenost", u"Vzdálenost bodů určených souřadnicemi"},
        {8, u"G7ToWin", u"Spustit program G7ToWin"},
        {37, u"Video", u"Videoprůvodci"},
        {5, u"Kontakt", u"Kontaktní e-mail"},
        {3, u"Ukončit program", u""},
    };
    // Two rows, so that the window fits a 1280-pixel screen.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    QHBoxLayout* row = nullptr;
    int count = 0;
    for (const ToolDef& def : kTools) {
        if (count++ % 13 == 0) {
            if (row)
                row->addStretch();
            row = new QHBoxLayout;
            rows->addLayout(row);
        }
        auto* button = new QToolButton(parent);
        button->setText(Q(def.caption));
        button->setToolTip(Q(def.hint));
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(def.number));
        button->setAutoRaise(true);
        speedButtons_[static_cast<std::size_t>(def.number)] = button;
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(rows);
    SpeedButton(25)->setVisible(false);
    connect(SpeedButton(1), &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton(2), &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton(3), &QToolButton::clicked, this, [this] { close(); });
    connect(SpeedButton(5), &QToolButton::clicked, this, [this] { Tools.ShowContact(); });
    connect(SpeedButton(8), &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(SpeedButton(9), &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton(13), &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    connect(SpeedButton(14), &QToolButton::clicked, this, [this] { Tools.ShowRecomputedCoordinates(); });
    connect(SpeedButton(20), &QToolButton::clicked, this, [this] { Tools.ShowZabagedSegment(); });
    connect(SpeedButton(21), &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
    connect(SpeedButton(25), &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
    connect(SpeedButton(22), &QToolButton::clicked, this, [this] { Tools.ShowLocalParamSettings(); });
    connect(SpeedButton(23), &QToolButton::clicked, this, [this] { Tools.ShowDistance(); });
    connect(SpeedButton(26), &QToolButton::clicked, this, [this] { Tools.SwitchToParamWindow(); });
    connect(SpeedButton(27), &QToolButton::clicked, this, [this] { Tools.SwitchToMapView(); });
    connect(SpeedButton(28), &QToolButton::clicked, this, [this] { SpeedButton28Click(); });
    connect(SpeedButton(32), &QToolButton::clicked, this, [this] { SpeedButton32Click(); });
    connect(SpeedButton(33), &QToolButton::clicked, this, [this] { Tools.ShowIdentEditor(); });
    connect(SpeedButton(34), &QToolButton::clicked, this, [this] { Tools.ShowWmsSettings(); });
    connect(SpeedButton(35), &QToolButton::clicked, this, [this] { SpeedButton35Click(); });
    connect(SpeedButton(36), &QToolButton::clicked, this, [this] { SpeedButton36Click(); });
    connect(SpeedButton(37), &QToolButton::clicked, this, [this] { Tools.ShowVideoGuides(); });
    connect(SpeedButton(39), &QToolButton::clicked, this, [this] { SpeedButton39Click(); });
    connect(SpeedButton(40), &QToolButton::clicked, this, [this] { SpeedButton40Click(); });
    connect(SpeedButton(41), &QToolButton::clicked, this, [this] { SpeedButton41Click(); });
}

QFrame* TForm1::BuildMapPanel()
{
    auto* panel = new QFrame;
    auto* layout = new QVBoxLayout(panel);
    PageControl981 = new TPageControl98;
    PageControl981->setMinimumHeight(130);
    // The designation pages; their controls come with the sheet code's pages.
    TabSheet981 = Page(PageControl981, u"ZM", new QGridLayout);
    TabSheet982 = Page(PageControl981, u"TOPO (S-42)", new QGridLayout);
    TabSheet9823 = Page(PageControl981, u"TOPO (WGS)", new QGridLayout);
    TabSheet983 = Page(PageControl981, u"SMO/KM-JTSK", new QGridLayout);
    TabSheet984 = Page(PageControl981, u"1:2880", new QGridLayout);
    TabSheet9812 = Page(PageControl981, u"TL", new QGridLayout);
    TabSheet981->Hint = Q(u"základní mapy");
    TabSheet982->Hint = Q(u"vojenské topografické mapy v systému S-42");
    TabSheet9823->Hint = Q(u"vojenské topografické mapy v systému WGS 84/UTM");
    TabSheet983->Hint = Q(u"SMO, základní mapy velkých měřítek");
    TabSheet984->Hint = Q(u"katastrální mapy 1:2880/1440/720");
    TabSheet9812->Hint = Q(u"triangulační listy");
    CheckBox3 = new QCheckBox(Q(u"redukované km souřadnice"));
    static_cast<QGridLayout*>(TabSheet982->layout())->addWidget(CheckBox3, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* system = new QGroupBox(Q(u"Systém"));
    auto* systemLayout = new QHBoxLayout(system);
    RadioButton13 = new QRadioButton(Q(u"Gusterberg"));
    RadioButton14 = new QRadioButton(Q(u"Svatý Štěpán"));
    RadioButton13->setChecked(true);
    systemLayout->addWidget(RadioButton13);
    systemLayout->addWidget(RadioButton14);
    static_cast<QGridLayout*>(TabSheet984->layout())->addWidget(system, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(PageControl981);

    auto* grid = new QGridLayout;
    Edit1 = new QLineEdit;
    Edit1->setReadOnly(true);
    Edit1->setToolTip(Q(u"OZNAČENÍ MAPY"));
    Row(grid, 0, Caption(u"OZNAČENÍ MAPY"), Edit1);
    umValidEdit1 = new TumValidEdit;
    umValidEdit2 = new TumValidEdit;
    for (TumValidEdit* edit : {umValidEdit1, umValidEdit2})
        edit->ValidChars = QStringLiteral("0123456789.-");
    umValidEdit1->setToolTip(Q(u"údaj z horizontálního rámu"));
    umValidEdit2->setToolTip(Q(u"údaj z vertikálního rámu"));
    LabelReadingZ = Caption(u"Z  [mm]");
    LabelReadingJ = Caption(u"J  [mm]");
    Row(grid, 1, LabelReadingZ, umValidEdit1);
    Row(grid, 2, LabelReadingJ, umValidEdit2);
    Label29 = Caption(u"Nadm.výška [m]");
    FloatEdit6 = Float(u"nadmořská výška");
    FloatEdit6->setText(QStringLiteral("450"));
    Row(grid, 3, Label29, FloatEdit6);
    auto* method = new QHBoxLayout;
    RadioButton10 = new QRadioButton(QStringLiteral("1K"));
    RadioButton11 = new QRadioButton(QStringLiteral("2K"));
    RadioButton12 = new QRadioButton(QStringLiteral("Koso"));
    RadioButton10->setToolTip(Q(u"metoda 1 kolmice|1"));
    RadioButton11->setToolTip(Q(u"metoda 2 kolmic|2"));
    RadioButton12->setToolTip(Q(u"metoda kosodélníku|3"));
    RadioButton11->setChecked(true);
    for (QRadioButton* b : {RadioButton10, RadioButton11, RadioButton12}) {
        method->addWidget(b);
    }
    grid->addLayout(method, 4, 0, 1, 2);
    Button4 = new QPushButton(Q(u"VÝPOČET"));
    grid->addWidget(Button4, 5, 0, 1, 2);
    layout->addLayout(grid);

    Panel5 = new QFrame;
    Panel5->setFrameShape(QFrame::Box);
    auto* pictures = new QHBoxLayout(Panel5);
    const char16_t* names[] = {u"1 kolmice", u"2 kolmice", u"kosodélník"};
    for (std::size_t k = 0; k < 3; ++k) {
        MethodImages[k] = new QLabel(Q(names[k]));
        pictures->addWidget(MethodImages[k]);
    }
    Panel5->setVisible(false);
    layout->addWidget(Panel5);
    layout->addStretch();
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    return panel;
}

QFrame* TForm1::BuildPlanePanel()
{
    auto* panel = new QFrame;
    auto* layout = new QVBoxLayout(panel);
    PageControl982 = new TPageControl98;
    PageControl982->setMinimumHeight(190);

    auto* jtsk = new QGridLayout;
    Label14 = Caption(u"Y-JTSK [m]");
    Label15 = Caption(u"X-JTSK [m]");
    FloatEdit8 = Float(u"hodnota v intervalu 400000 - 950000\n(5400000 - 5950000 pro S-JTSK/05)\n"
                       u"pro kartézský systém je hodnota záporná");
    FloatEdit9 = Float(u"hodnota v intervalu 900000 - 1300000\n(5900000 - 6300000 pro S-JTSK/05)\n"
                       u"pro kartézský systém je hodnota záporná");
    Row(jtsk, 0, Label14, FloatEdit8);
    Row(jtsk, 1, Label15, FloatEdit9);
    CheckBox12 = new QCheckBox(Q(u"kartézský systém"));
    jtsk->addWidget(CheckBox12, 2, 1);
    jtsk->setRowStretch(3, 1);
    TabSheetJtsk = Page(PageControl982, u"S-JTSK", jtsk);

    auto* s42 = new QGridLayout;
    FloatEdit2 = Float(u"hodnota v intervalech 3275000 - 3800000 (3.pás) a 4278305 - 4360000 (4.pás)");
    FloatEdit1 = Float(u"hodnota v intervalu 5380000 - 5659000");
    Row(s42, 0, Caption(u"S42 - Y [m]"), FloatEdit2);
    Row(s42, 1, Caption(u"S42 - X [m]"), FloatEdit1);
    s42->setRowStretch(2, 1);
    TabSheetS42 = Page(PageControl982, u"S-42", s42);

    auto* utm = new QGridLayout;
    FloatEdit4 = Float(u"hodnota v intervalu 290000 - 790000 (Z33)");
    FloatEdit7 = Float(u"hodnota v intervalu 5370000 - 5670000");
    ComboBox20 = new QComboBox;
    ComboBox20->addItems({QStringLiteral("33U"), QStringLiteral("34U")});
    Row(utm, 0, Caption(u"Yutm-East [m]"), FloatEdit4);
    Row(utm, 1, Caption(u"Xutm-North [m]"), FloatEdit7);
    Row(utm, 2, Caption(u"UTM zóna"), ComboBox20);
    utm->setRowStretch(3, 1);
    TabSheetUtm = Page(PageControl982, u"UTM/WGS84", utm);

    auto* etrs = new QGridLayout;
    auto* etrsSystem = new QGroupBox(Q(u"Systém"));
    auto* etrsSystemLayout = new QHBoxLayout(etrsSystem);
    RadioButton55 = new QRadioButton(QStringLiteral("LAEA"));
    RadioButton56 = new QRadioButton(QStringLiteral("LCC"));
    RadioButton57 = new QRadioButton(QStringLiteral("TMzn"));
    RadioButton55->setChecked(true);
    for (QRadioButton* b : {RadioButton55, RadioButton56, RadioButton57})
        etrsSystemLayout->addWidget(b);
    etrs->addWidget(etrsSystem, 0, 0, 1, 3);
    LabelEtrsUpper = Caption(u"Y-North [m]");
    LabelEtrsLower = Caption(u"X-East [m]");
    FloatEdit27 = Float(u"hodnota v intervalu 2800000 - 3120000");
    FloatEdit28 = Float(u"hodnota v intervalu 4450000 - 4950000");
    Row(etrs, 1, LabelEtrsUpper, FloatEdit27);
    Row(etrs, 2, LabelEtrsLower, FloatEdit28);
    Label87 = Caption(u"UTM zóna");
    ComboBox29 = new QComboBox;
    ComboBox29->addItems({QStringLiteral("33U"), QStringLiteral("34U")});
    Row(etrs, 3, Label87, ComboBox29);
    Label87->setVisible(false);
    ComboBox29->setVisible(false);
    etrs->setRowStretch(4, 1);
    TabSheetEtrs = Page(PageControl982, u"ETRS", etrs);

    auto* xyz = new QGridLayout;
    FloatEdit20 = Float();
    FloatEdit21 = Float();
    FloatEdit22 = Float();
    Row(xyz, 0, Caption(u"Xh [m]"), FloatEdit20);
    Row(xyz, 1, Caption(u"Yh [m]"), FloatEdit21);
    Row(xyz, 2, Caption(u"Zh [m]"), FloatEdit22);
    auto* ellipsoids = new QHBoxLayout;
    RadioButton43 = new QRadioButton(QStringLiteral("Bessel"));
    RadioButton44 = new QRadioButton(QStringLiteral("Krasovskij"));
    RadioButton45 = new QRadioButton(QStringLiteral("WGS84"));
    RadioButton46 = new QRadioButton(QStringLiteral("GRS80"));
    RadioButton43->setChecked(true);
    for (QRadioButton* b : {RadioButton43, RadioButton44, RadioButton45, RadioButton46})
        ellipsoids->addWidget(b);
    xyz->addLayout(ellipsoids, 3, 0, 1, 3);
    xyz->setRowStretch(4, 1);
    TabSheetXyz = Page(PageControl982, u" Geocentrické [XYZ] ", xyz);

    auto* kfme = new QGridLayout;
    KfmePage = new TKfmeInputPage;
    Edit33 = KfmePage->Edit33;
    kfme->addWidget(KfmePage, 0, 0);
    kfme->setRowStretch(1, 1);
    TabSheetKfme = Page(PageControl982, u"Mapovací  síť", kfme);

    auto* mgrs = new QGridLayout;
    Edit47 = new QLineEdit;
    Row(mgrs, 0, Caption(u"MGRS"), Edit47);
    mgrs->setRowStretch(1, 1);
    TabSheetMgrs = Page(PageControl982, u"MGRS", mgrs);

    auto* georef = new QGridLayout;
    Edit49 = new QLineEdit;
    Row(georef, 0, Caption(u"GEOREF"), Edit49);
    georef->setRowStretch(1, 1);
    TabSheetGeoref = Page(PageControl982, u"GEOREF", georef);
    layout->addWidget(PageControl982);

    auto* bottom = new QGridLayout;
    Label12 = Caption(u"Nadm.výška [m]");
    FloatEdit13 = Float(u"nadmořská výška");
    FloatEdit13->setText(QStringLiteral("450"));
    Row(bottom, 0, Label12, FloatEdit13);
    Button1 = new QPushButton(Q(u"VÝPOČET"));
    bottom->addWidget(Button1, 1, 0, 1, 2);
    layout->addLayout(bottom);
    layout->addStretch();

    PageControl982->OnChange = [this] { PageControl982Change(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(RadioButton55, &QRadioButton::clicked, this, [this] { EtrsSystemClick(1); });
    connect(RadioButton56, &QRadioButton::clicked, this, [this] { EtrsSystemClick(2); });
    connect(RadioButton57, &QRadioButton::clicked, this, [this] { EtrsSystemClick(3); });
    connect(ComboBox20, &QComboBox::currentIndexChanged, this, [this] { ComboBox20Change(); });
    connect(ComboBox29, &QComboBox::currentIndexChanged, this, [this] { ComboBox29Change(); });
    FloatEdit8->OnChange = [this] { FloatEdit8Change(); };
    FloatEdit9->OnChange = [this] { FloatEdit9Change(); };
    connect(CheckBox12, &QCheckBox::clicked, this, [this] { CheckBox12Click(); });
    return panel;
}

QFrame* TForm1::BuildGeographicPanel()
{
    auto* panel = new QFrame;
    auto* layout = new QVBoxLayout(panel);
    auto* notation = new QHBoxLayout;
    RadioButton33 = new QRadioButton(Q(u"Stupně/minuty/vteřiny"));
    RadioButton51 = new QRadioButton(Q(u"Stupně/minuty"));
    RadioButton32 = new QRadioButton(Q(u"Stupně - dekadicky"));
    RadioButton33->setChecked(true);
    for (QRadioButton* b : {RadioButton33, RadioButton51, RadioButton32})
        notation->addWidget(b);
    layout->addLayout(notation);

    auto* grid = new QGridLayout;
    const char16_t* latHint = u"hodnoty pro rozsah 48°30' - 51°12'";
    const char16_t* lonHint = u"hodnoty pro rozsah 12° - 19°";
    FloatEdit3 = Float(latHint);
    FloatEdit5 = Float(latHint);
    FloatEdit12 = Float(latHint);
    FloatEdit14 = Float(lonHint);
    FloatEdit15 = Float(lonHint);
    FloatEdit16 = Float(lonHint);
    FloatEdit23 = Float(latHint);
    FloatEdit24 = Float(latHint);
    FloatEdit25 = Float(lonHint);
    FloatEdit26 = Float(lonHint);
    FloatEdit18 = Float(u"hodnota v rozsahu 48.5° - 51.2°");
    FloatEdit19 = Float(u"hodnota v rozsahu 12° - 19°");
    grid->addWidget(Caption(u"Šířka:"), 0, 0);
    grid->addWidget(Caption(u"Délka:"), 1, 0);
    int column = 1;
    for (TFloatEdit* e : {FloatEdit3, FloatEdit5, FloatEdit12, FloatEdit23, FloatEdit24, FloatEdit18}) {
        e->setMinimumWidth(60);
        grid->addWidget(e, 0, column++);
    }
    column = 1;
    for (TFloatEdit* e : {FloatEdit14, FloatEdit15, FloatEdit16, FloatEdit25, FloatEdit26, FloatEdit19}) {
        e->setMinimumWidth(60);
        grid->addWidget(e, 1, column++);
    }
    Label82 = new QLabel;
    Label83 = new QLabel;
    grid->addWidget(Label82, 0, column);
    grid->addWidget(Label83, 1, column);
    Label82->setVisible(false);
    Label83->setVisible(false);
    for (TFloatEdit* e : {FloatEdit23, FloatEdit24, FloatEdit25, FloatEdit26, FloatEdit18, FloatEdit19})
        e->setVisible(false);
    layout->addLayout(grid);

    auto* datum = new QGroupBox(Q(u"Systém/elipsoid"));
    auto* datumLayout = new QGridLayout(datum);
    RadioButton28 = new QRadioButton(QStringLiteral("WGS84"));
    RadioButton29 = new QRadioButton(QStringLiteral("S-JTSK/Bessel"));
    RadioButton30 = new QRadioButton(QStringLiteral("S-42/Krasovskij"));
    RadioButton31 = new QRadioButton(QStringLiteral("ETRS-89/GRS80"));
    RadioButton28->setChecked(true);
    datumLayout->addWidget(RadioButton28, 0, 0);
    datumLayout->addWidget(RadioButton29, 0, 1);
    datumLayout->addWidget(RadioButton30, 1, 0);
    datumLayout->addWidget(RadioButton31, 1, 1);
    layout->addWidget(datum);

    auto* bottom = new QGridLayout;
    Label19 = Caption(u"Nadm.výška [m]");
    FloatEdit17 = Float(u"nadmořská výška");
    FloatEdit17->setText(QStringLiteral("450"));
    Row(bottom, 0, Label19, FloatEdit17);
    Button2 = new QPushButton(Q(u"VÝPOČET"));
    bottom->addWidget(Button2, 1, 0, 1, 2);
    layout->addLayout(bottom);
    layout->addStretch();

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(RadioButton33, &QRadioButton::clicked, this, [this] { GeoNotationClick(1); });
    connect(RadioButton51, &QRadioButton::clicked, this, [this] { GeoNotationClick(2); });
    connect(RadioButton32, &QRadioButton::clicked, this, [this] { GeoNotationClick(3); });
    for (QRadioButton* b : {RadioButton28, RadioButton29, RadioButton30, RadioButton31})
        connect(b, &QRadioButton::clicked, this, [this] { GeoDatumClick(); });
    return panel;
}

QFrame* TForm1::BuildBatchPanel()
{
    auto* panel = new QFrame;
    auto* layout = new QGridLayout(panel);
    struct BatchButton {
        int number;
        const char16_t* caption;
        const char16_t* hint;
    };
    static const BatchButton kButtons[] = {
        {6, u"Vstup", u""},
        {7, u"Výstup", u""},
        {15, u"Formát", u""},
        {16, u"Parametry", u""},
        {17, u"Položky", u""},
        {38, u"Hodnoty", u""},
        {24, u"Mapa", u"zobrazit body v reálné mapě"},
        {29, u"Ident. body", u"výběr relevantních identických bodů"},
        {30, u"SHAPE", u"nastavení složky pro uložení SHAPE souborů"},
        {31, u"Analýza", u"prostorová analýza vypočtených bodů"},
    };
    int index = 0;
    for (const BatchButton& def : kButtons) {
        auto* button = new QToolButton;
        button->setText(Q(def.caption));
        button->setToolTip(Q(def.hint));
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(def.number));
        speedButtons_[static_cast<std::size_t>(def.number)] = button;
        layout->addWidget(button, index / 4, index % 4);
        ++index;
    }
    Button5 = new QPushButton(Q(u"VÝPOČET"));
    layout->addWidget(Button5, 3, 0, 1, 4);
    layout->setRowStretch(4, 1);
    connect(SpeedButton(24), &QToolButton::clicked, this, [this] { Tools.ShowBatchPointsMap(); });
    connect(SpeedButton(29), &QToolButton::clicked, this, [this] { Tools.SelectRelevantIdentPoints(); });
    connect(SpeedButton(30), &QToolButton::clicked, this, [this] { SpeedButton30Click(); });
    connect(SpeedButton(31), &QToolButton::clicked, this, [this] { Tools.ShowSpatialAnalysis(); });
    return panel;
}

QWidget* TForm1::BuildInputArea()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(Q(u"Vstupní souřadnice"));
    auto* choice = new QHBoxLayout(GroupBox1);
    RadioButton1 = new QRadioButton(Q(u"Mapové"));
    RadioButton2 = new QRadioButton(Q(u"Rovinné"));
    RadioButton3 = new QRadioButton(Q(u"Geografické"));
    RadioButton42 = new QRadioButton(Q(u"Soubor"));
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton42})
        choice->addWidget(b);
    layout->addWidget(GroupBox1);
    Panel1 = BuildMapPanel();
    Panel2 = BuildPlanePanel();
    Panel3 = BuildGeographicPanel();
    Panel8 = BuildBatchPanel();
    for (QFrame* panel : {Panel1, Panel2, Panel3, Panel8}) {
        panel->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(panel);
    }
    layout->addStretch();
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connect(RadioButton42, &QRadioButton::clicked, this, [this] { RadioButton42Click(); });
    return area;
}

QWidget* TForm1::BuildResultArea()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QGridLayout;
    Label50 = new QLabel;
    top->addWidget(Caption(u"Z  : "), 0, 0);
    top->addWidget(Label50, 0, 1);
    Label22 = Caption(u"Y-JTSK [m]");
    Label23 = Caption(u"X-JTSK [m]");
    Edit4 = Output();
    Edit5 = Output();
    CheckBox8 = new QCheckBox(QStringLiteral("S-JTSK/05"));
    Row(top, 1, Label22, Edit4, CheckBox8);
    Row(top, 2, Label23, Edit5);
    Edit11 = Output();
    Edit10 = Output();
    Edit28 = Output();
    Edit28->setMinimumWidth(30);
    Edit28->setMaximumWidth(40);
    CheckBox4 = new QCheckBox(Q(u"3. pás"));
    top->addWidget(Caption(u"S42 - Y [m]"), 1, 3);
    top->addWidget(Edit11, 1, 4);
    top->addWidget(Caption(u"S42 - X [m]"), 2, 3);
    top->addWidget(Edit10, 2, 4);
    auto* zone = new QHBoxLayout;
    zone->addWidget(Caption(u"Pás"));
    zone->addWidget(Edit28);
    zone->addWidget(CheckBox4);
    top->addLayout(zone, 0, 3, 1, 2);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    PageControl984 = new TPageControl98;
    PageControl984->setMinimumHeight(140);
    auto* utm = new QGridLayout;
    Edit35 = Output();
    Edit36 = Output();
    Edit37 = Output();
    CheckBox1 = new QCheckBox(Q(u"zóna 33"));
    Row(utm, 0, Caption(u"UTM - Y [Em]"), Edit35);
    Row(utm, 1, Caption(u"UTM - X [Nm]"), Edit36);
    Row(utm, 2, Caption(u"UTM zóna"), Edit37, CheckBox1);
    Page(PageControl984, u"UTM/WGS84", utm);
    auto* mgrs = new QGridLayout;
    ComboBox30 = new QComboBox;
    ComboBox30->addItems({QStringLiteral("1 m"), QStringLiteral("10 m"), QStringLiteral("100 m"), QStringLiteral("1 km"),
                          QStringLiteral("10 km"), QStringLiteral("100 km")});
    Edit46 = Output();
    Row(mgrs, 0, Caption(u"přesnost"), ComboBox30);
    mgrs->addWidget(Edit46, 1, 0, 1, 2);
    mgrs->setRowStretch(2, 1);
    Page(PageControl984, u"MGRS", mgrs);
    auto* georef = new QGridLayout;
    ComboBox35 = new QComboBox;
    ComboBox35->addItems({Q(u"1/1000'"), Q(u"1/100'"), Q(u"1/10'"), Q(u"1'")});
    Edit48 = Output();
    Row(georef, 0, Caption(u"přesnost"), ComboBox35);
    georef->addWidget(Edit48, 1, 0, 1, 2);
    georef->setRowStretch(2, 1);
    Page(PageControl984, u"GEOREF", georef);
    auto* tm = new QGridLayout;
    Edit38 = Output();
    Edit39 = Output();
    Edit40 = Output();
    CheckBox9 = new QCheckBox(Q(u"zóna 33"));
    Row(tm, 0, Caption(u"Yutm-East [m]"), Edit38);
    Row(tm, 1, Caption(u"Xutm-North [m]"), Edit39);
    Row(tm, 2, Caption(u"UTM zóna"), Edit40, CheckBox9);
    Page(PageControl984, u"ETRS-TMzn", tm);
    auto* laea = new QGridLayout;
    Edit41 = Output();
    Edit42 = Output();
    Row(laea, 0, Caption(u"Y-North [m]"), Edit41);
    Row(laea, 1, Caption(u"X-East[m]"), Edit42);
    laea->setRowStretch(2, 1);
    Page(PageControl984, u"ETRS-LAEA", laea);
    auto* lcc = new QGridLayout;
    Edit43 = Output();
    Edit44 = Output();
    Row(lcc, 0, Caption(u"North [m]"), Edit43);
    Row(lcc, 1, Caption(u"East[m]"), Edit44);
    lcc->setRowStretch(2, 1);
    Page(PageControl984, u"ETRS-LCC", lcc);
    middle->addWidget(PageControl984, 1);
    layout->addLayout(middle);

    auto* sheets = new QHBoxLayout;
    auto* sheetColumn = new QVBoxLayout;
    ListBox9 = new QListWidget;
    QFont headerFont = ListBox9->font();
    headerFont.setPointSize(8);
    ListBox9->setFont(headerFont);
    ListBox9->setFixedHeight(ListBox9->fontMetrics().height() + 8);
    ListBox9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox9->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox10 = ListBox(150);
    sheetColumn->addWidget(ListBox9);
    sheetColumn->addWidget(ListBox10);
    sheets->addLayout(sheetColumn, 3);
    auto* side = new QVBoxLayout;
    auto* quadrant = new QGroupBox(Q(u"Kvadrant středoevropské mapovací sítě"));
    auto* quadrantLayout = new QVBoxLayout(quadrant);
    Edit6 = Output();
    quadrantLayout->addWidget(Edit6);
    side->addWidget(quadrant);
    Panel11 = new QFrame;
    auto* smo = new QVBoxLayout(Panel11);
    Label55 = Caption(u"federální názvy");
    Label55->setVisible(false);
    ListBox12 = ListBox(150);
    smo->addWidget(Label55);
    smo->addWidget(ListBox12);
    side->addWidget(Panel11, 1);
    side->addStretch();
    sheets->addLayout(side, 2);
    Panel4 = new QFrame;
    auto* cadastral = new QHBoxLayout(Panel4);
    ListBox1 = ListBox(150);
    ListBox2 = ListBox(150);
    cadastral->addWidget(ListBox1);
    cadastral->addWidget(ListBox2);
    sheets->addWidget(Panel4, 3);
    Panel11->setVisible(false);
    Panel4->setVisible(false);
    layout->addLayout(sheets);

    auto* format = new QHBoxLayout;
    RadioButton52 = new QRadioButton(Q(u"stupně dekadicky"));
    RadioButton53 = new QRadioButton(Q(u"stupně/minuty"));
    RadioButton54 = new QRadioButton(Q(u"stupně/minuty/vteřiny"));
    RadioButton54->setChecked(true);
    for (QRadioButton* b : {RadioButton52, RadioButton53, RadioButton54})
        format->addWidget(b);
    format->addStretch();
    layout->addLayout(format);

    PageControl983 = new TPageControl98;
    PageControl983->setMinimumHeight(200);
    auto* jtsk = new QGridLayout;
    Edit15 = Output();
    Edit16 = Output();
    Edit17 = Output();
    Edit7 = Output();
    Edit2 = Output();
    Edit23 = Output();
    Row(jtsk, 0, Caption(u"Zeměpisná šířka"), Edit15);
    Row(jtsk, 1, Caption(u"Zeměpisná délka"), Edit16);
    jtsk->addWidget(Caption(u"Nadmořská výška"), 0, 2);
    jtsk->addWidget(Edit17, 0, 3);
    jtsk->addWidget(Caption(u"H(elips)"), 1, 2);
    jtsk->addWidget(Edit7, 1, 3);
    jtsk->addWidget(Caption(u"EVRS - NR"), 2, 2);
    jtsk->addWidget(Edit2, 2, 3);
    jtsk->addWidget(Caption(u"EVRS2007"), 3, 2);
    jtsk->addWidget(Edit23, 3, 3);
    jtsk->setRowStretch(4, 1);
    Page(PageControl983, u"S-JTSK", jtsk);
    auto* s42 = new QGridLayout;
    Edit18 = Output();
    Edit19 = Output();
    Edit8 = Output();
    Row(s42, 0, Caption(u"Zeměpisná šířka"), Edit18);
    Row(s42, 1, Caption(u"Zeměpisná délka"), Edit19);
    Row(s42, 2, Caption(u"H(elips)"), Edit8);
    s42->setRowStretch(3, 1);
    Page(PageControl983, u"S-42", s42);
    auto* wgs = new QGridLayout;
    Edit21 = Output();
    Edit22 = Output();
    Edit14 = Output();
    Edit34 = Output();
    Edit50 = Output();
    Row(wgs, 0, Caption(u"Zeměpisná šířka"), Edit21);
    Row(wgs, 1, Caption(u"Zeměpisná délka"), Edit22);
    Row(wgs, 2, Caption(u"H(elips)"), Edit14);
    auto* epochs = new QHBoxLayout;
    epochs->addWidget(Caption(u"Epocha"));
    epochs->addWidget(Caption(u"vstupní"));
    epochs->addWidget(Edit34);
    epochs->addWidget(Caption(u"výstupní"));
    epochs->addWidget(Edit50);
    wgs->addLayout(epochs, 3, 0, 1, 2);
    wgs->setRowStretch(4, 1);
    Page(PageControl983, u"WGS84", wgs);
    auto* etrs = new QGridLayout;
    Edit24 = Output();
    Edit25 = Output();
    Edit9 = Output();
    Row(etrs, 0, Caption(u"Zeměpisná šířka"), Edit24);
    Row(etrs, 1, Caption(u"Zeměpisná délka"), Edit25);
    Row(etrs, 2, Caption(u"H(elips)"), Edit9);
    etrs->setRowStretch(3, 1);
    Page(PageControl983, u"ETRS-89", etrs);
    auto* xyz = new QGridLayout;
    LabelXh = Caption(u"Xh [m]");
    LabelYh = Caption(u"Yh [m]");
    LabelZh = Caption(u"Zh [m]");
    Edit20 = Output();
    Edit26 = Output();
    Edit27 = Output();
    Row(xyz, 0, LabelXh, Edit20);
    Row(xyz, 1, LabelYh, Edit26);
    Row(xyz, 2, LabelZh, Edit27);
    auto* xyzEllipsoids = new QHBoxLayout;
    RadioButton38 = new QRadioButton(QStringLiteral("Bessel"));
    RadioButton39 = new QRadioButton(QStringLiteral("Krasovskij"));
    RadioButton40 = new QRadioButton(QStringLiteral("WGS84"));
    RadioButton41 = new QRadioButton(QStringLiteral("GRS80"));
    RadioButton38->setChecked(true);
    for (QRadioButton* b : {RadioButton38, RadioButton39, RadioButton40, RadioButton41}) {
        xyzEllipsoids->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this] { GeocentricEllipsoidClick(); });
    }
    CheckBox13 = new QCheckBox(Q(u"vztaženo k elipsoidu"));
    xyzEllipsoids->addWidget(CheckBox13);
    xyz->addLayout(xyzEllipsoids, 3, 0, 1, 2);
    xyz->setRowStretch(4, 1);
    Page(PageControl983, u" Geocentrické [XYZ] ", xyz);
    auto* geoid = new QGridLayout;
    Edit51 = Output();
    Edit52 = Output();
    Edit53 = Output();
    Row(geoid, 0, Caption(u"Qgeoid [CR2005]"), Edit51);
    Row(geoid, 1, Caption(u"Qgeoid [EGG97]"), Edit52);
    Row(geoid, 2, Caption(u"Geoid [EGM08]"), Edit53);
    geoid->setRowStretch(3, 1);
    Page(PageControl983, u"Geoid", geoid);
    layout->addWidget(PageControl983);
    layout->addStretch();

    connect(CheckBox8, &QCheckBox::clicked, this, [this] { CheckBox8Click(); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox9, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
    connect(CheckBox13, &QCheckBox::clicked, this, [this] { CheckBox13Click(); });
    connect(ComboBox30, &QComboBox::currentIndexChanged, this, [this] { ComboBox30Change(); });
    connect(ComboBox35, &QComboBox::currentIndexChanged, this, [this] { ComboBox35Change(); });
    for (QRadioButton* b : {RadioButton52, RadioButton53, RadioButton54})
        connect(b, &QRadioButton::clicked, this, [this] { GeoFormatClick(); });
    PageControl983->OnChange = [this] { ResultPagesChange(PageControl983); };
    PageControl984->OnChange = [this] { ResultPagesChange(PageControl984); };
    return area;
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* toolbar = new QHBoxLayout;
    BuildToolbar(central, toolbar);
    layout->addLayout(toolbar);
    auto* columns = new QHBoxLayout;
    // The plane panel's eight tabs need the width of the input column.
    QWidget* input = BuildInputArea();
    input->setMinimumWidth(600);
    columns->addWidget(input, 0);
    columns->addWidget(BuildResultArea(), 1);
    layout->addLayout(columns);
    setCentralWidget(central);
    BuildSheetControls();

    PopupMenu1 = new QMenu(this);
    auto* group = new QActionGroup(PopupMenu1);
    const char16_t* items[] = {u"Nadmořská výška", u"Elipsoidická výška", u"Elipsiodická výška WGS84", u"EVRS - NR",
                               u"EVRS 2007"};
    for (int t = 1; t <= 5; ++t) {
        QAction* action = PopupMenu1->addAction(Q(items[t - 1]));
        action->setCheckable(true);
        group->addAction(action);
        HeightMenuItems[static_cast<std::size_t>(t - 1)] = action;
        connect(action, &QAction::triggered, this, [this, t] { ApplyHeightModeItem(t); });
    }
    HeightMenuItems[0]->setChecked(true);
    ConnectKeys();
    // The window sees keys before its controls, presses on the two buttons
    // with a Shift variant, and the hints of the method buttons.
    qApp->installEventFilter(this);

    // The starting state of the panels: the map position chosen, the
    // S-JTSK page, LAEA, Bessel and the heights at 450.
    RadioButton1->setChecked(true);
    ShowInputPanel(Panel1);
    ListBox9->addItem(Shown(kSheetListHeader));
    ClearResults();
    resize(1280, 860);
}

TForm1::~TForm1() = default;

} // namespace zx
