// Construction of the main window's controls and their layout.
#include "app/content_scroll_area.h"
#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/result_texts.h"
#include "sheets/ui/kfme_input_page.h"
#include "sheets/ui/series_popup.h"
#include "widgets/edit_keys.h"
#include "widgets/enter_presses_button.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/read_only_look.h"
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
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zx {
namespace {

// Uses the system's fixed-width font at 9 points, so that the digits of results line up in
// columns.
QFont FixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    return font;
}

// A read-only result field in the fixed font, at least 120 pixels wide, with
// CopyResultWithoutPadding applied to it.
QLineEdit* Output()
{
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setFont(FixedFont());
    edit->setMinimumWidth(120);
    CopyResultWithoutPadding(*edit);
    return edit;
}

// The tooltip is optional: a null hint leaves none. The 110-pixel least width is lowered to 60 by
// the geographic panel for its narrower fields.
TFloatEdit* Float(const char16_t* hint = nullptr)
{
    auto* edit = new TFloatEdit;
    if (hint)
        edit->setToolTip(Q(hint));
    edit->setMinimumWidth(110);
    return edit;
}

// The label is made without a parent; the layout it is added to gives it one.
QLabel* Caption(const char16_t* text) { return new QLabel(Q(text)); }

// Makes a tab page with its caption and layout and attaches it to `control`. The layout is set
// before attaching, so the page arrives complete.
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
void Row(QGridLayout* grid, int row, QWidget* caption, QWidget* field, QWidget* extra = nullptr, int column = 0)
{
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
    // The third widget, when given, goes two columns to the right of the caption.
    if (extra)
        grid->addWidget(extra, row, column + 2);
}

// A field beside its caption, given as a text or as a label the window keeps.
struct Field {
    // A text caption becomes a new label that the layout owns. Passing a QLabel instead lets the
    // window keep it in a member, as with LabelReadingZ, to change or hide it later.
    Field(const char16_t* caption, QWidget* field, QWidget* extra = nullptr) : Field(Caption(caption), field, extra) {}
    Field(QWidget* caption, QWidget* field, QWidget* extra = nullptr) : caption(caption), field(field), extra(extra) {}
    QWidget* caption;
    QWidget* field;
    QWidget* extra;
};

// Fields one a row from row `first` on, captions in `column`; gives the row below the last.
int Rows(QGridLayout* grid, std::initializer_list<Field> fields, int first = 0, int column = 0)
{
    // Three fields starting at row 1 fill rows 1 to 3 and return 4, which callers use for a
    // stretch row or the next block.
    int row = first;
    for (const Field& f : fields)
        Row(grid, row++, f.caption, f.field, f.extra, column);
    return row;
}

// A page of fields one a row, kept at the top of the page.
TTabSheet98* FieldPage(TPageControl98* control, const char16_t* caption, std::initializer_list<Field> fields)
{
    auto* grid = new QGridLayout;
    // The stretch goes on the first empty row, so any extra height collects below the fields.
    grid->setRowStretch(Rows(grid, fields), 1);
    return Page(control, caption, grid);
}

// Radio buttons side by side, one group of `owner`'s, the one at index
// `checked` chosen (-1: none).
void Radios(QObject* owner, QBoxLayout* layout,
            std::initializer_list<std::pair<QRadioButton**, const char16_t*>> buttons, int checked = 0)
{
    // The buttons are written through pointers to the window's members, so those members are set
    // when this returns. With checked = 1 the second button is chosen; -1 matches no index and
    // leaves all of them unchecked.
    QList<QRadioButton*> group;
    int index = 0;
    for (const auto& [button, caption] : buttons) {
        *button = new QRadioButton(Q(caption));
        if (index++ == checked)
            (*button)->setChecked(true);
        layout->addWidget(*button);
        group.append(*button);
    }
    RadioGroup(owner, group);
}

// The ellipsoids of geocentric coordinates, Bessel chosen.
void EllipsoidRadios(QObject* owner, QBoxLayout* layout, QRadioButton*& bessel, QRadioButton*& krasovsky,
                     QRadioButton*& wgs84, QRadioButton*& grs80)
{
    // Default index 0 leaves Bessel checked, both on the geocentric input page and on the result
    // page.
    Radios(owner, layout,
           {{&bessel, u"Bessel"}, {&krasovsky, u"Krasovskij"}, {&wgs84, u"WGS84"}, {&grs80, u"GRS80"}});
}

// The height field of an input panel, at the 450 m the program starts with.
TFloatEdit* HeightEdit()
{
    // 450 is set as text, so the field treats it like a typed value.
    TFloatEdit* edit = Float(u"nadmořská výška");
    edit->setText(QStringLiteral("450"));
    return edit;
}

// Both input panels and the batch panel label their run buttons the same way, each through its own
// QPushButton.
QPushButton* ComputeButton() { return new QPushButton(Q(u"VÝPOČET")); }

// The height row and the compute button below it that end an input panel.
QGridLayout* HeightAndCompute(QLabel*& label, TFloatEdit*& height, QPushButton*& button)
{
    // Sets the three out parameters to the new label, field and button; the button spans both
    // columns of row 1.
    auto* grid = new QGridLayout;
    label = Caption(u"Nadm.výška [m]");
    height = HeightEdit();
    Row(grid, 0, label, height);
    button = ComputeButton();
    grid->addWidget(button, 1, 0, 1, 2);
    return grid;
}

// A button the handlers find by its number.
struct NumberedButton {
    // The number ties a button to its slot in speedButtons_, to its object name and to its
    // SpeedButtonNClick handler.
    int number;
    const char16_t* caption;
    const char16_t* hint;
};

QToolButton* MakeNumberedButton(const NumberedButton& def, QWidget* parent = nullptr)
{
    auto* button = new QToolButton(parent);
    button->setText(Q(def.caption));
    button->setToolTip(Q(def.hint));
    // For example, number 13 gives the object name "SpeedButton13".
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(def.number));
    return button;
}

// A list of fixed-width lines; wide enough for `columns` characters when given.
QListWidget* ListBox(int minimumHeight, int columns = 0)
{
    auto* list = new QListWidget;
    list->setFont(FixedFont());
    list->setMinimumHeight(minimumHeight);
    // The width fits `columns` zeros of the font, a vertical scroll bar, both frames and 4 pixels.
    // For example, 44 columns leave room for a whole sheet row with the scroll bar shown.
    if (columns > 0)
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(columns, QLatin1Char('0'))) +
                              list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * list->frameWidth() + 4);
    return list;
}

} // namespace

QToolButton* TForm1::SpeedButton(int number) const
{
    // Numbers from 1 to one less than the array's size are looked up; anything else gives nullptr.
    // Callers here use the result at once, so a Build function must register a number before it is
    // used.
    return number > 0 && number < static_cast<int>(speedButtons_.size()) ? speedButtons_[static_cast<std::size_t>(number)]
                                                                          : nullptr;
}

void TForm1::BuildToolbar(QWidget* parent, QBoxLayout* layout)
{
    // Captions are short words for the pictures of the buttons.
    static const NumberedButton kTools[] = {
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
    // No spacing between rows, so the two toolbar rows sit tight together.
    rows->setSpacing(0);
    QHBoxLayout* row = nullptr;
    int count = 0;
    for (const NumberedButton& def : kTools) {
        // A new row starts when count is 0 and when it is 13, so the 25 entries make a row of 13
        // and a row of 12. The stretch added before each new row, and after the loop, pushes each
        // row's buttons to the left.
        if (count++ % 13 == 0) {
            if (row)
                row->addStretch();
            row = new QHBoxLayout;
            rows->addLayout(row);
        }
        QToolButton* button = MakeNumberedButton(def, parent);
        button->setAutoRaise(true);
        // Registered before the connects below, which look the buttons up by number.
        speedButtons_[static_cast<std::size_t>(def.number)] = button;
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(rows);
    // The batch buttons 6 and 7 follow in the same toolbar layout, after both rows.
    layout->addLayout(BuildBatchToolbarButtons(parent));
    // Button 25 is hidden, but it is connected to the same handler as 21.
    SpeedButton(25)->setVisible(false);
    connect(SpeedButton(1), &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton(2), &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    // The exit button closes the window directly rather than going through a handler of its own.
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
    // The cast holds because every page here was given a QGridLayout above.
    static_cast<QGridLayout*>(TabSheet982->layout())->addWidget(CheckBox3, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* system = new QGroupBox(Q(u"Systém"));
    // Gusterberg, at index 0, starts chosen.
    Radios(this, new QHBoxLayout(system), {{&RadioButton13, u"Gusterberg"}, {&RadioButton14, u"Svatý Štěpán"}});
    static_cast<QGridLayout*>(TabSheet984->layout())->addWidget(system, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(PageControl981);

    auto* grid = new QGridLayout;
    Edit1 = new QLineEdit;
    Edit1->setReadOnly(true);
    Edit1->setToolTip(Q(u"OZNAČENÍ MAPY"));
    // Composed by the pages; typed only where the options or the TL page allow it.
    FollowReadOnlyLook(*Edit1);
    umValidEdit1 = new TumValidEdit;
    umValidEdit2 = new TumValidEdit;
    for (TumValidEdit* edit : {umValidEdit1, umValidEdit2})
        edit->ValidChars = QStringLiteral("0123456789.-");
    umValidEdit1->setToolTip(Q(u"údaj z horizontálního rámu"));
    umValidEdit2->setToolTip(Q(u"údaj z vertikálního rámu"));
    // The reading and height captions are kept as members so that the window can retitle or hide
    // them. Rows 0 to 3 are used, and the method radios take row 4.
    Rows(grid, {{u"OZNAČENÍ MAPY", Edit1},
                {LabelReadingZ = Caption(u"Z  [mm]"), umValidEdit1},
                {LabelReadingJ = Caption(u"J  [mm]"), umValidEdit2},
                {Label29 = Caption(u"Nadm.výška [m]"), FloatEdit6 = HeightEdit()}});
    auto* method = new QHBoxLayout;
    // Index 1 makes the 2K method the starting choice.
    Radios(this, method, {{&RadioButton10, u"1K"}, {&RadioButton11, u"2K"}, {&RadioButton12, u"Koso"}}, 1);
    RadioButton10->setToolTip(Q(u"metoda 1 kolmice|1"));
    RadioButton11->setToolTip(Q(u"metoda 2 kolmic|2"));
    RadioButton12->setToolTip(Q(u"metoda kosodélníku|3"));
    grid->addLayout(method, 4, 0, 1, 2);
    Button4 = ComputeButton();
    grid->addWidget(Button4, 5, 0, 1, 2);
    layout->addLayout(grid);

    // Panel5 holds the three method pictures and starts hidden. MethodImages is indexed 0 to 2 in
    // the order of the method radios.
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

    auto* jtsk = new QGridLayout;
    Rows(jtsk, {{Label14 = Caption(u"Y-JTSK [m]"),
                 FloatEdit8 = Float(u"hodnota v intervalu 400000 - 950000\n(5400000 - 5950000 pro S-JTSK/05)\n"
                                    u"pro kartézský systém je hodnota záporná")},
                {Label15 = Caption(u"X-JTSK [m]"),
                 FloatEdit9 = Float(u"hodnota v intervalu 900000 - 1300000\n(5900000 - 6300000 pro S-JTSK/05)\n"
                                    u"pro kartézský systém je hodnota záporná")}});
    CheckBox12 = new QCheckBox(Q(u"kartézský systém"));
    // The Cartesian box sits under the fields, in the field column, and row 3 takes the stretch.
    jtsk->addWidget(CheckBox12, 2, 1);
    jtsk->setRowStretch(3, 1);
    TabSheetJtsk = Page(PageControl982, u"S-JTSK", jtsk);

    TabSheetS42 = FieldPage(
        PageControl982, u"S-42",
        {{u"S42 - Y [m]",
          FloatEdit2 = Float(u"hodnota v intervalech 3275000 - 3800000 (3.pás) a 4278305 - 4360000 (4.pás)")},
         {u"S42 - X [m]", FloatEdit1 = Float(u"hodnota v intervalu 5380000 - 5659000")}});

    ComboBox20 = new QComboBox;
    // The UTM input offers only zones 33U and 34U, the same two as the ETRS zone choice.
    ComboBox20->addItems({QStringLiteral("33U"), QStringLiteral("34U")});
    TabSheetUtm = FieldPage(PageControl982, u"UTM/WGS84",
                            {{u"Yutm-East [m]", FloatEdit4 = Float(u"hodnota v intervalu 290000 - 790000 (Z33)")},
                             {u"Xutm-North [m]", FloatEdit7 = Float(u"hodnota v intervalu 5370000 - 5670000")},
                             {u"UTM zóna", ComboBox20}});

    auto* etrs = new QGridLayout;
    auto* etrsSystem = new QGroupBox(Q(u"Systém"));
    Radios(this, new QHBoxLayout(etrsSystem),
           {{&RadioButton55, u"LAEA"}, {&RadioButton56, u"LCC"}, {&RadioButton57, u"TMzn"}});
    // The system choice spans row 0, so the fields start at row 1; Radios makes LAEA the starting
    // choice.
    etrs->addWidget(etrsSystem, 0, 0, 1, 3);
    ComboBox29 = new QComboBox;
    ComboBox29->addItems({QStringLiteral("33U"), QStringLiteral("34U")});
    // Rows returns 4 here, after rows 1 to 3, and that row takes the stretch.
    const int etrsEnd =
        Rows(etrs,
             {{LabelEtrsUpper = Caption(u"Y-North [m]"), FloatEdit27 = Float(u"hodnota v intervalu 2800000 - 3120000")},
              {LabelEtrsLower = Caption(u"X-East [m]"), FloatEdit28 = Float(u"hodnota v intervalu 4450000 - 4950000")},
              {Label87 = Caption(u"UTM zóna"), ComboBox29}},
             1);
    // The zone row starts hidden, with LAEA chosen.
    Label87->setVisible(false);
    ComboBox29->setVisible(false);
    etrs->setRowStretch(etrsEnd, 1);
    TabSheetEtrs = Page(PageControl982, u"ETRS", etrs);

    auto* xyz = new QGridLayout;
    Rows(xyz, {{u"Xh [m]", FloatEdit20 = Float()}, {u"Yh [m]", FloatEdit21 = Float()},
               {u"Zh [m]", FloatEdit22 = Float()}});
    auto* ellipsoids = new QHBoxLayout;
    EllipsoidRadios(this, ellipsoids, RadioButton43, RadioButton44, RadioButton45, RadioButton46);
    xyz->addLayout(ellipsoids, 3, 0, 1, 3);
    xyz->setRowStretch(4, 1);
    TabSheetXyz = Page(PageControl982, u" Geocentrické [XYZ] ", xyz);

    auto* kfme = new QGridLayout;
    KfmePage = new TKfmeInputPage;
    // The window keeps the page's Edit33 as its own member, so other code reaches the field
    // directly.
    Edit33 = KfmePage->Edit33;
    FollowReadOnlyLook(*Edit33);
    kfme->addWidget(KfmePage, 0, 0);
    kfme->setRowStretch(1, 1);
    TabSheetKfme = Page(PageControl982, u"Mapovací  síť", kfme);

    TabSheetMgrs = FieldPage(PageControl982, u"MGRS", {{u"MGRS", Edit47 = new QLineEdit}});
    TabSheetGeoref = FieldPage(PageControl982, u"GEOREF", {{u"GEOREF", Edit49 = new QLineEdit}});
    layout->addWidget(PageControl982);

    layout->addLayout(HeightAndCompute(Label12, FloatEdit13, Button1));
    layout->addStretch();

    // TPageControl98 and TFloatEdit report changes through OnChange members, while the Qt widgets
    // use signals.
    PageControl982->OnChange = [this] { PageControl982Change(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The numbers 1 to 3 follow the radios' order: LAEA, LCC, TMzn.
    OnRadioChosen(RadioButton55, this, [this] { EtrsSystemClick(1); });
    OnRadioChosen(RadioButton56, this, [this] { EtrsSystemClick(2); });
    OnRadioChosen(RadioButton57, this, [this] { EtrsSystemClick(3); });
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
    // Index 0 makes degrees/minutes/seconds the starting notation; GeoNotationClick receives 1 to
    // 3 in the same order.
    Radios(this, notation,
           {{&RadioButton33, u"Stupně/minuty/vteřiny"},
            {&RadioButton51, u"Stupně/minuty"},
            {&RadioButton32, u"Stupně - dekadicky"}});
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
    // Six latitude fields fill row 0, columns 1 to 6, and six longitude fields fill row 1. After
    // the second loop `column` is 7, where the two extra labels go.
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
    // Only FloatEdit3, 5 and 12 and FloatEdit14, 15 and 16 stay visible: three fields per
    // coordinate, matching the starting degrees/minutes/seconds notation.
    for (TFloatEdit* e : {FloatEdit23, FloatEdit24, FloatEdit25, FloatEdit26, FloatEdit18, FloatEdit19})
        e->setVisible(false);
    layout->addLayout(grid);

    auto* datum = new QGroupBox(Q(u"Systém/elipsoid"));
    auto* datumLayout = new QGridLayout(datum);
    // Built by hand rather than through Radios so that the four buttons sit two by two; WGS84
    // starts chosen.
    RadioButton28 = new QRadioButton(QStringLiteral("WGS84"));
    RadioButton29 = new QRadioButton(QStringLiteral("S-JTSK/Bessel"));
    RadioButton30 = new QRadioButton(QStringLiteral("S-42/Krasovskij"));
    RadioButton31 = new QRadioButton(QStringLiteral("ETRS-89/GRS80"));
    RadioButton28->setChecked(true);
    datumLayout->addWidget(RadioButton28, 0, 0);
    datumLayout->addWidget(RadioButton29, 0, 1);
    datumLayout->addWidget(RadioButton30, 1, 0);
    datumLayout->addWidget(RadioButton31, 1, 1);
    RadioGroup(this, {RadioButton28, RadioButton29, RadioButton30, RadioButton31});
    layout->addWidget(datum);

    layout->addLayout(HeightAndCompute(Label19, FloatEdit17, Button2));
    layout->addStretch();

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    OnRadioChosen(RadioButton33, this, [this] { GeoNotationClick(1); });
    OnRadioChosen(RadioButton51, this, [this] { GeoNotationClick(2); });
    OnRadioChosen(RadioButton32, this, [this] { GeoNotationClick(3); });
    // Any of the four datum buttons calls the same GeoDatumClick, which takes no argument.
    for (QRadioButton* b : {RadioButton28, RadioButton29, RadioButton30, RadioButton31})
        connect(b, &QRadioButton::clicked, this, [this] { GeoDatumClick(); });
    return panel;
}

QWidget* TForm1::BuildInputArea()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(Q(u"Vstupní souřadnice"));
    auto* choice = new QHBoxLayout(GroupBox1);
    // The starting choice comes with the starting panel, below.
    Radios(this, choice,
           {{&RadioButton1, u"Mapové"},
            {&RadioButton2, u"Rovinné"},
            {&RadioButton3, u"Geografické"},
            {&RadioButton42, u"Soubor"}},
           -1);
    layout->addWidget(GroupBox1);
    Panel1 = BuildMapPanel();
    Panel2 = BuildPlanePanel();
    Panel3 = BuildGeographicPanel();
    Panel8 = BuildBatchPanel();
    // All four panels go into one layout, and the constructor picks the one to show with
    // ShowInputPanel.
    for (QFrame* panel : {Panel1, Panel2, Panel3, Panel8}) {
        panel->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(panel);
    }
    layout->addStretch();
    OnRadioChosen(RadioButton1, this, [this] { RadioButton1Click(); });
    OnRadioChosen(RadioButton2, this, [this] { RadioButton2Click(); });
    OnRadioChosen(RadioButton3, this, [this] { RadioButton3Click(); });
    OnRadioChosen(RadioButton42, this, [this] { RadioButton42Click(); });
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
    CheckBox8 = new QCheckBox(QStringLiteral("S-JTSK/05"));
    // Rows start at row 1: the S-JTSK fields take columns 0 to 2, with CheckBox8 beside Y, and the
    // S-42 fields take columns 3 to 5. The zone row takes row 0 of columns 3 and 4.
    Rows(top,
         {{Label22 = Caption(u"Y-JTSK [m]"), Edit4 = Output(), CheckBox8},
          {Label23 = Caption(u"X-JTSK [m]"), Edit5 = Output()}},
         1);
    Edit28 = Output();
    // The zone box holds only a number, so it is kept between 30 and 40 pixels wide.
    Edit28->setMinimumWidth(30);
    Edit28->setMaximumWidth(40);
    CheckBox4 = new QCheckBox(Q(u"3. pás"));
    Rows(top, {{u"S42 - Y [m]", Edit11 = Output()}, {u"S42 - X [m]", Edit10 = Output()}}, 1, 3);
    auto* zone = new QHBoxLayout;
    zone->addWidget(Caption(u"Pás"));
    zone->addWidget(Edit28);
    zone->addWidget(CheckBox4);
    top->addLayout(zone, 0, 3, 1, 2);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    PageControl984 = new TPageControl98;
    auto* utm = new QGridLayout;
    CheckBox1 = new QCheckBox(Q(u"zóna 33"));
    Rows(utm, {{u"UTM - Y [Em]", Edit35 = Output()},
               {u"UTM - X [Nm]", Edit36 = Output()},
               {u"UTM zóna", Edit37 = Output(), CheckBox1}});
    Page(PageControl984, u"UTM/WGS84", utm);
    auto* mgrs = new QGridLayout;
    ComboBox30 = new QComboBox;
    // The precision choices run from 1 m to 100 km in six steps; ComboBox30Change is called on
    // each change.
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
    CheckBox9 = new QCheckBox(Q(u"zóna 33"));
    Rows(tm, {{u"Yutm-East [m]", Edit38 = Output()},
              {u"Xutm-North [m]", Edit39 = Output()},
              {u"UTM zóna", Edit40 = Output(), CheckBox9}});
    Page(PageControl984, u"ETRS-TMzn", tm);
    FieldPage(PageControl984, u"ETRS-LAEA", {{u"Y-North [m]", Edit41 = Output()}, {u"X-East[m]", Edit42 = Output()}});
    FieldPage(PageControl984, u"ETRS-LCC", {{u"North [m]", Edit43 = Output()}, {u"East[m]", Edit44 = Output()}});
    middle->addWidget(PageControl984, 1);
    layout->addLayout(middle);

    auto* sheets = new QHBoxLayout;
    auto* sheetColumn = new QVBoxLayout;
    ListBox9 = new QListWidget;
    QFont headerFont = ListBox9->font();
    headerFont.setPointSize(8);
    ListBox9->setFont(headerFont);
    // One line high (the font's line height plus 8 pixels) and with no scroll bars, so the list
    // serves as a header over ListBox10.
    ListBox9->setFixedHeight(ListBox9->fontMetrics().height() + 8);
    // The width fits the header text, both frames and 8 pixels.
    ListBox9->setMinimumWidth(ListBox9->fontMetrics().horizontalAdvance(Shown(kSheetListHeader)) +
                              2 * ListBox9->frameWidth() + 8);
    ListBox9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox9->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox10 = ListBox(110, 44);  // a sheet row: 27 characters of name, Z and J in 8 each, and a blank
    sheetColumn->addWidget(ListBox9);
    // ListBox10 takes the column's extra height, with the header above it kept fixed.
    sheetColumn->addWidget(ListBox10, 1);
    // Stretch factors 3, 2 and 3 share the width among the sheet list, the side column and the
    // cadastral lists.
    sheets->addLayout(sheetColumn, 3);
    auto* side = new QVBoxLayout;
    auto* quadrant = new QGroupBox(Q(u"Kvadrant středoevropské mapovací sítě"));
    auto* quadrantLayout = new QHBoxLayout(quadrant);
    Edit6 = Output();
    quadrantLayout->addWidget(Edit6);
    side->addWidget(quadrant);
    Panel11 = new QFrame;
    auto* smo = new QVBoxLayout(Panel11);
    smo->setContentsMargins(0, 0, 0, 0);
    Label55 = Caption(u"federální názvy");
    Label55->setVisible(false);
    ListBox12 = ListBox(110, 40);  // a readings line "Z[mm] = ...      J[mm] = ..."
    smo->addWidget(Label55);
    smo->addWidget(ListBox12);
    side->addWidget(Panel11, 1);
    side->addStretch();
    sheets->addLayout(side, 2);
    Panel4 = new QFrame;
    auto* cadastral = new QHBoxLayout(Panel4);
    cadastral->setContentsMargins(0, 0, 0, 0);
    ListBox1 = ListBox(110);
    ListBox2 = ListBox(110);
    cadastral->addWidget(ListBox1);
    cadastral->addWidget(ListBox2);
    sheets->addWidget(Panel4, 3);
    // The SMO list comes and goes with the sheets of a point; its room stays,
    // so that the window keeps its size.
    QSizePolicy keepRoom = Panel11->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Panel11->setSizePolicy(keepRoom);
    Panel11->setVisible(false);
    // Panel4 is hidden without keeping its space, unlike Panel11, so its share of the width goes
    // to the other columns.
    Panel4->setVisible(false);
    layout->addLayout(sheets, 1);

    auto* format = new QHBoxLayout;
    // Index 2 makes degrees/minutes/seconds the starting result format.
    Radios(this, format,
           {{&RadioButton52, u"stupně dekadicky"},
            {&RadioButton53, u"stupně/minuty"},
            {&RadioButton54, u"stupně/minuty/vteřiny"}},
           2);
    format->addStretch();
    layout->addLayout(format);

    PageControl983 = new TPageControl98;
    auto* jtsk = new QGridLayout;
    Rows(jtsk, {{u"Zeměpisná šířka", Edit15 = Output()}, {u"Zeměpisná délka", Edit16 = Output()}});
    // Latitude and longitude fill columns 0 and 1 of rows 0 and 1. The four heights fill columns 2
    // and 3 of rows 0 to 3, and the returned row, 4, takes the stretch.
    jtsk->setRowStretch(Rows(jtsk,
                             {{u"Nadmořská výška", Edit17 = Output()},
                              {u"H(elips)", Edit7 = Output()},
                              {u"EVRS - NR", Edit2 = Output()},
                              {u"EVRS2007", Edit23 = Output()}},
                             0, 2),
                        1);
    Page(PageControl983, u"S-JTSK", jtsk);
    FieldPage(PageControl983, u"S-42",
              {{u"Zeměpisná šířka", Edit18 = Output()},
               {u"Zeměpisná délka", Edit19 = Output()},
               {u"H(elips)", Edit8 = Output()}});
    auto* wgs = new QGridLayout;
    Rows(wgs, {{u"Zeměpisná šířka", Edit21 = Output()},
               {u"Zeměpisná délka", Edit22 = Output()},
               {u"H(elips)", Edit14 = Output()}});
    Edit34 = Output();
    Edit50 = Output();
    auto* epochs = new QHBoxLayout;
    epochs->addWidget(Caption(u"Epocha"));
    epochs->addWidget(Caption(u"vstupní"));
    epochs->addWidget(Edit34);
    epochs->addWidget(Caption(u"výstupní"));
    epochs->addWidget(Edit50);
    // The epoch row goes below the three fields, at row 3, and row 4 takes the stretch.
    wgs->addLayout(epochs, 3, 0, 1, 2);
    wgs->setRowStretch(4, 1);
    Page(PageControl983, u"WGS84", wgs);
    FieldPage(PageControl983, u"ETRS-89",
              {{u"Zeměpisná šířka", Edit24 = Output()},
               {u"Zeměpisná délka", Edit25 = Output()},
               {u"H(elips)", Edit9 = Output()}});
    auto* xyz = new QGridLayout;
    Rows(xyz, {{LabelXh = Caption(u"Xh [m]"), Edit20 = Output()},
               {LabelYh = Caption(u"Yh [m]"), Edit26 = Output()},
               {LabelZh = Caption(u"Zh [m]"), Edit27 = Output()}});
    auto* xyzEllipsoids = new QHBoxLayout;
    EllipsoidRadios(this, xyzEllipsoids, RadioButton38, RadioButton39, RadioButton40, RadioButton41);
    // Each of the four ellipsoid radios calls the same handler when chosen; Bessel starts chosen.
    for (QRadioButton* b : {RadioButton38, RadioButton39, RadioButton40, RadioButton41})
        OnRadioChosen(b, this, [this] { GeocentricEllipsoidClick(); });
    CheckBox13 = new QCheckBox(Q(u"vztaženo k elipsoidu"));
    xyzEllipsoids->addWidget(CheckBox13);
    xyz->addLayout(xyzEllipsoids, 3, 0, 1, 2);
    xyz->setRowStretch(4, 1);
    Page(PageControl983, u" Geocentrické [XYZ] ", xyz);
    FieldPage(PageControl983, u"Geoid",
              {{u"Qgeoid [CR2005]", Edit51 = Output()},
               {u"Qgeoid [EGG97]", Edit52 = Output()},
               {u"Geoid [EGM08]", Edit53 = Output()}});
    layout->addWidget(PageControl983);

    connect(CheckBox8, &QCheckBox::clicked, this, [this] { CheckBox8Click(); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox9, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
    connect(CheckBox13, &QCheckBox::clicked, this, [this] { CheckBox13Click(); });
    connect(ComboBox30, &QComboBox::currentIndexChanged, this, [this] { ComboBox30Change(); });
    connect(ComboBox35, &QComboBox::currentIndexChanged, this, [this] { ComboBox35Change(); });
    for (QRadioButton* b : {RadioButton52, RadioButton53, RadioButton54})
        OnRadioChosen(b, this, [this] { GeoFormatClick(); });
    // Both result page controls share one handler, which is told which control changed.
    PageControl983->OnChange = [this] { ResultPagesChange(PageControl983); };
    PageControl984->OnChange = [this] { ResultPagesChange(PageControl984); };
    return area;
}

// Builds the toolbar, then the input and result columns, then sets the starting state. The buttons
// and panels have to exist before the width, menu and state steps below use them.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* toolbar = new QHBoxLayout;
    // BuildToolbar registers its buttons first; BuildBatchPanel, called inside BuildInputArea,
    // registers the rest.
    BuildToolbar(central, toolbar);
    layout->addLayout(toolbar);
    // Input and results side by side; on a screen too small for both they scroll.
    auto* columnsWidget = new QWidget;
    auto* columns = new QHBoxLayout(columnsWidget);
    columns->setContentsMargins(0, 0, 0, 0);
    // Stretch 0 keeps the input column at its own width, and the result column takes the rest.
    columns->addWidget(BuildInputArea(), 0);
    columns->addWidget(BuildResultArea(), 1);
    layout->addWidget(new ContentScrollArea(columnsWidget), 1);
    setCentralWidget(central);
    // Called once both areas and their pages exist.
    BuildSheetControls();
    // The input column keeps the width of its widest panel, so that the
    // results stay in place when another panel is chosen.
    int widest = 0;
    for (QFrame* panel : {Panel1, Panel2, Panel3, Panel8})
        widest = std::max(widest, panel->sizeHint().width());
    // After BuildInputArea, Panel1's parent is the input area, so this minimum width applies to
    // the whole input column.
    Panel1->parentWidget()->setMinimumWidth(widest);

    PopupMenu1 = new QMenu(this);
    auto* group = new QActionGroup(PopupMenu1);
    const char16_t* items[] = {u"Nadmořská výška", u"Elipsoidická výška", u"Elipsiodická výška WGS84", u"EVRS - NR",
                               u"EVRS 2007"};
    // Action t, from 1 to 5, is stored at HeightMenuItems[t - 1] and passes t to
    // ApplyHeightModeItem. The action group makes the five checks exclusive.
    for (int t = 1; t <= 5; ++t) {
        QAction* action = PopupMenu1->addAction(Q(items[t - 1]));
        action->setCheckable(true);
        group->addAction(action);
        HeightMenuItems[static_cast<std::size_t>(t - 1)] = action;
        connect(action, &QAction::triggered, this, [this, t] { ApplyHeightModeItem(t); });
    }
    // The first item, sea-level height, starts checked.
    HeightMenuItems[0]->setChecked(true);
    ConnectKeys();
    // The window sees keys before its controls, presses on the two buttons
    // with a Shift variant, and the hints of the method buttons.
    qApp->installEventFilter(this);
    InstallEnterPressesButtons();

    // The starting state of the panels: the map position chosen, the
    // S-JTSK page, LAEA, Bessel and the heights at 450.
    RadioButton1->setChecked(true);
    ShowInputPanel(Panel1);
    // The header line goes into the one-line list built for it in BuildResultArea.
    ListBox9->addItem(Shown(kSheetListHeader));
    ClearResults();
    // Its natural size, at most the client area of the smallest screen it is
    // made for: a 1366 × 768 laptop less its task bar and the window's frame.
    resize(sizeHint().boundedTo(QSize(1350, 689)));
}

TForm1::~TForm1() = default;

} // namespace zx
