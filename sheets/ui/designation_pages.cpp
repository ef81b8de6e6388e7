/*
 * Builds the controls of the six designation pages inside the page control the window supplies,
 * and keeps the designation text in Edit1 in step with them. Every combo box, radio button and
 * spin edit ends in one of the Build…SheetName members. Each of these collects the control texts
 * and hands them to the free builder of the same name, which returns the text. Page switches run
 * in two steps: PageControl981Changing saves a typed TL designation while Edit1 still holds it,
 * then PageControl981Change refreshes captions, tab fonts and reading labels and either resets the
 * page on its first visit or rebuilds its designation. State that outlives a switch (first-visit
 * flags, TL typed mode and text, the chosen SMO nomenclature) lives in designationPages, and
 * options come from settings.
 */
#include "sheets/ui/designation_pages.h"

#include "core/settings.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "sheets/ui/spin_edit.h"
#include "widgets/page_control98.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace zx {
namespace {

QString Q(const char16_t* text) { return QString::fromUtf16(text); }

// The builders take CP1250 std::string, so every combo text is converted on the way out; with no
// current item (index −1) the text is empty.
std::string TextOf(const QComboBox* combo) { return QStringToCp1250(combo->currentText()); }

// Signals are blocked so that clearing and refilling does not fire currentIndexChanged and rebuild
// the designation from a half-filled list; callers rebuild once afterwards. An empty list leaves
// no current item (−1), otherwise the first item is chosen.
void Fill(QComboBox* combo, const std::vector<std::string>& items)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& item : items)
        combo->addItem(Cp1250ToQString(item));
    combo->setCurrentIndex(items.empty() ? -1 : 0);
}

// Also silent: the first-visit reset selects first items in bulk and then writes the designation
// once, through the page's scale or mode handler.
void SelectFirst(QComboBox* combo)
{
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Not editable, so the builders only ever see texts from the lists.
QComboBox* List(const std::vector<std::string>& items)
{
    auto* combo = new QComboBox;
    combo->setEditable(false);
    Fill(combo, items);
    return combo;
}

QRadioButton* Radio(const char16_t* caption) { return new QRadioButton(Q(caption)); }

// The page's own controls go below whatever the window put on the page.
void PlaceOnPage(TTabSheet98* page, QWidget* content)
{
    // On a grid the content takes a new row spanning all columns. The stretch goes on the row
    // after it (rowCount already counts the new row), so the page's controls stay packed at the
    // top.
    if (auto* grid = qobject_cast<QGridLayout*>(page->layout())) {
        grid->addWidget(content, grid->rowCount(), 0, 1, grid->columnCount());
        grid->setRowStretch(grid->rowCount(), 1);
    } else if (QLayout* layout = page->layout()) {
        layout->addWidget(content);
    } else {
        (new QVBoxLayout(page))->addWidget(content);
    }
}

// A row of radio buttons and the scale each stands for.
using ScaleButtons = std::vector<std::pair<QRadioButton*, int>>;

// Returns the scale of the first checked button; if none is checked it falls back to the first
// pair, e.g. 200000 for ZM or 5000 for SMO.
int CheckedScale(const ScaleButtons& buttons)
{
    for (const auto& [button, scale] : buttons)
        if (button->isChecked())
            return scale;
    return buttons.front().second;
}

// A caption label stacked over its field with no margins, so the fields line up in grid columns.
QWidget* Captioned(const char16_t* caption, QWidget* field)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(new QLabel(Q(caption)));
    layout->addWidget(field);
    return box;
}

} // namespace

// The reading edits' tooltips are copied before anything else runs. ShowReadingLabels clears them
// except under reduced S-42 input, and restores them from these copies.
TDesignationPages::TDesignationPages(const DesignationPanelControls& controls, QObject* parent)
    : QObject(parent), c_(controls), pageControl_(controls.PageControl981)
{
    readingHint1_ = c_.umValidEdit1->toolTip();
    readingHint2_ = c_.umValidEdit2->toolTip();
    BuildZmPage();
    BuildTopoS42Page();
    BuildTopoWgsPage();
    BuildSmoPage();
    BuildCadastralPage();
    BuildTlPage();
    BuildPanelButtons();
    // The page control shows every page whole.
    int pageWidth = 0, pageHeight = 0;
    // All pages are built before this loop, so the control is sized to the widest and the tallest
    // page. The tab strip's height (DisplayRect().top()) and a few pixels of frame are added.
    for (TTabSheet98* sheet : c_.Pages) {
        pageWidth = std::max(pageWidth, sheet->minimumSizeHint().width());
        pageHeight = std::max(pageHeight, sheet->minimumSizeHint().height());
    }
    TPageControl98* control = c_.PageControl981;
    control->setMinimumWidth(std::max(control->minimumWidth(), pageWidth + 8));
    control->setMinimumHeight(std::max(control->minimumHeight(), pageHeight + control->DisplayRect().top() + 4));
    connect(c_.CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    // Returning true never vetoes a switch; the handler only saves the typed TL text.
    c_.PageControl981->OnChanging = [this] {
        PageControl981Changing();
        return true;
    };
    c_.PageControl981->OnChange = [this] { PageControl981Change(); };
    // The window starts on the ZM page with its first items: designation 01.
    designationPages.FirstVisit[static_cast<std::size_t>(DesignationPage::Zm)] = false;
    PageControl981Change();
}

// The callbacks capture this; clearing them keeps a page control that outlives this object from
// calling into it. The null test covers the control going first.
TDesignationPages::~TDesignationPages()
{
    // The page control may outlive the pages, or go first with the window.
    if (pageControl_) {
        pageControl_->OnChanging = nullptr;
        pageControl_->OnChange = nullptr;
    }
}

// The index into c_.Pages is the DesignationPage value, so the enum's order must match the pages'
// order. A null or unknown active page counts as ZM.
DesignationPage TDesignationPages::ActivePage() const
{
    const TTabSheet98* active = c_.PageControl981->ActivePage();
    for (int k = 0; k < kDesignationPageCount; ++k)
        if (c_.Pages[static_cast<std::size_t>(k)] == active)
            return static_cast<DesignationPage>(k);
    return DesignationPage::Zm;
}

// ---- Construction of the pages ------------------------------------------------

void TDesignationPages::BuildZmPage()
{
    // Scale buttons go in row 0 and the five combos in row 1. ZmScaleClick at the end sets which
    // combos apply to 200000 and writes the first designation.
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    RadioButton15 = Radio(u"200000");
    RadioButton16 = Radio(u"100000");
    RadioButton17 = Radio(u"50000");
    RadioButton18 = Radio(u"25000");
    RadioButton19 = Radio(u"10000");
    RadioButton15->setChecked(true);
    RadioGroup(this, {RadioButton15, RadioButton16, RadioButton17, RadioButton18, RadioButton19});
    int column = 0;
    for (QRadioButton* b : {RadioButton15, RadioButton16, RadioButton17, RadioButton18, RadioButton19}) {
        layout->addWidget(b, 0, column++);
        OnRadioChosen(b, this, [this] { ZmScaleClick(); });
    }
    ComboBox2 = List(ZmSheetNumberItems());
    ComboBox7 = List(NumberItems(1, 4));
    ComboBox8 = List(NumberItems(1, 4));
    ComboBox9 = List(NumberItems(1, 4));
    ComboBox10 = List(NumberItems(1, 25, 2));
    column = 0;
    for (QComboBox* combo : {ComboBox2, ComboBox7, ComboBox8, ComboBox9, ComboBox10}) {
        layout->addWidget(combo, 1, column++);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { BuildZmSheetName(); });
    }
    PlaceOnPage(c_.Pages[0], page);
    ZmScaleClick();
}

void TDesignationPages::BuildTopoS42Page()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // The zone combo is not wired to the name builder. Its own handler first refills the
    // sheet-number list for the new zone, then builds, so the name never pairs a zone with the
    // other zone's numbers.
    ComboBox11 = List({"33", "34"});
    ComboBox12 = List(TopoSheetNumberItems(33, false));
    ComboBox13 = List(LetterItems('A', 4));
    ComboBox14 = List(LetterItems('a', 4));
    ComboBox15 = List(NumberItems(1, 4));
    ComboBox16 = List(NumberItems(1, 256));
    ComboBox17 = List(NumberItems(1, 4));
    ComboBox18 = List(NumberItems(1, 4));
    ComboBox19 = List(NumberItems(1, 4));
    int column = 0;
    for (QComboBox* combo : {ComboBox11, ComboBox12, ComboBox13, ComboBox14, ComboBox15}) {
        layout->addWidget(combo, 0, column++);
        if (combo != ComboBox11)
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { BuildTopoS42SheetName(); });
    }
    connect(ComboBox11, &QComboBox::currentIndexChanged, this, [this] { ComboBox11Change(); });
    column = 1;
    for (QComboBox* combo : {ComboBox16, ComboBox17, ComboBox18, ComboBox19}) {
        layout->addWidget(combo, 1, column++);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { BuildTopoS42SheetName(); });
    }
    RadioButton20 = Radio(u"100000");
    RadioButton21 = Radio(u"50000");
    RadioButton22 = Radio(u"25000");
    RadioButton23 = Radio(u"10000");
    RadioButton24 = Radio(u"5000");
    RadioButton25 = Radio(u"2000");
    RadioButton26 = Radio(u"1000");
    RadioButton27 = Radio(u"500");
    RadioButton20->setChecked(true);
    RadioGroup(this, {RadioButton20, RadioButton21, RadioButton22, RadioButton23, RadioButton24, RadioButton25,
                      RadioButton26, RadioButton27});
    column = 0;
    for (QRadioButton* b : {RadioButton20, RadioButton21, RadioButton22, RadioButton23, RadioButton24, RadioButton25,
                            RadioButton26, RadioButton27}) {
        // Four buttons per row from grid row 2, e.g. the fifth button (index 4, 1:5000) lands at
        // row 3, column 0.
        layout->addWidget(b, 2 + column / 4, column % 4);
        ++column;
        OnRadioChosen(b, this, [this] { TopoS42ScaleClick(); });
    }
    PlaceOnPage(c_.Pages[1], page);
    // Only the enabled states are set here; the designation is written on the page's first visit.
    EnableTopoS42Controls(100000);
}

void TDesignationPages::BuildTopoWgsPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    ComboBox31 = List({"33", "34"});
    ComboBox32 = List(TopoSheetNumberItems(33, true));
    ComboBox33 = List(LetterItems('A', 4));
    ComboBox34 = List(LetterItems('a', 4));
    int column = 0;
    for (QComboBox* combo : {ComboBox31, ComboBox32, ComboBox33, ComboBox34}) {
        layout->addWidget(combo, 0, column++);
        if (combo != ComboBox31)
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { BuildTopoWgsSheetName(); });
    }
    // Same pattern as the S-42 page: a zone change refills ComboBox32 before the name is rebuilt.
    connect(ComboBox31, &QComboBox::currentIndexChanged, this, [this] { ComboBox31Change(); });
    RadioButton58 = Radio(u"100000");
    RadioButton59 = Radio(u"50000");
    RadioButton60 = Radio(u"25000");
    RadioButton58->setChecked(true);
    RadioGroup(this, {RadioButton58, RadioButton59, RadioButton60});
    column = 0;
    for (QRadioButton* b : {RadioButton58, RadioButton59, RadioButton60}) {
        layout->addWidget(b, 1, column++);
        OnRadioChosen(b, this, [this] { TopoWgsScaleClick(); });
    }
    PlaceOnPage(c_.Pages[2], page);
    EnableTopoWgsControls(100000);
}

void TDesignationPages::BuildSmoPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // Left empty here; ApplyFirstVisit and RefillSmoTowns fill it from SmoTownItems.
    ComboBox1 = new QComboBox;  // filled on the first visit, from the town table active then
    ComboBox1->setEditable(false);
    ComboBox1->setMaxVisibleItems(20);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    Label54 = new QLabel(Q(u"FEDERÁLNÍ NÁZVY"));
    // Shown only while settings.FederalSmoNamesIn is set, see RefillSmoTowns.
    Label54->setVisible(false);
    SpeedButton18 = new QToolButton;
    SpeedButton18->setObjectName(QStringLiteral("SpeedButton18"));
    SpeedButton18->setText(QStringLiteral("SMO"));
    SpeedButton18->setToolTip(Q(u"Tabulka označení map SMO"));
    connect(SpeedButton18, &QToolButton::clicked, this, [this] { SpeedButton18Click(); });
    auto* top = new QHBoxLayout;
    top->addWidget(ComboBox1, 1);
    top->addWidget(Label54);
    top->addWidget(SpeedButton18);
    layout->addLayout(top, 0, 0, 1, 4);

    // The eight spin edits take their ranges from SmoSpinEditRange. Every change goes to
    // SpinEdit1Change; leaving an edit passes its 1-based index to SpinEditExit.
    for (int k = 0; k < 8; ++k) {
        const SpinRange range = SmoSpinEditRange(k);
        auto* edit = new TSpinEdit(range.Min, range.Max);
        edit->setObjectName(QStringLiteral("SpinEdit%1").arg(k + 1));
        edit->setMinimumWidth(48);
        edit->OnChange = [this] { SpinEdit1Change(); };
        edit->OnExit = [this, k] { SpinEditExit(k + 1); };
        SpinEdits[static_cast<std::size_t>(k)] = edit;
    }
    // The spin edits stand in the order of the designation: column-row, the
    // quadrant digits, column-row of the 1:200 sheet.
    auto* parts = new QHBoxLayout;
    const auto separator = [parts](const char* text) { parts->addWidget(new QLabel(QString::fromLatin1(text))); };
    parts->addWidget(SpinEdits[0]);
    separator("-");
    parts->addWidget(SpinEdits[1]);
    separator("/");
    for (std::size_t k = 2; k < 6; ++k)
        parts->addWidget(SpinEdits[k]);
    separator("/");
    parts->addWidget(SpinEdits[6]);
    separator("-");
    parts->addWidget(SpinEdits[7]);
    parts->addStretch();
    layout->addLayout(parts, 1, 0, 1, 4);

    RadioButton4 = Radio(u"5000");
    RadioButton5 = Radio(u"2000");
    RadioButton6 = Radio(u"1000");
    RadioButton7 = Radio(u"500");
    RadioButton8 = Radio(u"250");
    RadioButton9 = Radio(u"200");
    RadioButton34 = Radio(u"50000");
    // 1:50 000 is listed first in the group and the layout, but 1:5000 is the initial and
    // first-visit scale.
    RadioButton4->setChecked(true);
    RadioGroup(this, {RadioButton34, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8,
                      RadioButton9});
    int column = 0;
    for (QRadioButton* b : {RadioButton34, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8,
                            RadioButton9}) {
        layout->addWidget(b, 2 + column / 4, column % 4);
        ++column;
        OnRadioChosen(b, this, [this] { SmoScaleClick(); });
    }
    PlaceOnPage(c_.Pages[3], page);
    // Only enables the edits that apply to 1:5000; no designation is written before the first
    // visit.
    EnableSmoSpinEdits(5000);
}

void TDesignationPages::BuildCadastralPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    ComboBox3 = List({"Z", "V"});
    ComboBox4 = List(CadastralColumnItems());
    ComboBox5 = List(CadastralLayerItems());
    ComboBox6 = List(Cadastral2880SheetItems());
    // Stays empty and disabled at 1:2880; CadastralScaleClick fills it with the parts of the
    // chosen scale.
    ComboBox36 = List({});
    ComboBox36->setEnabled(false);
    const std::pair<const char16_t*, QComboBox*> fields[] = {
        {u"sekce", ComboBox3},     {u"sloupec", ComboBox4},        {u"vrstva", ComboBox5},
        {u"list 2880", ComboBox6}, {u"list 1440/720", ComboBox36},
    };
    int column = 0;
    for (const auto& [caption, combo] : fields) {
        layout->addWidget(Captioned(caption, combo), 0, column++);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { BuildCadastralSheetName(); });
    }
    auto* scale = new QGroupBox(Q(u"Měřítko"));
    auto* scaleLayout = new QHBoxLayout(scale);
    RadioButton61 = Radio(u"2880");
    RadioButton62 = Radio(u"1440");
    RadioButton63 = Radio(u"720");
    RadioButton61->setChecked(true);
    RadioGroup(this, {RadioButton61, RadioButton62, RadioButton63});
    for (QRadioButton* b : {RadioButton61, RadioButton62, RadioButton63}) {
        scaleLayout->addWidget(b);
        OnRadioChosen(b, this, [this] { CadastralScaleClick(); });
    }
    layout->addWidget(scale, 1, 0, 1, 3);
    // No scale click here; the first visit selects 1:2880 and runs CadastralScaleClick.
    PlaceOnPage(c_.Pages[4], page);
}

// Three modes: a 1:100 000 sheet from column and layer, a designation typed into Edit1, or a
// nomenclature sheet from block number and part. The start mode is 1:100 000, so the nomenclature
// combos start disabled.
void TDesignationPages::BuildTlPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    RadioButton35 = Radio(u"100000");
    RadioButton36 = Radio(u"20000; 2000; 1000; 500");
    RadioButton37 = Radio(u"Nomenklatura");
    RadioButton35->setChecked(true);
    RadioGroup(this, {RadioButton35, RadioButton36, RadioButton37});
    ComboBox21 = List(TlColumnItems());
    ComboBox22 = List(TlLayerItems());
    ComboBox23 = List(NtlNumberItems());
    ComboBox24 = List(NumberItems(1, 25, 2));
    layout->addWidget(RadioButton35, 0, 0);
    layout->addWidget(ComboBox21, 0, 1);
    layout->addWidget(ComboBox22, 0, 2);
    layout->addWidget(RadioButton36, 1, 0, 1, 3);
    layout->addWidget(RadioButton37, 2, 0);
    layout->addWidget(ComboBox23, 2, 1);
    layout->addWidget(ComboBox24, 2, 2);
    OnRadioChosen(RadioButton35, this, [this] { TlModeClick(TlMode::Sheet100000); });
    OnRadioChosen(RadioButton36, this, [this] { TlModeClick(TlMode::Typed); });
    OnRadioChosen(RadioButton37, this, [this] { TlModeClick(TlMode::Nomenclature); });
    for (QComboBox* combo : {ComboBox21, ComboBox22, ComboBox23, ComboBox24})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { BuildTlSheetName(); });
    ComboBox23->setEnabled(false);
    ComboBox24->setEnabled(false);
    PlaceOnPage(c_.Pages[5], page);
}

void TDesignationPages::BuildPanelButtons()
{
    PanelButtons = new QWidget;
    auto* layout = new QHBoxLayout(PanelButtons);
    layout->setContentsMargins(0, 0, 0, 0);
    // Captions are short words for the pictures of the buttons.
    const auto button = [layout](const QString& name, const QString& caption) {
        auto* b = new QToolButton;
        b->setObjectName(name);
        b->setText(caption);
        layout->addWidget(b);
        return b;
    };
    SpeedButton19 = button(QStringLiteral("SpeedButton19"), Q(u"Z/J"));
    SpeedButton12 = button(QStringLiteral("SpeedButton12"), Q(u"Mapa"));
    SpeedButton4 = button(QStringLiteral("SpeedButton4"), Q(u"Rozměry"));
    SpeedButton4->setToolTip(Q(u"Informace o rozměrech mapových listů"));
    layout->addStretch();
    connect(SpeedButton19, &QToolButton::clicked, this, [this] { SpeedButton19Click(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    // The filter lets the button react to a right-button press, which clicked does not report.
    SpeedButton12->installEventFilter(this);
}

// The press is only observed: the base filter does not consume it, so the button still handles the
// event normally.
bool TDesignationPages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SpeedButton12 && event->type() == QEvent::MouseButtonPress)
        SpeedButton12MouseDown(static_cast<QMouseEvent*>(event)->button());
    return QObject::eventFilter(watched, event);
}

// ---- Designation builders ------------------------------------------------------

void TDesignationPages::SetDesignation(const std::string& text) { c_.Edit1->setText(Cp1250ToQString(text)); }

int TDesignationPages::ZmScale() const
{
    return CheckedScale({{RadioButton15, 200000},
                            {RadioButton16, 100000},
                            {RadioButton17, 50000},
                            {RadioButton18, 25000},
                            {RadioButton19, 10000}});
}

int TDesignationPages::TopoS42Scale() const
{
    return CheckedScale({{RadioButton20, 100000},
                         {RadioButton21, 50000},
                         {RadioButton22, 25000},
                         {RadioButton23, 10000},
                         {RadioButton24, 5000},
                         {RadioButton25, 2000},
                         {RadioButton26, 1000},
                         {RadioButton27, 500}});
}

int TDesignationPages::TopoWgsScale() const
{
    return CheckedScale({{RadioButton58, 100000}, {RadioButton59, 50000}, {RadioButton60, 25000}});
}

// Reads every combo whatever its enabled state; which parts apply to the scale is left to
// zx::BuildZmSheetName.
void TDesignationPages::BuildZmSheetName()
{
    ZmChoice z;
    z.Scale = ZmScale();
    z.Number = TextOf(ComboBox2);
    z.Quadrant1 = TextOf(ComboBox7);
    z.Quadrant2 = TextOf(ComboBox8);
    z.Quadrant3 = TextOf(ComboBox9);
    z.Part = TextOf(ComboBox10);
    SetDesignation(zx::BuildZmSheetName(z));
}

void TDesignationPages::BuildTopoS42SheetName()
{
    TopoS42Choice t;
    t.Scale = TopoS42Scale();
    t.Zone = TextOf(ComboBox11);
    t.Number = TextOf(ComboBox12);
    t.Quarter50 = TextOf(ComboBox13);
    t.Quarter25 = TextOf(ComboBox14);
    t.Quarter10 = TextOf(ComboBox15);
    t.Sheet5000 = TextOf(ComboBox16);
    t.Digit1 = TextOf(ComboBox17);
    t.Digit2 = TextOf(ComboBox18);
    t.Digit3 = TextOf(ComboBox19);
    SetDesignation(zx::BuildTopoS42SheetName(t));
}

void TDesignationPages::BuildTopoWgsSheetName()
{
    TopoWgsChoice t;
    t.Scale = TopoWgsScale();
    t.Zone = TextOf(ComboBox31);
    t.Number = TextOf(ComboBox32);
    t.Quarter50 = TextOf(ComboBox33);
    t.Quarter25 = TextOf(ComboBox34);
    SetDesignation(zx::BuildTopoWgsSheetName(t));
}

int TDesignationPages::SmoScale() const
{
    return CheckedScale({{RadioButton4, 5000},
                         {RadioButton5, 2000},
                         {RadioButton6, 1000},
                         {RadioButton7, 500},
                         {RadioButton8, 250},
                         {RadioButton9, 200},
                         {RadioButton34, 50000}});
}

// Only writes while the SMO page is shown. Spin edit repairs and a town refill can fire while
// another page is active, and would otherwise overwrite that page's designation.
void TDesignationPages::BuildSmoSheetName()
{
    if (ActivePage() != DesignationPage::Smo)
        return;
    SmoChoice s;
    s.Scale = SmoScale();
    s.Town = TextOf(ComboBox1);
    s.Column = SpinEdits[0]->Value();
    s.Row = SpinEdits[1]->Value();
    for (std::size_t level = 0; level < 4; ++level)
        s.Quadrants[level] = SpinEdits[2 + level]->Value();
    s.Column200 = SpinEdits[6]->Value();
    s.Row200 = SpinEdits[7]->Value();
    SetDesignation(zx::BuildSmoSheetName(s));
}

// The part is set only when ComboBox36 has a current item; with an empty list it keeps its
// default.
void TDesignationPages::BuildCadastralSheetName()
{
    CadastralChoice k;
    k.Section = TextOf(ComboBox3);
    k.Column = TextOf(ComboBox4);
    k.Layer = TextOf(ComboBox5);
    k.Sheet = TextOf(ComboBox6);
    if (ComboBox36->currentIndex() >= 0)
        k.Part = TextOf(ComboBox36);
    SetDesignation(zx::BuildCadastralSheetName(k));
}

TlMode TDesignationPages::ActiveTlMode() const
{
    // Checks Typed, then Nomenclature; anything else counts as the 1:100 000 mode.
    return RadioButton36->isChecked() ? TlMode::Typed
           : RadioButton37->isChecked() ? TlMode::Nomenclature
                                        : TlMode::Sheet100000;
}

// The builder also gets the current Edit1 text. Edit1 is writable only in Typed mode.
void TDesignationPages::BuildTlSheetName()
{
    TlChoice t;
    t.Mode = ActiveTlMode();
    t.Column = TextOf(ComboBox21);
    t.Layer = TextOf(ComboBox22);
    t.Number = TextOf(ComboBox23);
    t.Part = TextOf(ComboBox24);
    SetDesignation(zx::BuildTlSheetName(t, QStringToCp1250(c_.Edit1->text())));
    c_.Edit1->setReadOnly(t.Mode != TlMode::Typed);
}

// ---- Scale buttons -------------------------------------------------------------

void TDesignationPages::ZmScaleClick()
{
    // The enabled flags come from ZmControlsEnabled for the checked scale, and the designation is
    // rebuilt because its length depends on the scale.
    const ZmEnabled e = ZmControlsEnabled(ZmScale());
    ComboBox7->setEnabled(e.ComboBox7);
    ComboBox8->setEnabled(e.ComboBox8);
    ComboBox9->setEnabled(e.ComboBox9);
    ComboBox10->setEnabled(e.ComboBox10);
    BuildZmSheetName();
}

void TDesignationPages::EnableTopoS42Controls(int scale)
{
    const TopoS42Enabled e = TopoS42ControlsEnabled(scale);
    ComboBox13->setEnabled(e.ComboBox13);
    ComboBox14->setEnabled(e.ComboBox14);
    ComboBox15->setEnabled(e.ComboBox15);
    ComboBox16->setEnabled(e.ComboBox16);
    ComboBox17->setEnabled(e.ComboBox17);
    ComboBox18->setEnabled(e.ComboBox18);
    ComboBox19->setEnabled(e.ComboBox19);
}

void TDesignationPages::EnableTopoWgsControls(int scale)
{
    const TopoWgsEnabled e = TopoWgsControlsEnabled(scale);
    ComboBox33->setEnabled(e.ComboBox33);
    ComboBox34->setEnabled(e.ComboBox34);
}

void TDesignationPages::EnableSmoSpinEdits(int scale)
{
    const std::array<bool, 8> enabled = SmoSpinEditsEnabled(scale);
    for (std::size_t k = 0; k < 8; ++k)
        SpinEdits[k]->setEnabled(enabled[k]);
}

void TDesignationPages::TopoS42ScaleClick()
{
    EnableTopoS42Controls(TopoS42Scale());
    BuildTopoS42SheetName();
}

void TDesignationPages::TopoWgsScaleClick()
{
    EnableTopoWgsControls(TopoWgsScale());
    BuildTopoWgsSheetName();
}

void TDesignationPages::SmoScaleClick()
{
    EnableSmoSpinEdits(SmoScale());
    BuildSmoSheetName();
}

void TDesignationPages::CadastralScaleClick()
{
    // 1:720 is tested before 1:1440; with neither checked the scale is 2880. The part list is
    // refilled silently and the name is built once at the end.
    const int scale = RadioButton63->isChecked() ? 720 : RadioButton62->isChecked() ? 1440 : 2880;
    Fill(ComboBox36, CadastralPartItems(scale));
    ComboBox36->setEnabled(scale != 2880);
    BuildCadastralSheetName();
}

// Leaving Typed mode saves the typed text before the mode flag changes and before BuildTlSheetName
// overwrites Edit1. Entering Typed mode restores the saved text, makes Edit1 writable and focuses
// it, with no build.
void TDesignationPages::TlModeClick(TlMode mode)
{
    DesignationPageState& st = designationPages;
    if (st.TlTypedMode && mode != TlMode::Typed)
        st.TypedTlDesignation = QStringToCp1250(c_.Edit1->text());
    ComboBox21->setEnabled(mode == TlMode::Sheet100000);
    ComboBox22->setEnabled(mode == TlMode::Sheet100000);
    ComboBox23->setEnabled(mode == TlMode::Nomenclature);
    ComboBox24->setEnabled(mode == TlMode::Nomenclature);
    st.TlTypedMode = mode == TlMode::Typed;
    if (mode == TlMode::Typed) {
        SetDesignation(st.TypedTlDesignation);
        c_.Edit1->setReadOnly(false);
        c_.Edit1->setFocus();
        return;
    }
    BuildTlSheetName();
}

void TDesignationPages::ComboBox11Change()
{
    // Any zone text other than "34" is taken as 33.
    Fill(ComboBox12, TopoSheetNumberItems(TextOf(ComboBox11) == "34" ? 34 : 33, false));
    BuildTopoS42SheetName();
}

void TDesignationPages::ComboBox31Change()
{
    Fill(ComboBox32, TopoSheetNumberItems(TextOf(ComboBox31) == "34" ? 34 : 33, true));
    BuildTopoWgsSheetName();
}

void TDesignationPages::ComboBox1Change()
{
    // The designation is built first; an empty nomenclature for the town keeps the previously
    // selected one.
    BuildSmoSheetName();
    const std::string nomenclature = SmoNomenclatureOfTown(TextOf(ComboBox1), settings.FederalSmoNamesIn);
    if (!nomenclature.empty())
        designationPages.SelectedSmoNomenclature = nomenclature;
}

// ---- Spin edits ------------------------------------------------------------------

void TDesignationPages::RepairSpinEdit(TSpinEdit* edit)
{
    const QString repaired = QString::number(edit->Value());
    if (edit->Text() != repaired)
        edit->SetText(repaired);
}

// SetText fires OnChange again, which lands back here. The flag stops the nesting, and the name is
// built once, after all eight edits are tidied.
void TDesignationPages::SpinEdit1Change()
{
    // Rewriting a text changes it again: the repair must not run inside itself.
    if (repairing_)
        return;
    repairing_ = true;
    for (TSpinEdit* edit : SpinEdits)
        RepairSpinEdit(edit);
    repairing_ = false;
    BuildSmoSheetName();
}

// The index is 1-based as bound in BuildSmoPage; values outside 1..8 are ignored. Only the left
// edit is tidied, and the designation is not rebuilt.
void TDesignationPages::SpinEditExit(int index)
{
    if (index < 1 || index > 8 || repairing_)
        return;
    repairing_ = true;
    RepairSpinEdit(SpinEdits[static_cast<std::size_t>(index - 1)]);
    repairing_ = false;
}

// ---- Page control ------------------------------------------------------------------

void TDesignationPages::ShowReadingLabels()
{
    // Reduced kilometre input applies only on the TOPO S-42 page with CheckBox3 checked. Then the
    // labels read Y-red/X-red, the saved tooltips return, and the orientation button is disabled.
    const bool reduced = ActivePage() == DesignationPage::TopoS42 && c_.CheckBox3->isChecked();
    if (reduced) {
        c_.Label10->setText(QStringLiteral(" Y-red"));
        c_.Label11->setText(QStringLiteral(" X-red"));
    } else {
        // In every other case the label texts follow the shared reading orientation that
        // SpeedButton19 cycles.
        const std::array<std::string, 2> labels = ReadingLabelTexts(*c_.ReadingOrientation);
        c_.Label10->setText(Cp1250ToQString(labels[0]));
        c_.Label11->setText(Cp1250ToQString(labels[1]));
    }
    c_.umValidEdit1->setToolTip(reduced ? readingHint1_ : QString());
    c_.umValidEdit2->setToolTip(reduced ? readingHint2_ : QString());
    SpeedButton19->setEnabled(!reduced);
}

void TDesignationPages::ApplyFirstVisit(DesignationPage page)
{
    // Each case selects first items silently and ends in the page's scale or mode handler, which
    // sets the enabled states and writes the designation. ZM breaks out of the switch to reach
    // ZmScaleClick; the other cases return.
    switch (page) {
    case DesignationPage::Zm:
        for (QComboBox* combo : {ComboBox2, ComboBox7, ComboBox8, ComboBox9, ComboBox10})
            SelectFirst(combo);
        break;
    case DesignationPage::TopoS42:
        for (QComboBox* combo : {ComboBox11, ComboBox13, ComboBox14, ComboBox15, ComboBox16, ComboBox17, ComboBox18,
                                 ComboBox19})
            SelectFirst(combo);
        // The zone combo was reset to "33" with signals blocked, so its change handler did not
        // run; the sheet numbers are refilled for zone 33 here.
        Fill(ComboBox12, TopoSheetNumberItems(33, false));
        RadioButton20->setChecked(true);
        TopoS42ScaleClick();
        return;
    case DesignationPage::TopoWgs:
        for (QComboBox* combo : {ComboBox31, ComboBox33, ComboBox34})
            SelectFirst(combo);
        Fill(ComboBox32, TopoSheetNumberItems(33, true));
        RadioButton58->setChecked(true);
        TopoWgsScaleClick();
        return;
    case DesignationPage::Smo:
        // The town list is loaded from the town table active at the first visit.
        Fill(ComboBox1, SmoTownItems());
        RadioButton4->setChecked(true);
        SmoScaleClick();
        return;
    case DesignationPage::Cadastral2880:
        for (QComboBox* combo : {ComboBox3, ComboBox4, ComboBox5, ComboBox6})
            SelectFirst(combo);
        RadioButton61->setChecked(true);
        CadastralScaleClick();
        return;
    case DesignationPage::Tl:
        for (QComboBox* combo : {ComboBox21, ComboBox22, ComboBox23, ComboBox24})
            SelectFirst(combo);
        RadioButton35->setChecked(true);
        TlModeClick(TlMode::Sheet100000);
        return;
    }
    ZmScaleClick();
}

void TDesignationPages::RebuildPage(DesignationPage page)
{
    switch (page) {
    case DesignationPage::Zm: BuildZmSheetName(); break;
    case DesignationPage::TopoS42: BuildTopoS42SheetName(); break;
    case DesignationPage::TopoWgs: BuildTopoWgsSheetName(); break;
    case DesignationPage::Smo: BuildSmoSheetName(); break;
    case DesignationPage::Cadastral2880: BuildCadastralSheetName(); break;
    case DesignationPage::Tl:
        // In Typed mode the stored text is restored instead of building one from the combos.
        if (designationPages.TlTypedMode)
            SetDesignation(designationPages.TypedTlDesignation);
        else
            BuildTlSheetName();
        break;
    }
}

void TDesignationPages::PageControl981Change()
{
    // The height caption and hint depend on the page and on the height settings.
    const DesignationPage page = ActivePage();
    const HeightCaption height =
        MapPanelHeightCaption(page, settings.NormalHeightInput, settings.EllipsoidalPerSystem);
    c_.Label29->setText(Cp1250ToQString(height.Label));
    c_.FloatEdit6->setToolTip(Cp1250ToQString(height.Hint));

    const TTabSheet98* active = c_.PageControl981->ActivePage();
    for (TTabSheet98* sheet : c_.Pages) {
        QFont font = sheet->TabFont();
        // The active tab's caption is bold and underlined; all the others are reset.
        font.setBold(sheet == active);
        font.setUnderline(sheet == active);
        sheet->SetTabFont(font);
    }

    ShowReadingLabels();

    bool& firstVisit = designationPages.FirstVisit[static_cast<std::size_t>(page)];
    // The flag is cleared before ApplyFirstVisit, so handlers that run during the reset see the
    // page as visited.
    if (firstVisit) {
        firstVisit = false;
        ApplyFirstVisit(page);
    } else {
        RebuildPage(page);
    }
    // Runs last because first-visit handlers and TlModeClick set the read-only state themselves;
    // DesignationReadOnly gives the final state.
    c_.Edit1->setReadOnly(DesignationReadOnly(page, settings.AllowSheetNameEdit, designationPages.TlTypedMode));
}

void TDesignationPages::PageControl981Changing()
{
    // Runs before the switch, while Edit1 still holds the text typed on the TL page.
    if (ActivePage() == DesignationPage::Tl && designationPages.TlTypedMode)
        designationPages.TypedTlDesignation = QStringToCp1250(c_.Edit1->text());
}

void TDesignationPages::RefillSmoTowns()
{
    // Resets the SMO page to 1:5000 with the new town list. The designation only changes if the
    // SMO page is shown, because of the guard in BuildSmoSheetName.
    Label54->setVisible(settings.FederalSmoNamesIn);
    Fill(ComboBox1, SmoTownItems());
    RadioButton4->setChecked(true);
    SmoScaleClick();
}

// ---- Panel buttons ---------------------------------------------------------------

void TDesignationPages::CheckBox3Click() { ShowReadingLabels(); }

void TDesignationPages::SpeedButton19Click()
{
    *c_.ReadingOrientation = NextReadingOrientation(*c_.ReadingOrientation);
    ShowReadingLabels();
}

void TDesignationPages::SpeedButton12Click()
{
    // Passes the page, the designation text and the state of RadioButton13. The reply's Error flag
    // picks the icon and title of the message.
    const PanelMessage m =
        SetOutputMap(ActivePage(), QStringToCp1250(c_.Edit1->text()), c_.RadioButton13->isChecked());
    platform::ShowOkMessage(m.Error ? platform::MessageIcon::Critical : platform::MessageIcon::Info,
                            m.Error ? "Chyba" : "Informace", m.Text);
}

void TDesignationPages::SpeedButton12MouseDown(Qt::MouseButton button)
{
    // Only the right button shows the status; left clicks go through SpeedButton12Click.
    if (button != Qt::RightButton)
        return;
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", OutputMapStatusText());
}

void TDesignationPages::SpeedButton18Click()
{
    // Both window callbacks are optional and skipped when unset; the SMO designation is rebuilt
    // either way.
    if (ShowSmoDesignationTable)
        ShowSmoDesignationTable();
    BuildSmoSheetName();
}

void TDesignationPages::SpeedButton4Click()
{
    if (ShowSheetDimensions)
        ShowSheetDimensions();
}

} // namespace zx
