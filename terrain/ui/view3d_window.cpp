/*
 * Builds the 3D terrain window: an 800×600 picture beside a panel of style buttons, view
 * parameters, section and rotation controls and tools. Every drawing path first copies the
 * controls into the shared view3D state with ReadControls; RedrawStyle then picks a full render, a
 * recolouring of the existing relief or the wire model alone, by the style chosen and
 * View3DReprojectNeeded. Show3DView is the entry for a new build: it takes the WaitingWork slot,
 * hands Prepare3DView progress hooks bound to the TForm61 window and map callbacks from Links,
 * then resets controls and shows the window. "Překreslit", "Přizpůsobit" and the rotation all end
 * in Button3Click and stop at once while progress.WorkRunning is set. Each Links callback is
 * tested before it is called, so a missing one leaves its feature off.
 */
#include "terrain/ui/view3d_window.h"

#include "core/rounding.h"
#include "platform/colour_dialog.h"
#include "platform/qt/image_qt.h"
#include "platform/qt/picture_print.h"
#include "platform/qt/picture_save.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"
#include "terrain/progress_state.h"
#include "terrain/relief_3d.h"
#include "terrain/show_3d_view.h"
#include "terrain/ui/progress_window.h"
#include "terrain/ui/wire_settings_dialog.h"
#include "terrain/view3d_render.h"
#include "terrain/view3d_settings.h"
#include "widgets/busy_cursor.h"
#include "widgets/grad_btn.h"
#include "widgets/mode_button.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// A spin box of the panel's 20-pixel row height; the value is set after the range, so a starting
// value outside it is clamped into it.
QSpinBox* Spin(int min, int max, int step, int value)
{
    auto* spin = new QSpinBox;
    spin->setFixedHeight(20);
    spin->setRange(min, max);
    spin->setSingleStep(step);
    spin->setValue(value);
    return spin;
}

// The panel beside the picture must stay within the picture's height.
void Compact(QGridLayout* grid)
{
    grid->setContentsMargins(6, 2, 6, 3);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(4);
}

// Sets a value with the box's signals blocked, so a reset from code fires no valueChanged, which
// for SpinEdit1, SpinEdit3 and SpinEdit4 would mark a new projection.
void SetQuietly(QSpinBox* spin, int value)
{
    const QSignalBlocker block(spin);
    spin->setValue(value);
}

// A swatch shows one flat colour: both ends of the gradient get it.
void PaintSwatch(TGradBtn* swatch, TColor colour)
{
    swatch->SetBeginColor(colour);
    swatch->SetEndColor(colour);
}

// Counts the 8-bit channels at bits 0, 8 and 16 that are below 127; e.g. 0x00FF0000 gives 2 and
// 0x00FFFFFF gives 0.
int ChannelsBelow127(TColor colour)
{
    int dark = 0;
    for (const int shift : {0, 8, 16})
        dark += ((colour >> shift) & 0xFF) < 127;
    return dark;
}

// The numbers under the height scale.
QFont ScaleNumberFont()
{
    // PrintFooterTop measures this same font, so the numbers drawn and the room kept for them
    // agree.
    QFont font(QStringLiteral("Arial"), 8);
    font.setBold(true);
    return font;
}

} // namespace

// Z factors from -3 to 3 in tenths, -0.7 left out, whole values without a decimal: -30 gives "-3",
// -29 gives "-2.9", -6 gives "-0.6", 10 gives "1". That is 60 items, and index 29, taken as the
// default below, is "0".
QStringList ZFactorItems()
{
    QStringList items;
    for (int tenths = -30; tenths <= 30; ++tenths) {
        if (tenths == -7)
            continue;
        items << (tenths % 10 == 0 ? QString::number(tenths / 10) : QString::number(tenths / 10.0, 'f', 1));
    }
    return items;
}

// Lays out picture and panel, wires every control, and centres the fixed-size window on the
// primary screen, keeping that position in View3DOffsetX and View3DOffsetY for Show3DWindow.
TForm47::TForm47(TForm61& progressWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      progress_(progressWindow), picture_(800, 600, QImage::Format_RGB32)
{
    setWindowTitle(u"3D vizualizace terénu"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 0);
    outer->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    outer->addLayout(row);
    Image1 = new QLabel;
    Image1->setFixedSize(800, 600);
    // Mouse tracking delivers moves without a button held, which eventFilter turns into the height
    // readout.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    row->addWidget(Image1, 0, Qt::AlignTop);

    auto* panelWidget = new QWidget;
    panelWidget->setFixedWidth(236);
    auto* panel = new QVBoxLayout(panelWidget);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    row->addWidget(panelWidget, 0, Qt::AlignTop);

    auto* styles = new QGroupBox(u"Styl zobrazení"_s);
    auto* styleGrid = new QGridLayout(styles);
    Compact(styleGrid);
    RadioButton1 = new QRadioButton(u"Mapa"_s);
    RadioButton5 = new QRadioButton(u"Mapa + drátový model"_s);
    RadioButton3 = new QRadioButton(u"Reliéf 2D"_s);
    RadioButton2 = new QRadioButton(u"Reliéf 3D"_s);
    RadioButton6 = new QRadioButton(u"Reliéf 3D + drátový model"_s);
    RadioButton4 = new QRadioButton(u"Drátový model"_s);
    RadioButton1->setChecked(true);
    RadioGroup(this, {RadioButton1, RadioButton5, RadioButton3, RadioButton2, RadioButton6, RadioButton4});
    int r = 0;
    for (QRadioButton* b : {RadioButton1, RadioButton5, RadioButton3, RadioButton2, RadioButton6})
        styleGrid->addWidget(b, r++, 0, 1, 2);
    GradBtn2 = new TGradBtn;
    GradBtn2->setToolTip(u"Nastavení barvy a velikosti mřížky drátového modelu"_s);
    GradBtn2->setFixedSize(34, 20);
    styleGrid->addWidget(RadioButton4, r, 0);
    styleGrid->addWidget(GradBtn2, r++, 1, Qt::AlignRight);
    CheckBox4 = new QCheckBox(u"vykreslit neviditelné hrany DM"_s);
    CheckBox2 = new QCheckBox(u"výšky reliéfu relativní"_s);
    CheckBox3 = new QCheckBox(u"zobrazit výškovou škálu"_s);
    // The relief options start disabled because "Mapa" is checked; SetStyleFlags enables them for
    // the relief styles.
    CheckBox2->setEnabled(false);
    CheckBox3->setEnabled(false);
    ComboBox1 = new QComboBox;
    ComboBox1->setFixedHeight(20);
    ComboBox1->addItems({u"barevná"_s, u"stupně šedi"_s});
    ComboBox1->setEnabled(false);
    styleGrid->addWidget(CheckBox4, r++, 0, 1, 2);
    styleGrid->addWidget(CheckBox2, r++, 0, 1, 2);
    styleGrid->addWidget(CheckBox3, r++, 0, 1, 2);
    styleGrid->addWidget(new QLabel(u"škála"_s), r, 0);
    styleGrid->addWidget(ComboBox1, r++, 1);
    panel->addWidget(styles);

    GroupBox1 = new QGroupBox(u"Parametry zobrazení"_s);
    auto* params = new QGridLayout(GroupBox1);
    Compact(params);
    SpinEdit3 = Spin(50, 200, 2, 100);
    SpinEdit4 = Spin(0, 500, 5, 100);
    ComboBox3 = new QComboBox;
    ComboBox3->setFixedHeight(20);
    ComboBox3->addItems(ZFactorItems());
    ComboBox3->setCurrentIndex(29);
    SpinEdit1 = Spin(-180, 180, 5, 45);
    SpinEdit2 = Spin(5, 90, 5, 45);
    SpinEdit5 = Spin(-400, 400, 10, 0);
    SpinEdit6 = Spin(-400, 400, 10, 0);
    GradBtn1 = new TGradBtn;
    GradBtn1->setToolTip(u"Nastavení barvy pozadí"_s);
    GradBtn1->setFixedSize(34, 20);
    PaintSwatch(GradBtn1, view3D.View3DBackgroundColour);
    SpeedButton2 = new QToolButton;
    SpeedButton2->setText(u"Přizpůsobit"_s);
    SpeedButton2->setToolTip(u"Přizbůsobit velikost kresby"_s);
    // Label and control pairs, laid out top to bottom in this order.
    const std::pair<QString, QWidget*> rows[] = {
        {u"Velikost %"_s, SpinEdit3}, {u"Z - koeficient %"_s, SpinEdit4}, {u"Z - faktor"_s, ComboBox3},
        {u"Natočení °"_s, SpinEdit1}, {u"Náklon °"_s, SpinEdit2},         {u"X posun"_s, SpinEdit5},
        {u"Y posun"_s, SpinEdit6},    {u"Barva pozadí"_s, GradBtn1},
    };
    r = 0;
    for (const auto& [label, widget] : rows) {
        params->addWidget(new QLabel(label), r, 0);
        params->addWidget(widget, r++, 1);
    }
    params->addWidget(SpeedButton2, r++, 0, 1, 2);
    panel->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(u"Řez a rotace"_s);
    auto* section = new QGridLayout(GroupBox2);
    Compact(section);
    CheckBox1 = new QCheckBox(u"vykreslit řez"_s);
    CheckBox1->setChecked(true);
    CheckBox5 = new QCheckBox(u"kreslit drátový model na řezu"_s);
    // Down while the view turns.
    SpeedButton1 = new TModeButton(u"Rotace"_s);
    SpeedButton1->setToolTip(u"spustit rotaci vizualizace"_s);
    ComboBox2 = new QComboBox;
    ComboBox2->setFixedHeight(20);
    ComboBox2->addItems({u"15"_s, u"20"_s, u"30"_s, u"45"_s, u"60"_s, u"90"_s, u"180"_s});
    ComboBox2->setCurrentIndex(2);
    section->addWidget(CheckBox1, 0, 0, 1, 3);
    section->addWidget(CheckBox5, 1, 0, 1, 3);
    section->addWidget(SpeedButton1, 2, 0);
    section->addWidget(new QLabel(u"krok [°]"_s), 2, 1, Qt::AlignRight);
    section->addWidget(ComboBox2, 2, 2);
    panel->addWidget(GroupBox2);

    auto* tools = new QHBoxLayout;
    SpeedButton14 = new QToolButton;
    SpeedButton14->setText(u"Uložit"_s);
    SpeedButton14->setToolTip(u"Uložit vizualizaci do JPG/BMP/PNG souboru"_s);
    SpeedButton19 = new QToolButton;
    SpeedButton19->setText(u"Popisy"_s);
    SpeedButton19->setToolTip(u"editace uživatelského popisu"_s);
    SpeedButton27 = new QToolButton;
    SpeedButton27->setText(u"Mapa"_s);
    SpeedButton27->setToolTip(u"přepnout do mapové obrazovky"_s);
    // Only Show3DView enables it, for a map source whose map window is open.
    SpeedButton27->setEnabled(false);
    BitBtn1 = new QToolButton;
    BitBtn1->setText(u"Tisk"_s);
    tools->addWidget(SpeedButton14);
    tools->addWidget(SpeedButton19);
    tools->addWidget(SpeedButton27);
    tools->addWidget(BitBtn1);
    panel->addLayout(tools);
    // Created in the order they stand, which is the Tab order.
    Button3 = new QPushButton(u"Překreslit"_s);
    Button2 = new QPushButton(u"Zavřít"_s);
    auto* closing = new QHBoxLayout;
    closing->addWidget(Button3);
    closing->addWidget(Button2);
    panel->addLayout(closing);
    panel->addStretch();

    StatusBar1 = new QStatusBar;
    StatusBar1->setSizeGripEnabled(false);
    outer->addWidget(StatusBar1);

    Form2 = new TForm2(this);
    SetWireSwatch();
    UpdateLinkedButtons();
    setFixedSize(1052, 641);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920-pixel-wide screen the left edge comes out as (1920 − 1052) / 2 = 434.
        View3DOffsetX = static_cast<int>(RoundToInt((area.width() - width()) / 2.0L));
        View3DOffsetY = static_cast<int>(RoundToInt((area.height() - height()) / 2.0L));
        move(View3DOffsetX, View3DOffsetY);
    }

    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        OnRadioChosen(b, this, [this, b] { StyleClick(b); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Closing goes through closeEvent, which marks the view closed.
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(SpeedButton19, &QToolButton::clicked, this, [this] { SpeedButton19Click(); });
    connect(SpeedButton27, &QToolButton::clicked, this, [this] { SpeedButton27Click(); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    // The relief options redraw only while a relief style is checked, as ReliefOptionClick tests.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { ReliefOptionClick(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { ReliefOptionClick(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ReliefOptionClick(); });
    // Size, Z coefficient and rotation need a new projection at the next drawing.
    for (QSpinBox* spin : {SpinEdit1, SpinEdit3, SpinEdit4})
        connect(spin, &QSpinBox::valueChanged, this, [] { view3D.View3DReprojectNeeded = true; });
    GradBtn1->OnClick = [this] { GradBtn1Click(); };
    GradBtn2->OnClick = [this] { GradBtn2Click(); };
    // Every control of this window sends its events through eventFilter, so Shift+H, R and M reach
    // WindowKey whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->window() == this)  // not the wire-model dialog's
            child->installEventFilter(this);
    // A blank white picture until the first drawing.
    picture_.fill(Qt::white);
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

TForm47::~TForm47() = default;

// Print and label editing are enabled only while their Links callbacks are set.
void TForm47::UpdateLinkedButtons()
{
    BitBtn1->setEnabled(bool(Links.PrintPreviewPicture));
    SpeedButton19->setEnabled(bool(Links.EditLabels));
}

// Copies every control into view3D, which is all that rendering reads, so each drawing path calls
// this first. TwoFacesVisible is derived here from rotation, tilt and SectionMaxTilt, so it
// follows the spin boxes; RedrawStyle and WindowKey test it together with DrawSection.
void TForm47::ReadControls()
{
    View3DView& v = view3D;
    v.Rotation = SpinEdit1->value();
    v.Tilt = SpinEdit2->value();
    v.Size = SpinEdit3->value();
    v.ZCoefficient = SpinEdit4->value();
    // The Z factor is the combo's text as a number, e.g. "-2.9" gives -2.9.
    v.ZFactor = ComboBox3->currentText().toDouble();
    v.ShiftX = SpinEdit5->value();
    v.ShiftY = SpinEdit6->value();
    v.TwoFacesVisible = TwoFacesShow(View3DRotation(v), v.Tilt, v.SectionMaxTilt);
    v.DrawSection = CheckBox1->isChecked();
    v.WireOnSection = CheckBox5->isChecked();
    v.ShowHiddenEdges = CheckBox4->isChecked();
    v.RelativeHeights = CheckBox2->isChecked();
    v.ShowHeightScale = CheckBox3->isChecked();
    v.GreyScale = ComboBox1->currentIndex() == 1;
}

// Falls back to RadioButton1 when no button is checked.
QRadioButton* TForm47::CheckedStyle() const
{
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        if (b->isChecked())
            return b;
    return RadioButton1;
}

// Turns the style button into view3D's flags: ReliefColours for styles 2, 3, 4 and 6, while the
// relative-height, scale and colour options are enabled only for the relief styles 2, 3 and 6.
// Rotation and fit are disabled for style 3, the 2D relief.
void TForm47::SetStyleFlags(QRadioButton* button)
{
    View3DView& v = view3D;
    v.WireOnly = button == RadioButton4;
    v.MapWire = button == RadioButton5;
    v.ReliefWire = button == RadioButton6;
    v.Relief2D = button == RadioButton3;
    v.ReliefColours = button == RadioButton2 || button == RadioButton3 || button == RadioButton4 || button == RadioButton6;
    const bool relief = button == RadioButton2 || button == RadioButton3 || button == RadioButton6;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, CheckBox3, ComboBox1})
        w->setEnabled(relief);
    SpeedButton1->setEnabled(button != RadioButton3);
    SpeedButton2->setEnabled(button != RadioButton3);
}

bool TForm47::HeightScaleShown() const
{
    // Both ShowPicture and the print footer's placement test this, so the scale numbers and the
    // footer's room agree.
    return view3D.ReliefColours && view3D.ShowHeightScale;
}

int TForm47::PrintFooterTop(int pictureHeight) const
{
    // Without the scale a 600-row picture puts the footer at 586.
    const int top = pictureHeight - 14;
    if (!HeightScaleShown())
        return top;
    // The scale's numbers reach the picture's last rows: the footer keeps two
    // rows clear below them where it fits, else it goes above the scale.
    const int numbersBottom = kHeightScaleTop + 20 + QFontMetrics(ScaleNumberFont()).descent();
    const int below = std::max(top, numbersBottom + 3);
    return below + PrintFooterHeight() <= pictureHeight ? below : kHeightScaleTop - 3 - PrintFooterHeight();
}

void TForm47::ShowPicture()
{
    // Scale numbers and labels are painted over each new render here, so this must run whenever
    // the raster changes.
    picture_ = QImageFromRaster(view3DPictures.Image1).convertToFormat(QImage::Format_RGB32);
    if (HeightScaleShown()) {
        QPainter painter(&picture_);
        painter.setFont(ScaleNumberFont());
        painter.setPen(Qt::black);
        for (const HeightScaleLabel& label : HeightScaleLabels(view3D, view3DGrid)) {
            const QString text = Cp1250ToQString(label.text);
            // Each number is centred on its x by taking off half its width.
            painter.drawText(label.x - painter.fontMetrics().horizontalAdvance(text) / 2, label.y, text);
        }
    }
    if (Links.DrawLabels)
        Links.DrawLabels(picture_);
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

// Full redraw: reads the controls, asks Links for the map picture of sources 0 to 2 while the map
// styles are enabled, renders with it or with nullptr, and shows the result. hasMapPicture_ and
// mapPicture_ are kept for RedrawStyle, which renders again without asking.
void TForm47::Redraw3DView()
{
    const BusyCursor busy;
    ReadControls();
    const int source = view3DGrid.View3DSource;
    hasMapPicture_ = false;
    // RadioButton1 being enabled stands for the map styles being allowed; Show3DView sets it.
    if (source >= 0 && source <= 2 && Links.MapPicture && RadioButton1->isEnabled())
        hasMapPicture_ = Links.MapPicture(source, mapPicture_);
    Render3DView(view3D, view3DGrid, hasMapPicture_ ? &mapPicture_ : nullptr);
    ShowPicture();
}

// True when the source window still asks for the centre and zoom this view was built for, or when
// there is no SourceView to ask; Button3Click rebuilds through Show3DView only when it is false.
bool TForm47::SameAsCaller() const
{
    if (!Links.SourceView)
        return true;
    const View3DSourceView s = Links.SourceView(view3DGrid.View3DSource);
    return s.RequestX == view3DGrid.View3DCentreX && s.RequestY == view3DGrid.View3DCentreY &&
           s.RequestZoom == view3DGrid.View3DZoom;
}

// Redraws with as little work as the state allows: map styles redraw fully when the source's
// picture has changed; the wire model alone is drawn on its own; the other styles render again
// only when a new projection is pending, else they recolour the existing relief and add the wire
// model for styles 5 and 6.
void TForm47::RedrawStyle(QRadioButton* button)
{
    const BusyCursor busy;
    ReadControls();
    SetStyleFlags(button);
    View3DView& v = view3D;
    // True only with "kreslit drátový model na řezu" on and not both the section drawn and two
    // faces visible; a drawn section with two faces visible makes it false whatever CheckBox5
    // says.
    const bool wireRule = v.WireOnSection && !(v.DrawSection && v.TwoFacesVisible);
    if (button == RadioButton1 || button == RadioButton5) {
        if (Links.SourceView && SameAsCaller() && Links.SourceView(view3DGrid.View3DSource).PictureChanged) {
            Button3Click();
            return;
        }
    }
    if (button == RadioButton4) {
        // While Show3DView switches to this style its own Redraw3DView follows, so drawing here
        // would be wasted.
        if (switchingStyle_)
            return;
        // The wire model alone is drawn without the section; DrawSection returns to the checkbox's
        // state below.
        v.DrawSection = false;
        if (v.View3DReprojectNeeded) {
            Render3DView(v, view3DGrid, hasMapPicture_ ? &mapPicture_ : nullptr);
        } else {
            ClearView3DImage(v);
            DrawWireModel3D(v);
            // As after a new projection, so that the scale does not come and go.
            if (v.ShowHeightScale)
                DrawHeightScale(v);
        }
        v.DrawSection = CheckBox1->isChecked();
        ShowPicture();
        return;
    }
    // Style 3, the 2D relief, never projects: it recolours the grid even with a projection
    // pending.
    const bool project = v.View3DReprojectNeeded && button != RadioButton3;
    if (project) {
        // The map styles need the map picture, which only Redraw3DView fetches.
        if (button == RadioButton1 || button == RadioButton5) {
            Redraw3DView();
            return;
        }
        Render3DView(v, view3DGrid, hasMapPicture_ ? &mapPicture_ : nullptr);
    } else {
        ClearView3DImage(v);
        ColourReliefPixels(v, view3DGrid);
        if ((button == RadioButton5 || button == RadioButton6) && wireRule)
            DrawWireModel3D(v);
    }
    ShowPicture();
}

void TForm47::StyleClick(QRadioButton* button) { RedrawStyle(button); }

// Marks a new projection, then, if the source has moved, rebuilds through Show3DView at the
// source's current centre and zoom, keeping the last build's local profile and area; otherwise it
// just redraws. Either way the source's picture-changed mark is cleared.
void TForm47::Button3Click()
{
    // A build in progress (its waits take events) is not redone inside
    // itself, and the map picture's change stays noted for afterwards.
    if (progress.WorkRunning)
        return;
    view3D.View3DReprojectNeeded = true;
    const int source = view3DGrid.View3DSource;
    if (Links.SourceView && !SameAsCaller()) {
        const View3DSourceView s = Links.SourceView(source);
        View3DRequest request;
        request.LocalProfile = view3DGrid.View3DLastBuild.LocalProfile;
        request.LocalArea = view3DGrid.View3DLastBuild.LocalArea;
        Show3DView(s.RequestZoom, source, -1, s.RequestX, s.RequestY, request);
    } else {
        Redraw3DView();
    }
    if (Links.ClearPictureChanged)
        Links.ClearPictureChanged(source);
}

void TForm47::SpeedButton2Click()
{
    // Its "Překreslit" would wait for the build in progress: the fit would
    // only put size and shifts back under the picture shown.
    if (progress.WorkRunning)
        return;
    // Quietly, because Button3Click marks the new projection itself; View3DRefitNeeded asks the
    // next drawing to fit the picture.
    SetQuietly(SpinEdit5, 0);
    SetQuietly(SpinEdit6, 0);
    SetQuietly(SpinEdit3, 100);
    view3D.View3DRefitNeeded = true;
    Button3Click();
}

// Turns the view by ComboBox2's step, redrawing after each step, with the parameter boxes disabled
// until it ends.
void TForm47::SpeedButton1Click()
{
    // Each turn is a "Překreslit", which waits for a build in progress: the
    // rotation would draw nothing and only put size and shifts back under
    // the picture shown.
    if (progress.WorkRunning)
        return;
    view3D.View3DRotating = true;
    const int start = SpinEdit1->value();
    const int step = ComboBox2->currentText().toInt();
    GroupBox1->setEnabled(false);
    GroupBox2->setEnabled(false);
    // Keeps the "Rotace" button down while the view turns.
    SpeedButton1->setChecked(true);
    // The turn draws without taking events: the boxes show their state now.
    GroupBox1->repaint();
    GroupBox2->repaint();
    SetQuietly(SpinEdit3, 100);
    SetQuietly(SpinEdit5, 0);
    SetQuietly(SpinEdit6, 0);
    int value = start;
    // The turn ends where it began, or after one full turn where the start
    // never recurs (−180 comes back as 180).
    for (int turned = 0; turned < 360;) {
        view3D.View3DFitFactor = 0;
        value += step;
        // With start 45 and step 60: 105, 165, 225 − 360 = −135, −75, −15, then 45 equals the
        // start and ends the turn after six steps.
        if (value > 180)
            value -= 360;
        turned += step;
        SetQuietly(SpinEdit1, value);
        view3D.View3DReprojectNeeded = true;
        Button3Click();
        Image1->repaint();
        SpinEdit1->repaint();
        if (value == start)
            break;
    }
    SpeedButton1->setChecked(false);
    GroupBox1->setEnabled(true);
    GroupBox2->setEnabled(true);
    view3D.View3DRotating = false;
}

void TForm47::SpeedButton14Click()
{
    // Saves the picture as shown, with scale numbers and labels but without the print footer.
    SavePictureThroughDialog(picture_, "Výstupní JPG/BMP/PNG soubor", pictureFolder_);
}

void TForm47::SpeedButton19Click()
{
    if (!Links.EditLabels)
        return;
    // Only an accepted edit redraws; the repaint runs first, before the possibly long redraw.
    const bool accepted = Links.EditLabels();
    repaint();
    if (accepted)
        Redraw3DView();
}

void TForm47::SpeedButton27Click()
{
    if (Links.ShowMapWindow)
        Links.ShowMapWindow();
}

void TForm47::BitBtn1Click()
{
    if (!Links.PrintPreviewPicture)
        return;
    // The footer goes on the printed copy only; the window keeps its picture.
    QImage printed = picture_.copy();
    // The footer's place comes from the copy's height, e.g. 586 for 600 rows without the scale.
    DrawPrintFooter(printed, printed.width(), PrintFooterTop(printed.height()));
    Links.PrintPreviewPicture(printed);
    // The preview hooked the wheel; back here nobody has it, as on activation.
    platform::WheelHook::RemoveAny();
}

// Only a confirmed colour changes the swatch and the background; nothing is redrawn, so the new
// background shows at the next drawing.
void TForm47::GradBtn1Click()
{
    std::uint32_t colour = GradBtn1->BeginColor();
    if (!platform::ChooseColour(colour))
        return;
    PaintSwatch(GradBtn1, colour);
    view3D.View3DBackgroundColour = colour;
}

// The swatch shows the grid colour with the grid size as caption; its text is black when at most
// one channel is below 127, else white, e.g. 0x0000FF00 has two dark channels and gets white.
void TForm47::SetWireSwatch()
{
    PaintSwatch(GradBtn2, view3D.WireGridColour);
    GradBtn2->SetCaption(QString::number(view3D.WireGridSize));
    GradBtn2->SetFontColor(ChannelsBelow127(view3D.WireGridColour) < 2 ? clBlack : clWhite);
}

// The dialog starts from the swatch's colour; accepted colours go into view3D, and a grid change
// may mark a new projection. The swatch is refreshed even after a cancel, and the wire styles 4, 5
// and 6 redraw.
void TForm47::GradBtn2Click()
{
    bool reproject = false;
    const bool accepted = Form2->ShowWireModelSettings(GradBtn2->BeginColor(), reproject);
    repaint();
    if (accepted) {
        view3D.WireGridColour = Form2->AcceptedGridColour;
        view3D.WireFillColour = Form2->AcceptedFillColour;
        if (reproject)
            view3D.View3DReprojectNeeded = true;
    }
    SetWireSwatch();
    QRadioButton* style = CheckedStyle();
    if (style == RadioButton4 || style == RadioButton5 || style == RadioButton6)
        RedrawStyle(style);
}

// Hidden edges matter only to the styles with a wire model.
void TForm47::CheckBox4Click()
{
    QRadioButton* style = CheckedStyle();
    if (style == RadioButton4 || style == RadioButton5 || style == RadioButton6)
        RedrawStyle(style);
}

// The relief options matter only to the relief styles.
void TForm47::ReliefOptionClick()
{
    QRadioButton* style = CheckedStyle();
    if (style == RadioButton2 || style == RadioButton3 || style == RadioButton6)
        RedrawStyle(style);
}

void TForm47::HeightReadOut(int x, int y)
{
    if (x < 0 || y < 0 || x >= 800 || y >= 600)
        return;
    const double height =
        view3D.Relief2D ? view3DGrid.Terrain3DGrid.At(x, y) : relief3D.Pixel(x, y).Height;
    StatusBar1->showMessage(u"            Nadmořská výška [m]: "_s + QString::number(RoundToInt(height)));
}

void TForm47::PictureMouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button, int x, int y)
{
    // Only Ctrl with the right button, neither Shift nor Alt held, adds a label at the click's
    // point.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier || button != Qt::RightButton || !Links.AddLabel)
        return;
    const bool accepted = Links.AddLabel(x, y);
    repaint();
    // The label goes onto the picture as it stands; nothing is rendered again.
    if (accepted)
        ShowPicture();
}

bool TForm47::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees its controls' keys first: a spin box would take the
    // letter of Shift+H, Shift+R or Shift+M as typed text.
    if (event->type() == QEvent::KeyPress && watched != this && WindowKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == Image1) {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            HeightReadOut(mouse->position().toPoint().x(), mouse->position().toPoint().y());
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == mouse->button())  // no other button held
                PictureMouseDown(mouse->modifiers(), mouse->button(), mouse->position().toPoint().x(),
                                 mouse->position().toPoint().y());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm47::keyPressEvent(QKeyEvent* event)
{
    if (!WindowKey(*event))
        QWidget::keyPressEvent(event);
}

// Shift alone with H, R or M; returns true when the key was handled. H toggles the wire model on
// the section, R the section, M switches to the map window when its button is enabled.
bool TForm47::WindowKey(const QKeyEvent& event)
{
    if ((event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ShiftModifier)
        return false;
    const int key = event.key();
    if (key != Qt::Key_H && key != Qt::Key_R && key != Qt::Key_M)
        return false;
    // Only these keys: the Shift key's own press, Shift+Tab and Shift with an
    // arrow belong to the focused control and must leave the focus where it is.
    setFocus();
    QRadioButton* style = CheckedStyle();
    ReadControls();
    if (key == Qt::Key_H) {
        CheckBox5->toggle();
        // Read again so that the tests below see the toggled box.
        ReadControls();
        // H redraws unless the 2D relief is shown or the section is drawn with two faces visible
        // outside the wire-only style.
        if (!(style == RadioButton3 ||
              (CheckBox1->isChecked() && view3D.DrawSection && view3D.TwoFacesVisible && style != RadioButton4)))
            Button3Click();
    } else if (key == Qt::Key_R) {
        CheckBox1->toggle();
        ReadControls();
        // R redraws only when, after the toggle, the section is drawn with two faces visible in a
        // style other than 3 and 4.
        if (style != RadioButton3 && style != RadioButton4 && view3D.DrawSection && view3D.TwoFacesVisible)
            Button3Click();
    } else if (SpeedButton27->isEnabled()) {
        SpeedButton27Click();
    }
    return true;
}

void TForm47::closeEvent(QCloseEvent* event)
{
    // The view is marked closed and the map switch turned off.
    view3DGrid.View3DOpen = false;
    if (Links.EnableMapSwitch)
        Links.EnableMapSwitch(false);
    QWidget::closeEvent(event);
}

void TForm47::changeEvent(QEvent* event)
{
    // The map windows' wheel zoom stays with them.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        platform::WheelHook::RemoveAny();
    QWidget::changeEvent(event);
}

// Brings the window back at the centred position kept from construction.
void TForm47::Show3DWindow()
{
    move(View3DOffsetX, View3DOffsetY);
    showNormal();
    raise();
    activateWindow();
}

// Builds the view for a source and shows it. Progress goes to the TForm61 window, and for sources
// 0 to 2 the map callbacks are bound to that source. When Prepare3DView shows nothing, its Ok is
// the result.
bool TForm47::Show3DView(int zoom, int source, int mapType, long double x, long double y, View3DRequest& request)
{
    // A build started from the events that a running one takes (a map
    // window's "3D", the main window's, this window's "Překreslit") would
    // share its progress window, heights and web access: it is not started,
    // and that is no failure, so nobody falls back to another method.
    const WaitingWork work;
    if (!work.Taken())
        return true;
    Grid3DBuildHooks hooks;
    // Captions arrive in CP1250 and are converted for the label.
    hooks.BeginProgress = [this](const std::string& caption) { progress_.Begin(Cp1250ToQString(caption)); };
    hooks.StepProgress = [this](int percent) { progress_.Step(percent); };
    hooks.EndProgress = [this] { progress_.End(); };
    if (source >= 0 && source <= 2) {
        hooks.RepaintCaller = [this, source] {
            if (Links.RepaintMap)
                Links.RepaintMap(source);
        };
        if (Links.SupportsZoom)
            hooks.CallerSupportsZoom = [this, source](int z) { return Links.SupportsZoom(source, z); };
        if (Links.MoveMapView)
            hooks.MoveCaller = [this, source](int z, long double cx, long double cy) { Links.MoveMapView(source, z, cx, cy); };
    }
    View3DOpening opening;
    {
        const BusyCursor busy;
        // Scoped, so the busy cursor ends before the window shows.
        opening = Prepare3DView(zoom, source, mapType, x, y, request, hooks);
    }
    if (!opening.Show)
        return opening.Ok;
    const bool mapSource = source == 1 || source == 2;
    if (Links.EnableMapSwitch)
        Links.EnableMapSwitch(mapSource);
    // Map button: only for map sources 1 and 2, and only while their map window is open.
    SpeedButton27->setEnabled(mapSource && Links.ShowMapWindow && Links.MapWindowOpen && Links.MapWindowOpen());
    // A new grid resets size, Z coefficient, shifts and Z factor quietly, so the reset marks no
    // projection by itself.
    if (opening.GridChanged) {
        SetQuietly(SpinEdit3, 100);
        SetQuietly(SpinEdit4, 100);
        SetQuietly(SpinEdit5, 0);
        SetQuietly(SpinEdit6, 0);
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(29);
    }
    const bool mapStyles = opening.MapStylesAllowed && bool(Links.MapPicture);
    // A checked map style that is no longer allowed is replaced by the wire model; switchingStyle_
    // keeps RedrawStyle from drawing, and the Redraw3DView below draws instead.
    if (!mapStyles && (RadioButton1->isChecked() || RadioButton5->isChecked())) {
        switchingStyle_ = true;
        RadioButton4->setChecked(true);
        RedrawStyle(RadioButton4);
        switchingStyle_ = false;
    }
    RadioButton1->setEnabled(mapStyles);
    RadioButton5->setEnabled(mapStyles);
    // The flags follow the checked style before the full redraw.
    SetStyleFlags(CheckedStyle());
    Redraw3DView();
    showNormal();
    raise();
    activateWindow();
    return true;
}

} // namespace zx
