/*
 * Builds three dialogs over the shared blendState. TForm54 and TForm55 are modal editors whose
 * controls write into blendState as they move. Each takes a memo on entry, which OK confirms and
 * Storno or Escape passes to the cancel routine. "Náhled" recomputes the preview from the kept
 * picture at its own size and shows it scaled. TForm59 is modeless: it snapshots the map window's
 * picture, overwrites that picture with a blend whenever a control changes, and puts the snapshot
 * back on "Ukončit".
 */
#include "maps/ui/imagery_dialogs.h"

#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/colour_adjust.h"
#include "maps/overlay_drawing.h"
#include "core/delay.h"
#include "maps/ui/window_text.h"
#include "platform/qt/image_qt.h"
#include "widgets/busy_cursor.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace zx {

namespace {

// The preview is shown at this size; it is computed at the picture's own.
constexpr int kPreviewShownWidth = 560;
// The label and the picture it shows are both 40:31 here, so an 800 × 620 picture scaled with
// IgnoreAspectRatio keeps its shape.
constexpr int kPreviewShownHeight = 434;

QSlider* NewTrackBar(QWidget* parent, int low, int high)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(low, high);
    slider->setMinimumWidth(220);
    return slider;
}

// A track bar with a caption above and its marks below; the marks that
// carry a value set the bar to it when clicked.
QWidget* TrackBarRow(QWidget* parent, const QString& caption, QSlider* slider,
                     std::initializer_list<std::pair<const char16_t*, int>> marks)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(caption, box));
    column->addWidget(slider);
    auto* row = new QHBoxLayout;
    bool first = true;
    // Stretches go only between marks, so the first mark sits at the left end and the last at the
    // right: three marks get two stretches.
    for (const auto& [text, value] : marks) {
        if (!first)
            row->addStretch();
        first = false;
        auto* mark = new QPushButton(Shown(text), box);
        mark->setFlat(true);
        mark->setMaximumWidth(44);
        // The value is copied into a plain local for the lambda's capture. With the slider as the
        // connection's context, the connection ends when the slider does.
        const int v = value;
        QObject::connect(mark, &QPushButton::clicked, slider, [slider, v] { slider->setValue(v); });
        row->addWidget(mark);
    }
    column->addLayout(row);
    return box;
}

QLabel* NewPreview(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(kPreviewShownWidth, kPreviewShownHeight);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

void ShowPreview(QLabel* label, const QImage& picture)
{
    label->setPixmap(QPixmap::fromImage(
        picture.scaled(kPreviewShownWidth, kPreviewShownHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

QImage AsPicture(const RasterImage& raster)
{
    // RGB32 makes the result opaque, whatever alpha the raster carried.
    return QImageFromRaster(raster).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TForm54::TForm54(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Shown(u"Barevná úprava podkladové mapy"));
    auto* outer = new QHBoxLayout(this);
    Image1 = NewPreview(this);
    outer->addWidget(Image1);
    auto* panel = new QVBoxLayout;
    outer->addLayout(panel);
    TrackBar1 = NewTrackBar(this, -100, 100);
    TrackBar2 = NewTrackBar(this, -100, 100);
    panel->addWidget(TrackBarRow(this, Shown(u"zesvětlení / ztmavení"), TrackBar1,
                                 {{u"-100", -100}, {u"0", 0}, {u"100", 100}}));
    panel->addWidget(TrackBarRow(this, Shown(u"snížení / zvýšení kontrastu"), TrackBar2,
                                 {{u"-100", -100}, {u"0", 0}, {u"100", 100}}));
    auto* modes = new QGroupBox(this);
    auto* modeColumn = new QVBoxLayout(modes);
    RadioButton3 = new QRadioButton(Shown(u"bez úprav"), modes);
    RadioButton2 = new QRadioButton(Shown(u"režim barva"), modes);
    RadioButton1 = new QRadioButton(Shown(u"režim stupně šedi"), modes);
    RadioButton4 = new QRadioButton(Shown(u"reliéf (emboss)"), modes);
    RadioGroup(this, {RadioButton3, RadioButton2, RadioButton1, RadioButton4});
    CheckBox1 = new QCheckBox(Shown(u"negativní"), modes);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton3, RadioButton2, RadioButton1, RadioButton4, CheckBox1})
        modeColumn->addWidget(w);
    panel->addWidget(modes);
    panel->addStretch();
    Button4 = new QPushButton(Shown(u"Náhled"), this);
    Button1 = new QPushButton(Shown(u"OK"), this);
    Button2 = new QPushButton(Shown(u"Storno"), this);
    panel->addWidget(Button4);
    panel->addWidget(Button1);
    panel->addWidget(Button2);

    for (QSlider* bar : {TrackBar1, TrackBar2})
        connect(bar, &QSlider::valueChanged, this, [this] { ControlsChanged(); });
    for (QRadioButton* radio : {RadioButton3, RadioButton2, RadioButton1, RadioButton4})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ControlsChanged();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { ControlsChanged(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // This is checked after the connections, so it already runs ControlsChanged once and writes
    // the sliders' starting value 0 and choice 1 into blendState.
    RadioButton2->setChecked(true);
}

void TForm54::ShowControls()
{
    const BlendState& b = blendState;
    // Signals are blocked while blendState is loaded into the controls. ControlsChanged reads
    // every control, so setting TrackBar1 alone would write TrackBar2's old value over b.Contrast
    // before it is shown.
    const QSignalBlocker block1(TrackBar1), block2(TrackBar2), block3(CheckBox1);
    TrackBar1->setValue(b.Brightness);
    TrackBar2->setValue(b.Contrast);
    CheckBox1->setChecked(b.NegativeRelief);
    QRadioButton* radios[] = {RadioButton3, RadioButton2, RadioButton1, RadioButton4};
    // Each button is cleared with its own signals blocked, so no toggled reaches ControlsChanged
    // while the choice is being set.
    for (QRadioButton* r : radios) {
        const QSignalBlocker block(r);
        r->setChecked(false);
    }
    // Out-of-range choices are clamped: 5 selects RadioButton4 (index 3), and −1 selects
    // RadioButton3.
    QRadioButton* chosen = radios[std::clamp(b.AdjustRadioChoice, 0, 3)];
    const QSignalBlocker block(chosen);
    chosen->setChecked(true);
}

void TForm54::ControlsChanged()
{
    BlendState& b = blendState;
    b.Brightness = TrackBar1->value();
    b.Contrast = TrackBar2->value();
    b.NegativeRelief = CheckBox1->isChecked();
    // The buttons map to choices in list order: RadioButton3 is 0, RadioButton2 is 1, RadioButton1
    // is 2 and RadioButton4 is 3. When none of 3, 1 or 4 is checked, the choice is 1.
    b.AdjustRadioChoice = RadioButton3->isChecked() ? 0 : RadioButton1->isChecked() ? 2 : RadioButton4->isChecked() ? 3 : 1;
    b.ColourAdjustMode = DeriveColourAdjustMode(b.AdjustRadioChoice, b.Brightness, b.Contrast);
}

bool TForm54::AdjustBaseMapColours(int target, const QImage& basePicture)
{
    blendState.ColourAdjustTarget = target;
    base_ = basePicture;
    Preview = base_;
    ShowPreview(Image1, Preview);
    // The memo is taken before anything in the dialog can change blendState, so Storno can hand
    // back the values as they were on entry.
    memo_ = RememberColourAdjust(blendState);
    ShowControls();
    // exec blocks until OK, Storno or Escape; the result is read only after it returns, from the
    // state that OK or Storno left.
    exec();
    return !blendState.ColourAdjustUnchanged;
}

void TForm54::Button4Click()
{
    // Each preview starts from a fresh raster of base_, so repeated previews never stack on one
    // another; kAdjustNone shows base_ unchanged.
    const BusyCursor busy;
    RasterImage raster = RasterFromQImage(base_);
    const BlendState& b = blendState;
    if (b.ColourAdjustMode != kAdjustNone)
        ApplyMapColourAdjustment(raster, b.ColourAdjustMode, b.NegativeRelief, b.Brightness, b.Contrast);
    Preview = AsPicture(raster);
    ShowPreview(Image1, Preview);
}

void TForm54::Button1Click()
{
    ConfirmColourAdjust(blendState, memo_);
    accept();
}

void TForm54::Button2Click()
{
    // QDialog::reject is called directly: reject() is overridden to come here, so calling it would
    // loop.
    CancelColourAdjust(blendState, memo_);
    QDialog::reject();
}

void TForm54::reject()
{
    // Escape and the window's close button reach reject(), so they cancel with the memo just as
    // Storno does.
    Button2Click();
}

TForm55::TForm55(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Shown(u"Nastavení jasu a kontrastu prolínané mapy"));
    auto* outer = new QHBoxLayout(this);
    Image1 = NewPreview(this);
    outer->addWidget(Image1);
    auto* panel = new QVBoxLayout;
    outer->addLayout(panel);
    TrackBar1 = NewTrackBar(this, -100, 100);
    TrackBar2 = NewTrackBar(this, -100, 100);
    TrackBar3 = NewTrackBar(this, 0, 100);
    panel->addWidget(TrackBarRow(this, Shown(u"zesvětlení / ztmavení"), TrackBar1,
                                 {{u"-100", -100}, {u"0", 0}, {u"100", 100}}));
    panel->addWidget(TrackBarRow(this, Shown(u"snížení / zvýšení kontrastu"), TrackBar2,
                                 {{u"-100", -100}, {u"0", 0}, {u"100", 100}}));
    auto* style = new QGroupBox(Shown(u"Styl lokálního prolnutí"), this);
    auto* styleColumn = new QVBoxLayout(style);
    RadioButton1 = new QRadioButton(Shown(u"lineární snižování průhlednosti"), style);
    RadioButton2 = new QRadioButton(Shown(u"konstantní průhlednost"), style);
    RadioGroup(this, {RadioButton1, RadioButton2});
    styleColumn->addWidget(RadioButton1);
    styleColumn->addWidget(RadioButton2);
    styleColumn->addWidget(TrackBarRow(style, Shown(u"snížení / zvýšení průhlednosti lokálního prolnutí"), TrackBar3,
                                       {{u"0", 0}, {u"50", 50}, {u"100 %", 100}}));
    panel->addWidget(style);
    panel->addStretch();
    Button4 = new QPushButton(Shown(u"Náhled"), this);
    Button1 = new QPushButton(Shown(u"OK"), this);
    Button2 = new QPushButton(Shown(u"Storno"), this);
    panel->addWidget(Button4);
    panel->addWidget(Button1);
    panel->addWidget(Button2);

    // Each control writes its one field of blendState at once, so only the memo can undo the
    // changes.
    connect(TrackBar1, &QSlider::valueChanged, this, [](int v) { blendState.BlendBrightness = v; });
    connect(TrackBar2, &QSlider::valueChanged, this, [](int v) { blendState.BlendContrast = v; });
    connect(TrackBar3, &QSlider::valueChanged, this, [](int v) { blendState.LocalBlendTransparency = v; });
    connect(RadioButton2, &QRadioButton::toggled, this, [](bool on) { blendState.LocalBlendConstant = on; });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ShowControls();
}

void TForm55::ShowControls()
{
    // This is a copy, so every control is set from the values at entry even though each setValue
    // writes back into blendState. For example, a stored transparency of 150 is clamped by
    // TrackBar3 and written back as 100.
    const BlendState b = blendState;
    TrackBar1->setValue(b.BlendBrightness);
    TrackBar2->setValue(b.BlendContrast);
    TrackBar3->setValue(b.LocalBlendTransparency);
    (b.LocalBlendConstant ? RadioButton2 : RadioButton1)->setChecked(true);
}

bool TForm55::AdjustBlend(const QImage& historicalPicture)
{
    historical_ = historicalPicture;
    Preview = historical_;
    ShowPreview(Image1, Preview);
    // The memo is taken before ShowControls, whose controls write their clamped values back, so it
    // holds blendState as it was before the dialog touched it.
    memo_ = RememberBlendAdjust(blendState);
    ShowControls();
    exec();
    return !blendState.BlendSettingsUnchanged;
}

void TForm55::Button4Click()
{
    const BlendState& b = blendState;
    Preview = historical_;
    // With both values at 0, the picture is shown as it is, with no raster work and no busy
    // cursor; kAdjustColour is the only mode used here.
    if (b.BlendBrightness != 0 || b.BlendContrast != 0) {
        const BusyCursor busy;
        RasterImage raster = RasterFromQImage(historical_);
        AdjustPictureColours(raster, kAdjustColour, b.BlendBrightness, b.BlendContrast);
        Preview = AsPicture(raster);
    }
    ShowPreview(Image1, Preview);
}

void TForm55::Button1Click()
{
    ConfirmBlendAdjust(blendState);
    accept();
}

void TForm55::Button2Click()
{
    // After the restore, ShowControls puts the restored values on the controls, and their
    // connections write them back into blendState.
    CancelBlendAdjust(blendState, memo_);
    ShowControls();
    // This is set last, after everything the cancel and the controls wrote, so AdjustBlend reports
    // no change.
    blendState.BlendSettingsUnchanged = true;
    QDialog::reject();
}

void TForm55::reject()
{
    Button2Click();
}

TForm59::TForm59(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Shown(u"Porovnání s aktuální mapou"));
    auto* column = new QVBoxLayout(this);
    auto* maps = new QGroupBox(Shown(u"Porovnávací mapa"), this);
    auto* mapColumn = new QVBoxLayout(maps);
    RadioButton1 = new QRadioButton(Shown(u"základní topografická"), maps);
    RadioButton2 = new QRadioButton(Shown(u"aktuální ortofotomapa"), maps);
    RadioGroup(this, {RadioButton1, RadioButton2});
    mapColumn->addWidget(RadioButton1);
    mapColumn->addWidget(RadioButton2);
    column->addWidget(maps);
    auto* overlap = new QGroupBox(Shown(u"Překrytí"), this);
    auto* overlapColumn = new QVBoxLayout(overlap);
    TrackBar1 = NewTrackBar(overlap, 0, 100);
    overlapColumn->addWidget(TrackBar1);
    column->addWidget(overlap);
    CheckBox1 = new QCheckBox(Shown(u"reverzní porovnání"), this);
    column->addWidget(CheckBox1);
    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(Shown(u"Auto"), this);
    Button1 = new QPushButton(Shown(u"Ukončit"), this);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    column->addLayout(buttons);
    // The button is checked before the connections exist, so this draws nothing.
    RadioButton1->setChecked(true);

    // The radio pair is watched through RadioButton1 alone: its toggled signal fires both when it
    // goes on and when it goes off, and DrawBlend reads the state itself.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { DrawBlend(); });
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { DrawBlend(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { DrawBlend(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm59::StartMapComparison(QImage* mapPicture, std::function<void()> repaint)
{
    // Taken again now, the snapshot would be the blend itself, and "Ukončit"
    // would put that back in place of the map.
    if (blendState.ComparisonOpen) {
        raise();
        activateWindow();
        return;
    }
    picture_ = mapPicture;
    repaint_ = std::move(repaint);
    blendState.ComparisonOpen = true;
    ++comparison_;
    // A run of "Auto" left from the last comparison is over: this one is free to start its own.
    Button2->setEnabled(true);
    // This takes a copy of the map picture as it is now; Button1Click writes it back.
    snapshot_ = *picture_;
    {
        // The slider goes to 0 silently and DrawBlend is called once below, so the first blend is
        // drawn even when the slider already stood at 0 and would emit nothing.
        const QSignalBlocker block(TrackBar1);
        TrackBar1->setValue(0);
    }
    DrawBlend();
    show();
    raise();
    activateWindow();
}

void TForm59::DrawBlend()
{
    if (!blendState.ComparisonOpen || !picture_)
        return;
    const RasterImage& comparison =
        RadioButton1->isChecked() ? baseMapStore.ComparisonMap : baseMapStore.ComparisonOrthophoto;
    const RasterImage& map = baseMapStore.AdjustedUserMap;
    const bool reverse = CheckBox1->isChecked();
    // The background is a copy, so the overlay is blended into it and the rasters kept in
    // baseMapStore stay untouched. Reverse swaps which of the two lies over the other.
    RasterImage background = reverse ? comparison : map;
    PngPicture overlay;
    overlay.rgba = reverse ? map : comparison;
    overlay.width = overlay.rgba.width;
    overlay.height = overlay.rgba.height;
    OverlayOptions options;
    options.opacity = ComparisonOpacity(TrackBar1->value());
    DrawOverlayPicture(background, overlay, options);
    // An empty result leaves the map picture as it was.
    if (background.empty())
        return;
    *picture_ = AsPicture(background);
    if (repaint_)
        repaint_();
}

void TForm59::Button2Click()
{
    // The pauses take events: "Auto" pressed again would run inside this run.
    if (!Button2->isEnabled() || !blendState.ComparisonOpen)
        return;
    // The run belongs to the comparison it was pressed in.  That one may end
    // during a pause and another start before the pause is over; the run then
    // leaves the slider, the picture and "Auto" to the new one.
    const unsigned comparison = comparison_;
    const auto ours = [this, comparison] { return blendState.ComparisonOpen && comparison_ == comparison; };
    // Greyed, the button hands the focus on to the next control ("Ukončit");
    // it takes it back at the end unless the user moved it meanwhile, so
    // that the next Space runs "Auto" again rather than ending the comparison.
    const bool hadFocus = Button2->hasFocus();
    Button2->setEnabled(false);
    // This is read after disabling, when the focus has already moved on, so it is the widget that
    // took the focus.
    QWidget* const focusMovedTo = hadFocus ? focusWidget() : nullptr;
    const QScopeGuard enableAgain([this, &ours, focusMovedTo] {
        if (!ours())
            return;
        Button2->setEnabled(true);
        // The focus comes back only while it still sits where the disabling put it.
        if (focusMovedTo && focusWidget() == focusMovedTo)
            Button2->setFocus();
    });
    const BusyCursor busy;
    // Every position from 0 to 100 is set silently, so valueChanged does not redraw. Only
    // multiples of kComparisonAutoStep, 0 among them, are drawn and followed by a pause.
    for (int position = 0; position <= 100; ++position) {
        {
            const QSignalBlocker block(TrackBar1);
            TrackBar1->setValue(position);
        }
        if (position % kComparisonAutoStep != 0)
            continue;
        DrawBlend();
        // The pause ends early once the comparison is no longer ours. Then, or when
        // DelayWithMessages returns false, the run stops and the guard decides about the button.
        if (!DelayWithMessages(kComparisonAutoPauseMs, [&ours] { return !ours(); }) || !ours())
            return;
    }
}

void TForm59::Button1Click()
{
    // The dialog is hidden in every case, even when no comparison is open.
    hide();
    if (!blendState.ComparisonOpen)
        return;
    blendState.ComparisonOpen = false;
    // A run of "Auto" still pausing ends with the comparison and leaves the button free.
    Button2->setEnabled(true);
    if (picture_) {
        *picture_ = snapshot_;
        if (repaint_)
            repaint_();
    }
    // These are cleared so that a late DrawBlend finds no picture to draw on.
    picture_ = nullptr;
    repaint_ = nullptr;
    snapshot_ = QImage();
}

void TForm59::reject()
{
    Button1Click();
}

} // namespace zx
