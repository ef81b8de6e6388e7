/*
 * Shows the computed points and the identical points on two map views that share one window and
 * one side panel. The view follows mapState.MapViewMode: 1 is IdentView on Image1 and 2 is
 * ComputedView on Image2. Entry goes through OpenView, which fits the view to its points and then
 * calls RefreshTransMap. RefreshTransMap redraws only the active picture, and ApplyRedraw passes
 * the result back to the controls. SwitchView moves between the two views and reuses the existing
 * background unless a flag asks for a rebuild. Most tool buttons call optional callbacks in Tools,
 * and RefreshToolButtons enables each button from those callbacks and the shared global state.
 */
#include "maps/ui/trans_map_window.h"

#include "core/settings.h"
#include "mapdata/label_sets.h"
#include "maps/map_state.h"
#include "maps/map_tools_state.h"
#include "maps/point_styles.h"
#include "maps/trans_points.h"
#include "maps/ui/map_drawing.h"
#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"
#include "maps/ui/map_picture.h"
#include "platform/timer.h"
#include "maps/ui/point_style_dialog.h"
#include "maps/ui/window_text.h"
#include "terrain/terrain_grid_3d.h"
#include "platform/environment_probe.h"
#include "platform/text_qt.h"
#include "widgets/grad_btn.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/tool_hint.h"
#include "widgets/window_offset.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zx {

namespace {

// The colour that ShowStyleColours gives both ends of the style button of the view not being
// shown, while that button is disabled.
constexpr TColor kDisabledStyleGrey = 12171714;

// The buttons whose tools other subsystems install, in the panel's order.
constexpr ToolButtonText kTransToolButtons[] = {
    {18, u"WMS", u"Nastavení dat WMS"},
    {19, u"Podklad", u"Vypnout / zapnout podkladovou mapu"},
    {28, u"Barvy", u"barevná úprava podkladové mapy"},
    {21, u"Hledat", u"vyhledat adresu, územní celek nebo lokalitu"},
    {22, u"Střed", u"nastavit souřadnice středu zobrazení"},
    {30, u"Přehled", u"výběr polohy z přehledové mapy"},
    {9, u"Převzít", u"přenést výběr pro výpočet parametrů"},
    {10, u"Relevantní", u"výběr relevantních identických bodů"},
    {15, u"Výběr plochy", u"výběr relevantních identických bodů pro vybranou plochu"},
    {11, u"Ze souboru", u"zobrazit body vypočtené ze souboru"},
    {16, u"Shape", u"Zapnout/vypnout vykreslení shape polygonů"},
    {17, u"Ident. body", u"Zapnout/vypnout zobrazení identických bodů"},
    {4, u"Vzdálenost", u"aktivace/deaktivace měření vzdálenosti"},
    {29, u"Plocha", u"aktivace/deaktivace měření plochy"},
    {24, u"Profil", u"Výškový profil"},
    {20, u"Výška", u"režim určení nadmořské výšky"},
    {12, u"Popis", u"editace uživatelského popisu"},
    {13, u"Zrušit popis", u"zrušit uživatelský popis"},
    {14, u"Uložit", u"Uložit mapu do JPG/BMP/PNG souboru"},
    {23, u"3D", u"3D vizualizace\r\n(+ Shift - lokální maloplošný profil)"},
    {32, u"Horizont", u"Horizont"},
    {26, u"Hlavní okno", u"přepnout do hlavní obrazovky"},
    {27, u"Parametry", u"přepnout do obrazovky parametrů"},
    {25, u"Okno 3D", u"přepnout do obrazovky 3D vizualizace"},
};

// The caption of the view over the points of a converted file: the file of
// the points the map holds, which a later run does not change until its
// points are handed over.
QString FilePointsCaption()
{
    // The file name is stored in CP1250 and converted here, so the caption changes whenever
    // transPoints.PointsFile changes.
    return Shown(u"Zobrazení bodů ze souboru ") + Cp1250ToQString(transPoints.PointsFile);
}

} // namespace

// Builds the controls, wires them up, sets the first map type and places the window. Wiring must
// come after AddToolButtons, because each SpeedButton lookup needs its button to exist already.
TForm22::TForm22(QWidget* parent) : TMapWindowBase(parent)
{
    setWindowTitle(Shown(u"Zobrazení vypočteného bodu"));
    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);

    // Both pictures at the same place, one shown: the window keeps its size
    // whichever view it shows, and has it before either is first shown.
    pictures_ = new QStackedLayout;
    Image1 = new TMapPicture(this);
    Image2 = new TMapPicture(this);
    pictures_->addWidget(Image1);
    pictures_->addWidget(Image2);
    row->addLayout(pictures_);
    // Each picture's mouse handlers carry that picture's source, so the shared handlers know which
    // view was clicked.
    for (int source : {kIdentViewSource, kComputedViewSource}) {
        TMapPicture* image = PictureOf(source);
        image->OnMouseDown = [this, source](Qt::MouseButton b, ShiftState s, int x, int y) {
            PictureMouseDown(source, b, s, x, y);
        };
        image->OnMouseMove = [this, source](ShiftState s, int x, int y) { PictureMouseMove(source, s, x, y); };
        image->OnMouseUp = [this, source](Qt::MouseButton b, ShiftState s, int x, int y) {
            PictureMouseUp(source, b, s, x, y);
        };
    }

    auto* panel = new QVBoxLayout;
    row->addLayout(panel);
    RadioButton1 = new QRadioButton(Shown(u"identické body"), this);
    RadioButton2 = new QRadioButton(Shown(u"vypočtené body"), this);
    // Both radios stay disabled until OpenView enables the one for the view being entered.
    RadioButton1->setEnabled(false);
    RadioButton2->setEnabled(false);
    RadioGroup(this, {RadioButton1, RadioButton2});
    // Side by side: the panel stays no taller than the map.
    auto* views = new QHBoxLayout;
    views->addWidget(RadioButton1);
    views->addWidget(RadioButton2);
    panel->addLayout(views);
    BuildViewControls(panel);

    auto* styles = new QHBoxLayout;
    GradBtn1 = new TGradBtn(this);
    GradBtn2 = new TGradBtn(this);
    for (TGradBtn* b : {GradBtn1, GradBtn2}) {
        b->setToolTip(Shown(u"Nastavení symbolu, barvy a velikosti bodů"));
        b->setFixedSize(40, 22);
        styles->addWidget(b);
    }
    CheckBox3 = new QCheckBox(Shown(u"rámec"), this);
    CheckBox4 = new QCheckBox(Shown(u"plocha"), this);
    styles->addWidget(CheckBox3);
    styles->addWidget(CheckBox4);
    panel->addLayout(styles);

    auto* hull = new QGridLayout;
    rsGraphicEdit20 = new TrsGraphicEdit(this);
    rsGraphicEdit3 = new TrsGraphicEdit(this);
    hull->addWidget(rsGraphicEdit20, 0, 0);
    hull->addWidget(new QLabel(Shown(u"km²"), this), 0, 1);
    hull->addWidget(rsGraphicEdit3, 1, 0);
    hull->addWidget(new QLabel(Shown(u"km obvod"), this), 1, 1);
    rsGraphicEdit1 = new TrsGraphicEdit(this);
    rsGraphicEdit2 = new TrsGraphicEdit(this);
    Label2 = new QLabel(Shown(u"vypnuto"), this);
    Label3 = new QLabel(Shown(u"m"), this);
    Label4 = new QLabel(Shown(u"vzdálenost"), this);
    Label5 = new QLabel(Shown(u"směr/azimut"), this);
    Label12 = new QLabel(Shown(u"m"), this);
    // Stays hidden until other code shows it.
    Label12->setVisible(false);
    // The tool's state beside the measured value keeps the panel no taller than the map.
    hull->addWidget(Label4, 2, 0);
    hull->addWidget(rsGraphicEdit1, 2, 1);
    hull->addWidget(Label3, 2, 2);
    hull->addWidget(Label2, 2, 3);
    hull->addWidget(Label5, 3, 0);
    hull->addWidget(rsGraphicEdit2, 3, 1);
    hull->addWidget(Label12, 3, 2);
    for (TrsGraphicEdit* e : {rsGraphicEdit20, rsGraphicEdit3, rsGraphicEdit1, rsGraphicEdit2})
        e->setFixedSize(90, 20);
    panel->addLayout(hull);

    AddToolButtons(kTransToolButtons);
    BitBtn1 = new QPushButton(Shown(u"Tisk mapy"), this);
    Button1 = new QPushButton(Shown(u"Zavřít"), this);
    panel->addWidget(BitBtn1);
    panel->addStretch(1);
    panel->addWidget(Button1);

    StatusBar1 = new QStatusBar(this);
    outer->addWidget(StatusBar1);
    // Sets the widths of the status bar panels, and InitMouseTools runs once those panels exist.
    BuildStatusPanels({395, 402, 50}, 0);
    InitMouseTools();

    // Choosing a radio only switches the view; it never refits it.
    OnRadioChosen(RadioButton1, this, [this] { SwitchView(1); });
    OnRadioChosen(RadioButton2, this, [this] { SwitchView(2); });
    Form45 = new TForm45(this);
    // The sets are crossed on purpose: set 2 holds the computed-point style and belongs to
    // GradBtn1, and set 1 holds the identical-point style and belongs to GradBtn2. This matches
    // GradBtnClick and ShowStyleColours.
    GradBtn1->OnClick = [this] { GradBtnClick(2); };
    GradBtn2->OnClick = [this] { GradBtnClick(1); };
    connect(CheckBox3, &QCheckBox::clicked, this, [this] {
        mapState.ShowSelectionFrame = CheckBox3->isChecked();
        RefreshForeground();
    });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] {
        mapState.ShowHullArea = CheckBox4->isChecked();
        RefreshForeground();
    });
    connect(SpeedButton(14), &QToolButton::clicked, this, [this] { SavePicture(); });
    // Every Tools callback may be unset, so each handler checks it before calling.
    // RefreshToolButtons also disables the matching button in that case.
    connect(SpeedButton(26), &QToolButton::clicked, this, [this] {
        if (Tools.ShowMainWindow)
            Tools.ShowMainWindow();
    });
    connect(SpeedButton(27), &QToolButton::clicked, this, [this] {
        if (identList.IdentSelectionFromMap && Tools.ShowParamWindow)
            Tools.ShowParamWindow();
    });
    connect(SpeedButton(25), &QToolButton::clicked, this, [this] {
        if (Tools.Show3DWindow)
            Tools.Show3DWindow();
    });
    connect(SpeedButton(18), &QToolButton::clicked, this, [this] {
        if (Tools.ShowWmsSettings)
            Tools.ShowWmsSettings();
    });
    connect(SpeedButton(21), &QToolButton::clicked, this, [this] {
        if (!Tools.ShowSearchWindow)
            return;
        // Sends the search result to the view shown now; ShowViewControls retargets it if the view
        // changes later.
        mapState.SearchTargetWindow = mapState.MapViewMode;
        Tools.ShowSearchWindow(ActiveView().MapType, ActiveView().PictureWidth, ActiveView().PictureHeight);
    });
    connect(SpeedButton(22), &QToolButton::clicked, this, [this] { CentreEntryClick(); });
    connect(SpeedButton(32), &QToolButton::clicked, this, [this] {
        if (Tools.ComputeHorizon)
            Tools.ComputeHorizon(1, ActiveView().CentreX, ActiveView().CentreY);
    });
    connect(SpeedButton(12), &QToolButton::clicked, this, [this] {
        if (!Tools.ShowLabelList)
            return;
        Tools.ShowLabelList(mapState.MapViewMode);
        RefreshForeground();
    });
    connect(SpeedButton(13), &QToolButton::clicked, this, [this] { ClearLabelsClick(); });
    SpeedButton(13)->setEnabled(false);  // until the identical points' labels are drawn
    // Runs on press, before clicked. It records a left press with Shift and neither Ctrl nor Alt.
    // For example, Shift+Ctrl gives false, so the parameter window still comes up.
    OnPress(9, [this](Qt::KeyboardModifiers m, Qt::MouseButton b) {
        shiftOnTransfer_ = b == Qt::LeftButton &&
                           (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier;
    });
    connect(SpeedButton(9), &QToolButton::clicked, this, [this] {
        if (!Tools.ApplyIdentSelection)
            return;
        Tools.ApplyIdentSelection();
        // With Shift held the map stays in front.
        if (shiftOnTransfer_)
            shiftOnTransfer_ = false;
        else if (Tools.ShowParamWindow)
            Tools.ShowParamWindow();
    });
    connect(SpeedButton(10), &QToolButton::clicked, this, [this] {
        if (!Tools.SelectRelevantIdentPoints)
            return;
        // True only with at least two computed points. The flag later enables tool 11 in
        // IdentView.
        computedPointFlags.RelevantIdentSelection = transPoints.TransComputedCount > 1;
        Tools.SelectRelevantIdentPoints();
    });
    connect(SpeedButton(11), &QToolButton::clicked, this, [this] {
        // Toggles the flag and updates the tooltip to match the new state. A full refresh follows
        // because the set of drawn points changes.
        transPoints.ShowFilePointsInIdentView = !transPoints.ShowFilePointsInIdentView;
        SpeedButton(11)->setToolTip(transPoints.ShowFilePointsInIdentView ? Shown(u"skrýt body vypočtené ze souboru")
                                                                          : Shown(u"zobrazit body vypočtené ze souboru"));
        RefreshTransMap();
    });
    connect(SpeedButton(16), &QToolButton::clicked, this, [this] {
        transPoints.ShowShapePolygons = !transPoints.ShowShapePolygons;
        RefreshForeground();
    });
    connect(SpeedButton(17), &QToolButton::clicked, this, [this] {
        transPoints.ShowDatabasePoints = !transPoints.ShowDatabasePoints;
        RefreshForeground();
    });
    connect(SpeedButton(19), &QToolButton::clicked, this, [this] {
        // Toggles only the active view's base map, so the other view keeps its own setting.
        ActiveView().BaseMapHidden = !ActiveView().BaseMapHidden;
        mapState.BaseMapOn = false;
        RefreshTransMap();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { PrintPreviewClick(); });
    connect(SpeedButton(4), &QToolButton::clicked, this, [this] { DistanceToolClick(); });
    connect(SpeedButton(29), &QToolButton::clicked, this, [this] { AreaToolClick(); });
    connect(SpeedButton(20), &QToolButton::clicked, this, [this] { ElevationModeClick(); });
    connect(SpeedButton(24), &QToolButton::clicked, this, [this] { ProfileClick(); });
    connect(SpeedButton(15), &QToolButton::clicked, this, [this] { HandOverDrawnArea(); });
    ConnectSharedTools();
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });

    // Created once at start: map type 8 for both views, the view records zeroed.
    mapState.IdentView.MapType = kInitialMapType;
    mapState.ComputedView.MapType = kInitialMapType;
    mapState.View3DState.MapType[1] = mapState.View3DState.MapType[2] = kInitialMapType;
    mapState.LastViewRecord = {};
    // The combo's index is the map type itself, so both start in step.
    ComboBox1->setCurrentIndex(kInitialMapType);
    // The size is fixed before the offsets are computed, so centring uses the final size.
    adjustSize();
    StoreCentredOffsets();
    MoveWindowToOffset(*this, {mapState.MapViewOffsetX, mapState.MapViewOffsetY});
    RefreshToolButtons();
}

void TForm22::StoreCentredOffsets()
{
    // Centres the window and keeps its offset in mapState, from where it is shown later.
    const QPoint offset = CentredWindowOffset(*this);
    mapState.MapViewOffsetX = offset.x();
    mapState.MapViewOffsetY = offset.y();
}

void TForm22::ShowAtCentredOffsets()
{
    // Besides at creation, where the window has no frame yet, the offsets
    // are taken again here from the window as it is shown, frame and all.
    StoreCentredOffsets();
    // Shows the window at the offsets just stored.
    ShowWindowAtOffset(*this, {mapState.MapViewOffsetX, mapState.MapViewOffsetY});
}

void TForm22::RefreshToolButtons()
{
    const MapWindowTools& t = Tools;
    // Many buttons work in only one view: mode 1 for the identical points, and any other mode is
    // treated as the computed view.
    const bool ident = mapState.MapViewMode == 1;
    SetToolEnabled(18, environment.OnlineAvailable && bool(t.ShowWmsSettings));
    SetToolEnabled(28, bool(t.AdjustBaseMapColours) && InColourAdjustMapTypes(ActiveView().MapType) &&
                           !ActiveView().BaseMapHidden && mapState.LayerLoadOk[1]);
    SetToolEnabled(21, bool(t.ShowSearchWindow));
    SetToolEnabled(22, bool(t.ShowDisplayCentreEntry));
    SetToolEnabled(30, bool(t.PickOnOverviewMap));
    // The local-parameter window's own flags: a list refilled or a window
    // closed since the hand-over leaves nothing to hand back.
    SetToolEnabled(9, ident && !identList.IdentListChanged && identList.IdentSelectionFromMap &&
                          bool(t.ApplyIdentSelection));
    SetToolEnabled(10, !ident && environment.IdentBinPresent && bool(t.SelectRelevantIdentPoints));
    // areaHandOverReady_ is set outside this file. The drawn area frame must also be active.
    SetToolEnabled(15, !ident && areaHandOverReady_ && selectionFrames.DrawnAreaFrame.Active &&
                           bool(t.LoadIdentPointsForUserFrame));
    SetToolEnabled(11, ident && computedPointFlags.RelevantIdentSelection);
    SetToolEnabled(16, !ident && transPoints.ComputedShapeLines);
    SetToolEnabled(17, !ident && environment.IdentBinPresent);
    RefreshMeasuringButtons();
    SetToolEnabled(23, view3DAllowed_ && bool(t.Show3DView));
    SetToolEnabled(32, environment.SrtmPresent && bool(t.ComputeHorizon));
    ShowTerrainToolReasons(view3DAllowed_);
    SetToolEnabled(26, bool(t.ShowMainWindow));
    SetToolEnabled(27, identList.IdentSelectionFromMap && bool(t.ShowParamWindow));
    // Offered only while a 3D view is open from a source other than the user map or the main
    // window.
    SetToolEnabled(25, view3DGrid.View3DOpen && view3DGrid.View3DSource != kUserMapSource &&
                           view3DGrid.View3DSource != kView3DMainWindowSource && bool(t.Show3DWindow));
    BitBtn1->setEnabled(environment.PrinterPresent && bool(t.PrintPreviewPicture));
    // An empty reason clears the hint once a printer is present.
    SetToolHintReason(*BitBtn1, environment.PrinterPresent ? "" : platform::kNoPrinterReason);
}

ViewGeometry& TForm22::ActiveView()
{
    // The active view record comes from the source that mapState currently implies.
    return ViewOf(mapState, ActiveSource());
}

int TForm22::ActiveSource() const
{
    return ActiveTransSource(mapState);
}

TMapPicture* TForm22::ActivePicture()
{
    // Any mode other than 2 gives Image1.
    return mapState.MapViewMode == 2 ? Image2 : Image1;
}

void TForm22::ShowStyleColours()
{
    const bool ident = mapState.MapViewMode == 1;
    // The map type indexes the per-map-type colour tables, so it must lie within their range.
    const auto t = static_cast<std::size_t>(ActiveView().MapType);
    TGradBtn* active = ident ? GradBtn2 : GradBtn1;
    TGradBtn* other = ident ? GradBtn1 : GradBtn2;
    // Only the active view's style button is enabled and shows its point colour; the other is
    // greyed out.
    const TColor colour = ident ? pointStyles.IdentPointColourByMapType[t] : pointStyles.ComputedPointColourByMapType[t];
    active->SetBeginColor(colour);
    active->SetEndColor(colour);
    active->setEnabled(true);
    other->SetBeginColor(kDisabledStyleGrey);
    other->SetEndColor(kDisabledStyleGrey);
    other->setEnabled(false);
}

// The picture, the check boxes and the search window's target follow the
// view of the mode (1 IdentView, 2 ComputedView).
void TForm22::ShowViewControls(int mode)
{
    const bool ident = mode == 1;
    pictures_->setCurrentWidget(ident ? Image1 : Image2);
    mapState.IdentViewShown = ident;
    mapState.ComputedViewShown = !ident;
    // Moves the search window's target from the other view to this one. For example, mode 1 with
    // target 2 becomes target 1. Target 0, which closeEvent sets for the user map, is left alone.
    if (mapState.SearchWindowOpen && mapState.SearchTargetWindow == (ident ? 2 : 1))
        mapState.SearchTargetWindow = mode;
    CheckBox3->setEnabled(ident);
    // A hull needs at least three points, so the area check box stays off below that count.
    CheckBox4->setEnabled(!ident && transPoints.TransComputedCount >= 3 && ComputedHullWanted(transPoints));
}

void TForm22::OpenView(int mode)
{
    const bool ident = mode == 1;
    // The splash appears only on the first entry; FirstTransMapUse is cleared further down.
    if (mapState.FirstTransMapUse && Tools.ShowSplash)
        Tools.ShowSplash("Inicializace mapového prostředí", kSetUpSplashRgb);
    if (ident)
        setWindowTitle(Shown(u"Zobrazení identických bodů"));
    else
        setWindowTitle(transPoints.PointsFromFile ? FilePointsCaption() : Shown(u"Zobrazení vypočteného bodu"));
    mapState.MapViewMode = mode;
    // Measurement texts are cleared because they belonged to the view shown before.
    if (!ident)
        mapState.ComputedPointsVisible = true;
    for (TrsGraphicEdit* e : {rsGraphicEdit1, rsGraphicEdit2}) {
        e->SetText(QString());
        e->setToolTip(QString());
    }
    ShowViewSettings();
    mapState.MapViewRefit = false;

    QRadioButton* mine = ident ? RadioButton1 : RadioButton2;
    QRadioButton* other = ident ? RadioButton2 : RadioButton1;
    // The other radio's enabled state is saved and restored, so entering one view leaves the
    // other's availability as it was.
    const bool otherEnabled = other->isEnabled();
    other->setEnabled(false);
    mine->setEnabled(true);
    mine->setChecked(true);
    other->setEnabled(otherEnabled);
    (ident ? mapState.IdentViewOpen : mapState.ComputedViewOpen) = true;

    ShowViewControls(mode);

    if (ident) {
        FitViewToPoints(mapState.IdentView, IdentPointCoordinates(transPoints), false);
    } else {
        // Only the computed view marks its hull as outdated, so the hull is computed again for the
        // newly fitted points.
        FitViewToPoints(mapState.ComputedView, ComputedPointCoordinates(transPoints), true);
        MarkComputedHullOutdated(mapState);
    }
    // Either entry: the hull figures of points shown before are gone.
    rsGraphicEdit20->SetText(QString());
    rsGraphicEdit3->SetText(QString());
    FillZoomCombo();
    // Forces the background to be rebuilt for the new fit instead of reusing the old one.
    mapState.RebuildBackground = true;
    RefreshTransMap();
    mapState.MapViewOpen = true;
    ShowStyleColours();
    RefreshToolButtons();
    if (mapState.FirstTransMapUse && Tools.HideSplash)
        Tools.HideSplash();
    mapState.FirstTransMapUse = false;
    // The window is brought to the front only after the redraw and the button refresh.
    showNormal();
    raise();
    activateWindow();
}

void TForm22::ShowComputedPointsMap()
{
    OpenView(2);
}

void TForm22::ShowIdenticalPointsMap()
{
    OpenView(1);
}

void TForm22::ApplyRedraw(const RedrawOutcome& outcome)
{
    // Keeps the whole outcome for code that reads LastRedraw later.
    LastRedraw = outcome;
    UpdateZoomButtons(outcome.zoomInEnabled, outcome.zoomOutEnabled);
    if (outcome.updatesFailureIcon)
        UpdateFailureIcon(outcome.anyLayerFailed, outcome.failedLayers);
    // Label clearing becomes available only after labels are drawn in IdentView; ClearLabelsClick
    // disables it again.
    if (outcome.labelsDrawn && mapState.MapViewMode == 1)
        SpeedButton(13)->setEnabled(true);
    // Hull figures are written only when the redraw computed them. Otherwise the cleared or
    // earlier values stay.
    if (mapState.MapViewMode == 2 && !outcome.hullArea.isEmpty()) {
        rsGraphicEdit20->SetText(outcome.hullArea);
        rsGraphicEdit3->SetText(outcome.hullPerimeter);
    }
    ActivePicture()->update();
}

void TForm22::ClearLabelsClick()
{
    // Clears the label set of the current mode only.
    ClearLabelSet(labelSets.MapViewLabels(mapState.MapViewMode));
    SpeedButton(13)->setEnabled(false);
    RefreshForeground();
}

void TForm22::RedrawIdentView()
{
    RedrawOutcome outcome;
    zx::RedrawIdentView(Image1->Picture, outcome);
    // Finished is copied only after drawing, so it holds the complete image.
    Image1->Finished = Image1->Picture;
    ApplyRedraw(outcome);
}

void TForm22::RedrawComputedView()
{
    RedrawOutcome outcome;
    zx::RedrawComputedView(Image2->Picture, outcome);
    if (selectionFrames.DrawnAreaFrame.Active && selectionFrames.DrawnAreaFrame.Shown)
        DrawSelectionFrameComputedView();
    Image2->Finished = Image2->Picture;
    ApplyRedraw(outcome);
}

void TForm22::RefreshTransMap()
{
    ViewGeometry& view = ActiveView();
    // The view is prepared in order: its centre is rounded, then its extent is computed. That
    // extent decides whether 3D is allowed, which tool 23 reads.
    RoundViewCentre(view);
    view3DAllowed_ = ComputeViewExtent(mapState, ActiveSource(), environment.SrtmPresent);
    // The refresh ends the shown view's measurement.
    ResetMeasurementOnRefresh(mapTools.TransMeasure, mapTools.Views.at(static_cast<std::size_t>(ActiveSource())));
    // The timer is stopped before the redraw.
    timer1_->Stop();
    for (TrsGraphicEdit* e : {rsGraphicEdit1, rsGraphicEdit2}) {
        e->SetText(QString());
        e->setToolTip(QString());
    }
    if (mapState.MapViewMode == 2)
        RedrawComputedView();
    else
        RedrawIdentView();
    ShowStyleColours();
    // The redraw wipes any elevation marker, so its flag is cleared for this source.
    mapState.ElevMarkerShown[static_cast<std::size_t>(ActiveSource())] = false;
    SelectZoomInCombo();
    RefreshToolButtons();
}

void TForm22::ComputedPointsReplaced()
{
    // The new points are shown as the entry would show them, under the caption
    // that names them: their own area, home view and hull figures.  Over
    // IdentView the computed view is fitted now and rebuilt at the switch,
    // which would otherwise reuse the old points' background.
    if (!mapState.MapViewOpen || !mapState.ComputedViewOpen)
        return;
    FitViewToPoints(mapState.ComputedView, ComputedPointCoordinates(transPoints), true);
    MarkComputedHullOutdated(mapState);
    rsGraphicEdit20->SetText(QString());
    rsGraphicEdit3->SetText(QString());
    // In IdentView, ViewSwitchRebuild makes the next SwitchView to mode 2 keep RebuildBackground
    // set instead of clearing it.
    if (mapState.MapViewMode != 2) {
        mapState.ViewSwitchRebuild = true;
        return;
    }
    // This runs the same steps as OpenView for mode 2, minus the radios and the splash.
    setWindowTitle(transPoints.PointsFromFile ? FilePointsCaption() : Shown(u"Zobrazení vypočteného bodu"));
    ShowViewControls(2);
    FillZoomCombo();
    mapState.RebuildBackground = true;
    RefreshTransMap();
    RefreshToolButtons();
}

void TForm22::SwitchView(int mode)
{
    const bool ident = mode == 1;
    mapState.MapViewMode = mode;
    if (ident)
        setWindowTitle(Shown(u"Zobrazení identických bodů"));
    else
        setWindowTitle(transPoints.TransComputedCount == 1 ? Shown(u"Zobrazení vypočteného bodu")
                                                            : FilePointsCaption());
    ShowStyleColours();
    // The view's own measurement result comes back with it.
    const ViewMeasurement& measured = mapTools.Views.at(static_cast<std::size_t>(ActiveSource()));
    // Restores the texts saved for the view being switched to.
    rsGraphicEdit1->SetText(Cp1250ToQString(measured.DistanceText));
    rsGraphicEdit2->SetText(Cp1250ToQString(measured.DirectionText));
    // Switches the unit to km for totals above 10000 with text present. For example, 12500 shows
    // km and 9000 shows m.
    Label3->setText(measured.Total > 10000.0L && !measured.DistanceText.empty() ? Shown(u"km") : Shown(u"m"));
    // MapViewRefit is raised only while ShowViewSettings runs.
    mapState.MapViewRefit = true;
    ShowViewSettings();
    mapState.MapViewRefit = false;
    FillZoomCombo();
    ShowViewControls(mode);
    RefreshToolButtons();
    // When the switch comes from code, the pending rebuild is dropped and no redraw happens here.
    if (mapState.ModeSwitchByCode) {
        mapState.ViewSwitchRebuild = false;
        return;
    }
    // A pending rebuild is used up and leaves RebuildBackground as it was. Otherwise the redraw
    // reuses the existing background.
    if (mapState.ViewSwitchRebuild)
        mapState.ViewSwitchRebuild = false;
    else
        mapState.RebuildBackground = false;
    RefreshTransMap();
}

MapViewStateRecord TForm22::GetMapViewStateTransMap() const
{
    const int source = ActiveSource();
    // Reads the record for the active source without going through the non-const ActiveView.
    const ViewGeometry& view = source == kComputedViewSource ? mapState.ComputedView : mapState.IdentView;
    MapViewStateRecord r = GetViewState(view, mapState.MapViewMode);
    // The record also carries the combo index, which GetViewState has no access to.
    r.MapTypeListIndex = ComboBox1->currentIndex();
    return r;
}

void TForm22::SetMapViewStateTransMap(int zoom, long double x, long double y)
{
    SetViewState(ActiveView(), zoom, x, y);
    // Brings the zoom combo back in step with the zoom just set.
    SelectZoomInCombo();
}

void TForm22::ShowSearchResult(int source, bool centre, int kind, long double x1, long double x2, long double y1,
                               long double y2)
{
    ViewGeometry& view = ViewOf(mapState, source);
    SearchMark& mark = SearchMarkOf(mapState, source);
    // Either centres the view on the result point or fits it to the result's extent; each writes
    // the search mark for the given source.
    if (centre)
        CentreOnSearchResult(view, mark, kind, x1, y1);
    else
        FitToSearchExtent(view, mark, x1, x2, y1, y2);
    FillZoomCombo();
    RefreshTransMap();
    showNormal();
}

void TForm22::ShowSearchResultIdentView(bool centre, int kind, long double x1, long double x2, long double y1,
                                        long double y2)
{
    ShowSearchResult(kIdentViewSource, centre, kind, x1, x2, y1, y2);
}

void TForm22::ShowSearchResultComputedView(bool centre, int kind, long double x1, long double x2, long double y1,
                                           long double y2)
{
    ShowSearchResult(kComputedViewSource, centre, kind, x1, x2, y1, y2);
}

void TForm22::DrawElevationMarkerTransMap(int view, int x, int y, int radius, Qt::PenStyle penStyle, bool filled)
{
    // View 1 draws on Image1 and any other value on Image2. The marker colour follows the active
    // view's map type.
    TMapPicture* picture = view == 1 ? Image1 : Image2;
    DrawElevationMarker(picture->Picture, x, y, radius, penStyle, filled, ElevationMarkerColour(ActiveView().MapType));
    picture->update();
}

void TForm22::GradBtnClick(int set)
{
    pointStyleDialog.PointStyleSet = set;
    pointStyleDialog.PointStyleMapType = ActiveView().MapType;
    Form45->ShowPointStyleDialog();
    // The dialog is modal; its result is read from pointStyleDialog afterwards.
    Form45->exec();
    if (!pointStyleDialog.PointStyleAccepted)
        return;
    TGradBtn* button = set == 2 ? GradBtn1 : GradBtn2;
    button->SetBeginColor(pointStyleDialog.PointStyleColour);
    button->SetEndColor(pointStyleDialog.PointStyleColour);
    RefreshForeground();
}

void TForm22::changeEvent(QEvent* event)
{
    TMapWindowBase::changeEvent(event);
    // Acts only when the window becomes active, not when it loses focus.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // The local-parameter window may have refilled its list, closed or opened
    // again since the last look: the hand-over button follows its state now.
    RefreshToolButtons();
    if (Tools.EnableMapViewButton)
        Tools.EnableMapViewButton(true);
}

void TForm22::closeEvent(QCloseEvent* event)
{
    if (Tools.ClosePointCoordinates)
        Tools.ClosePointCoordinates();
    mapState.MapViewOpen = false;
    mapState.IdentViewShown = mapState.ComputedViewShown = false;
    mapState.IdentViewOpen = mapState.ComputedViewOpen = false;
    mapState.ElevMarkerShown[1] = mapState.ElevMarkerShown[2] = false;
    mapState.ElevModeMapView = false;
    if (Tools.EnableMapViewButton)
        Tools.EnableMapViewButton(false);
    // With the user map open, the search window stays and its target is cleared to 0. Otherwise it
    // is closed.
    if (mapState.SearchWindowOpen) {
        if (mapState.UserMapOpen)
            mapState.SearchTargetWindow = 0;
        else if (Tools.CloseSearchWindow)
            Tools.CloseSearchWindow();
    }
    // Closing is never refused; the flags above are reset first, so OpenView starts from a closed
    // state.
    event->accept();
}

} // namespace zx
