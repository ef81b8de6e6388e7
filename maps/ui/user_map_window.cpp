/*
 * Builds and runs the user map window. The constructor lays out the map picture, the tool panel,
 * the list of registered points with its counter and four point buttons, and the status bar, and
 * connects each button either to a method here or to a Tools callback, which is tested before each
 * call. Every full redraw goes through RefreshUserMap: it rounds the centre, decides whether 3D is
 * allowed, ends any measurement, draws the picture through zx::RedrawUserMap and updates the zoom
 * controls and the tool buttons. The list's rows map through UserPointOrder to 1-based records in
 * UserPoints, and SelectedRecord turns the current row into a record, 0 meaning none. New, edited
 * and moved points are handed to Tools callbacks after UserPointEditMode is set to 0, 1 or 2 and,
 * for a new or moved point, after PendingUserPoint is filled.
 */
#include "maps/ui/user_map_window.h"

#include "core/angle_text.h"
#include "core/settings.h"
#include "core/republic_test.h"
#include "localparams/ui/ident_point_symbol.h"
#include "mapdata/data_layers.h"
#include "mapdata/point_positions.h"
#include "mapdata/ui/basic_layer_files.h"
#include "mapdata/user_point_edit.h"
#include "mapdata/user_points.h"
#include "maps/base_map_fetch.h"
#include "maps/base_map_requests.h"
#include "maps/blend_state.h"
#include "maps/map_state.h"
#include "maps/ui/map_drawing.h"
#include "maps/ui/map_picture.h"
#include "localparams/ui/ident_point_symbol.h"
#include "platform/qt/wheel_hook.h"
#include "platform/timer.h"
#include "maps/ui/window_text.h"
#include "platform/message_box.h"
#include "platform/qt/image_qt.h"
#include "platform/text_qt.h"
#include "platform/environment_probe.h"
#include "widgets/busy_cursor.h"
#include "widgets/tool_hint.h"
#include "widgets/rs_graphic_controls.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zx {

namespace {

// The number in each entry is the index that SpeedButton() and SetToolEnabled use below. The
// caption and the hint are shown on the button.
constexpr ToolButtonText kUserToolButtons[] = {
    {14, u"WMS", u"Nastavení dat WMS"},
    {17, u"Podklad", u"Vypnout / zapnout podkladovou mapu"},
    {28, u"Barvy", u"barevná úprava podkladové mapy"},
    {12, u"Historická", u"Zapnout prolnutí historické mapy"},
    {25, u"Jas", u"nastavení jasu a kontrastu prolínané mapy"},
    {29, u"Porovnání", u"Porovnání map"},
    {16, u"Shape", u"Zapnout/vypnout vykreslení shape linií a polygonů"},
    {18, u"Názvy", u"nastavení popisu bodů"},
    {19, u"Popis", u"editace uživatelského popisu"},
    {26, u"Vrstvy", u"Nastavení datových  vrstev"},
    {21, u"Střed", u"nastavit souřadnice středu zobrazení"},
    {22, u"Hledat", u"vyhledat adresu, územní celek nebo lokalitu"},
    {30, u"Přehled", u"výběr polohy z přehledové mapy"},
    {15, u"Vzdálenost", u"aktivace/deaktivace měření vzdálenosti"},
    {27, u"Plocha", u"aktivace/deaktivace měření plochy"},
    {20, u"Výška", u"režim určení nadmořské výšky"},
    {24, u"Profil", u"Výškový profil"},
    {23, u"3D", u"3D vizualizace\r\n(+ Shift - lokální maloplošný profil)"},
    {32, u"Horizont", u"Horizont"},
    {31, u"Tisk", u"tisk mapy"},
    {13, u"Uložit", u"Uložit mapu do JPG/BMP/PNG souboru"},
};

// Placed two per row beside the point counter, starting in the grid's second column.
constexpr ToolButtonText kPointButtons[] = {
    {4, u"Uložit", u"Uložit body základní vrstvy do souboru"},
    {9, u"Načíst", u"Načíst body základní vrstvy ze souboru"},
    {10, u"Vynulovat", u"Vynulovat body"},
    {11, u"Editace", u"Rozšířená editace bodů"},
};

} // namespace

TForm29::TForm29(QWidget* parent) : TMapWindowBase(parent)
{
    setWindowTitle(Shown(u"Prostorová definice uživatelských bodů"));
    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    Image1 = new TMapPicture(this);
    // The picture's mouse events go to the shared handlers tagged with kUserMapSource, and those
    // call back into this window's overrides.
    Image1->OnMouseDown = [this](Qt::MouseButton b, ShiftState s, int x, int y) {
        PictureMouseDown(kUserMapSource, b, s, x, y);
    };
    Image1->OnMouseMove = [this](ShiftState s, int x, int y) { PictureMouseMove(kUserMapSource, s, x, y); };
    Image1->OnMouseUp = [this](Qt::MouseButton b, ShiftState s, int x, int y) {
        PictureMouseUp(kUserMapSource, b, s, x, y);
    };
    // A double click goes only to the lens input, not to the shared mouse handlers.
    Image1->OnDoubleClick = [](int, int) { LensDoubleClick(mapTools.Lens); };
    row->addWidget(Image1);

    auto* panel = new QVBoxLayout;
    row->addLayout(panel);
    BuildViewControls(panel);
    AddToolButtons(kUserToolButtons);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    // The slider holds the blend level from 0 to 10 and stays hidden until RefreshToolButtons
    // finds the historical picture loaded.
    TrackBar1->setRange(0, 10);
    TrackBar1->setValue(blendState.BlendLevel);
    TrackBar1->setToolTip(Shown(u"úroveň překrytí historickou mapou"));
    TrackBar1->setVisible(false);
    AddBesideToolButtons(TrackBar1);

    GroupBox2 = new QGroupBox(Shown(u"Registrované body"), this);
    auto* points = new QVBoxLayout(GroupBox2);
    CheckListBox1 = new QListWidget(GroupBox2);
    points->addWidget(CheckListBox1);
    auto* pointGrid = new QGridLayout;
    rsGraphicEdit1 = new TrsGraphicEdit(GroupBox2);
    rsGraphicEdit1->setToolTip(Shown(u"počet registrovaných bodů"));
    rsGraphicEdit1->setFixedSize(50, 20);
    rsGraphicEdit1->SetText(QStringLiteral("0"));
    // The counter spans two rows in column 0. The buttons go to (cell / 2, 1 + cell % 2), so cells
    // 0 to 3 land at (0,1), (0,2), (1,1) and (1,2).
    pointGrid->addWidget(rsGraphicEdit1, 0, 0, 2, 1);
    int cell = 0;
    for (const ToolButtonText& t : kPointButtons) {
        QToolButton* button = AddSpeedButton(t.number, Shown(t.caption), Shown(t.hint));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pointGrid->addWidget(button, cell / 2, 1 + cell % 2);
        ++cell;
    }
    points->addLayout(pointGrid);
    panel->addWidget(GroupBox2, 1);
    Button1 = new QPushButton(Shown(u"Zavřít"), this);
    panel->addWidget(Button1);

    StatusBar1 = new QStatusBar(this);
    outer->addWidget(StatusBar1);
    BuildStatusPanels({188, 250, 288, 250}, 1);
    StatusPanel(0)->setText(Shown(u"          měření vypnuto"));
    InitMouseTools();
    // The wheel hook is installed only while no map comparison is open.
    WheelHook()->SetInstallGuard([] { return !blendState.ComparisonOpen; });
    // Mouse tracking on the viewport lets eventFilter receive moves without a button held, so it
    // can clear MouseOverUserMap.
    CheckListBox1->viewport()->setMouseTracking(true);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Changes made while FillPointList rebuilds the list are ignored, so rebuilding does not
        // mark the points as changed.
        if (!fillingList_)
            CheckListBox1ClickCheck(CheckListBox1->row(item));
    });
    connect(CheckListBox1, &QListWidget::itemDoubleClicked, this, [this] { CheckListBox1DblClick(); });

    connect(SpeedButton(13), &QToolButton::clicked, this, [this] { SavePicture(); });
    connect(SpeedButton(21), &QToolButton::clicked, this, [this] { CentreEntryClick(); });
    connect(SpeedButton(17), &QToolButton::clicked, this, [this] {
        mapState.UserMap.BaseMapHidden = !mapState.UserMap.BaseMapHidden;
        // Hiding or showing the base map also resets BaseMapOn before the full refresh.
        mapState.BaseMapOn = false;
        RefreshUserMap();
    });
    connect(SpeedButton(14), &QToolButton::clicked, this, [this] {
        if (Tools.ShowWmsSettings)
            Tools.ShowWmsSettings();
    });
    connect(SpeedButton(12), &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton(25), &QToolButton::clicked, this, [this] { SpeedButton25Click(); });
    connect(SpeedButton(29), &QToolButton::clicked, this, [this] { SpeedButton29Click(); });
    // A drag redraws once, when the button is let go.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] {
        if (!TrackBar1->isSliderDown())
            TrackBar1Change();
    });
    connect(TrackBar1, &QSlider::sliderReleased, this, [this] { TrackBar1Change(); });
    connect(SpeedButton(16), &QToolButton::clicked, this, [this] {
        mapState.ShowShapeLines = !mapState.ShowShapeLines;
        RefreshForeground();
    });
    connect(SpeedButton(18), &QToolButton::clicked, this, [this] {
        // The foreground is redrawn only when the style dialog returns true and point names are
        // shown.
        if (Tools.ShowPointNameStyle && Tools.ShowPointNameStyle() && mapState.UserMap.ShowNames)
            RefreshForeground();
    });
    connect(SpeedButton(19), &QToolButton::clicked, this, [this] {
        if (!Tools.ShowLabelList)
            return;
        Tools.ShowLabelList(0);
        RefreshForeground();
    });
    connect(SpeedButton(26), &QToolButton::clicked, this, [this] {
        if (Tools.ShowDataLayers && Tools.ShowDataLayers())
            RefreshForeground();
    });
    connect(SpeedButton(22), &QToolButton::clicked, this, [this] {
        if (!Tools.ShowSearchWindow)
            return;
        // 0 makes this window the target of the search results. closeEvent moves the target to 1
        // or 2 when the other view stays open.
        mapState.SearchTargetWindow = 0;
        Tools.ShowSearchWindow(mapState.UserMap.MapType, mapState.UserMap.PictureWidth, mapState.UserMap.PictureHeight);
    });
    connect(SpeedButton(32), &QToolButton::clicked, this, [this] {
        if (Tools.ComputeHorizon)
            Tools.ComputeHorizon(0, mapState.UserMap.CentreX, mapState.UserMap.CentreY);
    });
    connect(SpeedButton(31), &QToolButton::clicked, this, [this] { PrintPreviewClick(); });
    connect(SpeedButton(15), &QToolButton::clicked, this, [this] { DistanceToolClick(); });
    connect(SpeedButton(27), &QToolButton::clicked, this, [this] { AreaToolClick(); });
    connect(SpeedButton(20), &QToolButton::clicked, this, [this] { ElevationModeClick(); });
    connect(SpeedButton(24), &QToolButton::clicked, this, [this] { ProfileClick(); });
    ConnectSharedTools();
    connect(SpeedButton(4), &QToolButton::clicked, this, [this] {
        if (Tools.SaveBasicLayer)
            Tools.SaveBasicLayer();
    });
    connect(SpeedButton(9), &QToolButton::clicked, this, [this] {
        if (Tools.LoadBasicLayer)
            Tools.LoadBasicLayer();
    });
    connect(SpeedButton(10), &QToolButton::clicked, this, [this] { ClearUserPoints(); });
    connect(SpeedButton(11), &QToolButton::clicked, this, [this] {
        if (Tools.ShowPointTable)
            Tools.ShowPointTable();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });

    mapState.UserMap.MapType = kInitialMapType;
    mapState.View3DState.MapType[0] = kInitialMapType;
    dataLayers.PointNameStyle = UserPointText{};
    // The combo's index is set to the same number as the initial map type.
    ComboBox1->setCurrentIndex(kInitialMapType);
    // Runs last, so the enabled states reflect the callbacks and the state set above.
    RefreshToolButtons();
}

// Each button is enabled from the current state and from whether its Tools callback is set.
// Buttons 12 and 25 and the slider follow whether the historical picture is loaded, and 16 needs
// points with lines from a shapefile.
void TForm29::RefreshToolButtons()
{
    const MapWindowTools& t = Tools;
    const ViewGeometry& view = mapState.UserMap;
    SetToolEnabled(14, environment.OnlineAvailable && bool(t.ShowWmsSettings));
    SetToolEnabled(28, bool(t.AdjustBaseMapColours) && InColourAdjustMapTypes(view.MapType) && !view.BaseMapHidden &&
                           mapState.LayerLoadOk[1]);
    const bool historical = blendState.HistPictureState == kHistPictureLoaded;
    SetToolEnabled(12, historical);
    SetToolEnabled(25, historical && bool(t.AdjustBlend));
    TrackBar1->setVisible(historical);
    SetToolEnabled(29, ComparisonAvailable(view.MapType, view.Zoom) && bool(t.StartMapComparison));
    const UserPointStore& store = userPointStore;
    SetToolEnabled(16, store.UserPointCount > 0 && store.BasicLayerHasLines && store.BasicLayerFromShapefile);
    SetToolEnabled(18, bool(t.ShowPointNameStyle));
    SetToolEnabled(26, bool(t.ShowDataLayers));
    SetToolEnabled(21, bool(t.ShowDisplayCentreEntry));
    SetToolEnabled(22, bool(t.ShowSearchWindow));
    SetToolEnabled(30, bool(t.PickOnOverviewMap));
    RefreshMeasuringButtons();
    SetToolEnabled(23, view3DAllowed_ && bool(t.Show3DView));
    SetToolEnabled(32, environment.SrtmPresent && bool(t.ComputeHorizon));
    ShowTerrainToolReasons(view3DAllowed_);
    SetToolEnabled(31, environment.PrinterPresent && bool(t.PrintPreviewPicture));
    // The reason is empty while a printer is present, so the hint then gives no reason.
    SetToolHintReason(*SpeedButton(31), environment.PrinterPresent ? "" : platform::kNoPrinterReason);
    const bool anyPoint = store.UserPointCount > 0;
    SetToolEnabled(4, AnyActivePoint(store) && bool(t.SaveBasicLayer));
    SetToolEnabled(9, bool(t.LoadBasicLayer));
    SetToolEnabled(10, anyPoint);
    // The table button stays off while the point dialog is active.
    SetToolEnabled(11, anyPoint && !store.PointDialogActive && bool(t.ShowPointTable));
}

ViewGeometry& TForm29::ActiveView()
{
    return mapState.UserMap;
}

int TForm29::ActiveSource() const
{
    return kUserMapSource;
}

void TForm29::ShowUserPointsMap()
{
    // The splash is shown only on the window's first use, and only if the callback exists.
    const bool splash = mapState.FirstMapUse && Tools.ShowSplash;
    if (splash)
        Tools.ShowSplash("Inicializace mapového prostředí", kSetUpSplashRgb);
    // The point dialog would go on showing, and storing into, a point that is gone.
    if (Tools.ClosePointDialog)
        Tools.ClosePointDialog();
    setWindowTitle(Shown(u"Prostorová definice uživatelských bodů"));
    ShowViewSettings();
    // Setting the count to 0 discards the points; the records themselves are left in place and
    // only stop being counted.
    userPointStore.UserPointCount = 0;
    userPointStore.ChangedSinceFile = false;
    // The file the points came from goes with them: the layer list and the
    // legend must not name it over an empty layer.
    dataLayers.UserLayerFiles[0].clear();
    dataLayers.BasicLayerHasPoints = false;
    CheckListBox1->clear();
    // The counter and the loaded-file panel speak of the points just discarded.
    rsGraphicEdit1->SetText(QStringLiteral("0"));
    StatusPanel(kLoadedFilePanel)->clear();
    // The track flags of every user layer are cleared along with the points.
    dataLayers.UserLayerHasTrack.fill(false);
    dataLayers.UserLayerDrawTrack.fill(false);
    // Shows the whole country and forces the background to be built again, because the map being
    // shown changes completely.
    InitViewUserMap(true);
    mapState.RebuildBackground = true;
    RefreshUserMap();
    if (splash && Tools.HideSplash)
        Tools.HideSplash();
    // Cleared even when no splash was shown, so the splash appears at most once.
    mapState.FirstMapUse = false;
}

void TForm29::InitViewUserMap(bool country)
{
    ViewGeometry& view = mapState.UserMap;
    // The picture size is taken from the widget first, so both the country view and the fit use
    // the size actually shown.
    SetPictureSize(view, Image1->width(), Image1->height());
    if (country) {
        InitViewCountry(view);
    } else {
        std::vector<JtskPoint> points;
        // The fit uses records 1 to UserPointCount, whether or not they are active.
        for (int k = 1; k <= userPointStore.UserPointCount; ++k) {
            const JTSKUser& u = userPointStore.UserPoints[static_cast<std::size_t>(k)];
            points.push_back({u.X, u.Y});
        }
        FitViewToPoints(view, points, false);
    }
    // Refilled because the zoom may have changed.
    FillZoomCombo();
}

void TForm29::ApplyRedraw(const RedrawOutcome& outcome)
{
    // The outcome is kept in LastRedraw, and the failure icon is updated only when the outcome
    // asks for it.
    LastRedraw = outcome;
    UpdateZoomButtons(outcome.zoomInEnabled, outcome.zoomOutEnabled);
    if (outcome.updatesFailureIcon)
        UpdateFailureIcon(outcome.anyLayerFailed, outcome.failedLayers);
    Image1->update();
}

void TForm29::RedrawUserMap()
{
    // Any comparison is ended before drawing, so the picture it restores cannot land on top of the
    // new one.
    EndMapComparison();
    // A redraw abandons an unfinished lens polygon: its edges vanish with the picture.
    LensAbandon(mapTools.Lens);
    RedrawOutcome outcome;
    // Cleared before each redraw, so RefreshUserMap reports only this redraw's layer failures.
    LayerFailure.clear();
    zx::RedrawUserMap(Image1->Picture, outcome, Tools.DrawDataLayers);
    Image1->Finished = Image1->Picture;
    ApplyRedraw(outcome);
}

void TForm29::RefreshUserMap()
{
    ViewGeometry& view = mapState.UserMap;
    // The centre is rounded before the extent is computed. The 3D permission that comes out is
    // applied by RefreshToolButtons at the end.
    RoundViewCentre(view);
    view3DAllowed_ = ComputeViewExtent(mapState, kUserMapSource, environment.SrtmPresent);
    // The refresh ends a measurement: it never survives a change of the view.
    ResetMeasurementOnRefresh(mapTools.UserMeasure, mapTools.Views[kUserMapSource]);
    timer1_->Stop();
    DiscardMeasureText();
    RedrawUserMap();
    SelectZoomInCombo();
    // Panel 0 shows the measuring state, and a layer failure text replaces it if there is one.
    ShowMeasuringState(false);
    if (!LayerFailure.isEmpty())
        StatusPanel(0)->setText(LayerFailure);
    // The redraw wiped any elevation marker from the picture.
    mapState.ElevMarkerShown[0] = false;
    RefreshToolButtons();
}

void TForm29::RefitUserMap()
{
    // The view is fitted only with at least two points and only when FitViewAfterChange is set.
    // Otherwise the current view is kept.
    if (userPointStore.UserPointCount > 1 && userPointStore.FitViewAfterChange)
        InitViewUserMap(false);
    RefreshUserMap();
}

void TForm29::RefreshUserMapAfterEdit()
{
    // After an edit only the list and the foreground are redrawn; the view and the background stay
    // as they are.
    FillPointList();
    userPointStore.HighlightSelectedPoint = true;
    RefreshForeground();
}

void TForm29::FillPointList()
{
    // Signals are blocked and fillingList_ is set, so rebuilding does not mark any point as
    // changed.
    const QSignalBlocker block(CheckListBox1);
    fillingList_ = true;
    CheckListBox1->clear();
    for (int r = 0; r < userPointStore.UserPointCount; ++r) {
        const int k = userPointStore.UserPointOrder[static_cast<std::size_t>(r)];
        if (k < 1 || k > userPointStore.UserPointCount)
            continue;
        const JTSKUser& u = userPointStore.UserPoints[static_cast<std::size_t>(k)];
        auto* item = new QListWidgetItem(Cp1250ToQString(u.Name), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(u.Active ? Qt::Checked : Qt::Unchecked);
    }
    // The counter shows UserPointCount, not the number of rows added.
    rsGraphicEdit1->SetText(QString::number(userPointStore.UserPointCount));
    fillingList_ = false;
}

void TForm29::ShowPointUserMap(long double y, long double x)
{
    ViewGeometry& view = mapState.UserMap;
    view.CentreY = y;
    view.CentreX = x;
    // Zoom 14 on map type 9 and 15 on the others, then clamped to the range of the map type. The
    // coordinates arrive with y first.
    view.Zoom = ClampZoomToMapType(view.MapType == 9 ? 14 : 15, view.MapType);
    FillZoomCombo();
    RefreshUserMap();
    // The dragged point's marker at the centre while its move waits for confirmation.
    if (userPointStore.UserPointEditMode == 2)
        DrawPendingPointMarker(view.CentrePixelX, view.CentrePixelY);
}

// The marker is painted into Picture at size 8 in the colour set for the current map type, so any
// redraw removes it. That is why its callers draw it again after a zoom or a move.
void TForm29::DrawPendingPointMarker(int x, int y)
{
    const DataLayers& layers = dataLayers;
    const TColor colour = layers.UserPointColorByMapType.at(static_cast<std::size_t>(mapState.UserMap.MapType));
    QPainter painter(&Image1->Picture);
    DrawIdentPointSymbol(painter, x, y,
                         PointSymbol{layers.UserPointMarkerSymbol, 8, Qt::SolidLine, colour, colour, false, false},
                         SymbolTarget::UserMap);
    Image1->update();
}

void TForm29::ClearUserPoints()
{
    // The legend and the flags of the basic layer are cleared before ShowUserPointsMap discards
    // the points.
    dataLayers.UserLayerLegends[0].clear();
    if (Tools.BasicLayerCleared)
        Tools.BasicLayerCleared();
    userPointStore.BasicLayerHasLines = false;
    userPointStore.BasicLayerFromShapefile = false;
    userPointStore.SelectedPointUserMap = 0;
    userPointStore.HighlightedUserPoint = 0;
    ShowUserPointsMap();  // the points go, and the file they came from
    RefreshToolButtons();
    // An open points table must not go on editing the records it showed.
    if (Tools.PointStoreReplaced)
        Tools.PointStoreReplaced();
}

void TForm29::BringUserMapForward()
{
    showNormal();
    raise();
    activateWindow();
}

void TForm29::PointListChanged()
{
    FillPointList();
    RefreshToolButtons();
}

void TForm29::PointButtonsChanged() { RefreshToolButtons(); }

int TForm29::SelectedListRow() const { return CheckListBox1->currentRow(); }

void TForm29::SelectListRow(int row)
{
    if (row >= 0 && row < CheckListBox1->count())
        CheckListBox1->setCurrentRow(row);
}

// Turns the historical blend off and puts the button's hint back to its "Zapnout" text. It does
// not redraw.
void TForm29::ResetTransientState()
{
    blendState.HistBlendOn = false;
    SpeedButton(12)->setToolTip(Shown(u"Zapnout prolnutí historické mapy"));
}

void TForm29::SetUserMapCaption(const std::string& caption) { setWindowTitle(Cp1250ToQString(caption)); }

void TForm29::SetLoadedFileStatus(const std::string& text)
{
    StatusPanel(kLoadedFilePanel)->setText(Cp1250ToQString(text));
}

// Turns the current row into a record number, or 0 when no row is current or the row is past the
// point count. For example, row 2 with the order [3, 1, 2] gives record 2.
int TForm29::SelectedRecord() const
{
    const int row = CheckListBox1->currentRow();
    if (row < 0 || row >= userPointStore.UserPointCount)
        return 0;
    return userPointStore.UserPointOrder[static_cast<std::size_t>(row)];
}

namespace {

// The window's current point: a picked position with its WGS84 angles and their texts.
void TakeCurrentPointUserMap(const PendingPoint& p)
{
    PC& current = mapState.CurrentPointUserMap;
    current.X = p.X;
    current.Y = p.Y;
    current.Lat = p.Latitude;
    current.Lon = p.Longitude;
    current.LatText = DegToDmsString(p.Latitude);
    current.LonText = DegToDmsString(p.Longitude);
}

} // namespace

void TForm29::NewPointUserMap(int x, int y)
{
    // A position outside the republic is refused with a message, and the callback is not called.
    const JtskPoint p = PixelToJtsk(mapState.UserMap, x, y);
    if (!IsPointInRepublic(p.X, p.Y)) {
        platform::ShowErrorMessage("Bod mimo území ČR");
        return;
    }
    // PendingFromJtsk takes Y before X. Edit mode 0 marks the pending point as a new one.
    userPointStore.PendingUserPoint = PendingFromJtsk(p.Y, p.X);
    TakeCurrentPointUserMap(userPointStore.PendingUserPoint);
    userPointStore.UserPointEditMode = 0;
    if (Tools.NewUserPoint)
        Tools.NewUserPoint();
}

void TForm29::EditPointValuesUserMap()
{
    // Does nothing when no row is current or no edit callback is set. Mode 1 marks an edit of the
    // values of an existing record.
    const int record = SelectedRecord();
    if (record == 0 || !Tools.EditUserPoint)
        return;
    userPointStore.UserPointEditMode = 1;
    Tools.EditUserPoint(record);
}

void TForm29::MovePointUserMap(int x, int y)
{
    // The record comes from the row made current when the drag started. The pending point takes
    // the release pixel, and mode 2 marks a move.
    const int record = SelectedRecord();
    if (record == 0 || !Tools.MoveUserPoint)
        return;
    userPointStore.UserPointEditMode = 2;
    const JtskPoint p = PixelToJtsk(mapState.UserMap, x, y);
    userPointStore.PendingUserPoint = PendingFromJtsk(p.Y, p.X);
    TakeCurrentPointUserMap(userPointStore.PendingUserPoint);
    Tools.MoveUserPoint(record);
}

void TForm29::CheckListBox1ClickCheck(int row)
{
    // The row is mapped to a record through UserPointOrder, and both the row and the record are
    // checked against the point count.
    if (row < 0 || row >= userPointStore.UserPointCount)
        return;
    const int record = userPointStore.UserPointOrder[static_cast<std::size_t>(row)];
    if (record < 1 || record > userPointStore.UserPointCount)
        return;
    userPointStore.UserPoints[static_cast<std::size_t>(record)].Active =
        CheckListBox1->item(row)->checkState() == Qt::Checked;
    // Any check change marks the points as changed since the file was loaded.
    userPointStore.ChangedSinceFile = true;
    RefreshToolButtons();
    RefreshForeground();
}

void TForm29::CheckListBox1DblClick()
{
    // A double click opens the edit only while the points table is closed.
    if (!userPointStore.PointTableOpen)
        EditPointValuesUserMap();
}

MapViewStateRecord TForm29::GetMapViewStateUserMap() const
{
    MapViewStateRecord r = GetViewState(mapState.UserMap, 1);
    // The record also carries the index of the map-type combo.
    r.MapTypeListIndex = ComboBox1->currentIndex();
    return r;
}

void TForm29::SetMapViewStateUserMap(int zoom, long double x, long double y)
{
    // Sets the view without redrawing; only the zoom combo is updated here.
    SetViewState(mapState.UserMap, zoom, x, y);
    SelectZoomInCombo();
}

void TForm29::ShowSearchResultUserMap(bool centre, int kind, long double x1, long double x2, long double y1,
                                      long double y2)
{
    // A result is either centred on its point or fitted to its extent, then the map is refreshed
    // and the window shown.
    if (centre)
        CentreOnSearchResult(mapState.UserMap, mapState.UserMapSearch, kind, x1, y1);
    else
        FitToSearchExtent(mapState.UserMap, mapState.UserMapSearch, x1, x2, y1, y2);
    FillZoomCombo();
    RefreshUserMap();
    showNormal();
}

void TForm29::DrawElevationMarkerUserMap(int x, int y, int radius, Qt::PenStyle penStyle, bool filled)
{
    // The marker is painted into Picture in the colour chosen for the current map type.
    DrawElevationMarker(Image1->Picture, x, y, radius, penStyle, filled,
                        ElevationMarkerColour(mapState.UserMap.MapType));
    Image1->update();
}

void TForm29::changeEvent(QEvent* event)
{
    TMapWindowBase::changeEvent(event);
    // Activating the window gives the wheel back to the map after moving over the list took it
    // away, except while a comparison is open.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !blendState.ComparisonOpen)
        mapTools.MouseOverUserMap = true;
}

void TForm29::DrawRegisteredPointSymbol(QPainter& painter, int x, int y)
{
    // The symbol and its size come from the data layers, and the colour from the current map type.
    // The drag marker is drawn with this.
    const TColor colour = dataLayers.UserPointColorByMapType.at(static_cast<std::size_t>(mapState.UserMap.MapType));
    const PointSymbol s{dataLayers.UserPointSymbol, dataLayers.UserPointSymbolSize, Qt::SolidLine, colour, colour,
                        true, false};
    DrawIdentPointSymbol(painter, x, y, s, SymbolTarget::UserMap);
}

void TForm29::SpeedButton12Click()
{
    BlendState& b = blendState;
    b.HistBlendOn = !b.HistBlendOn;
    // The hint names the action the next click will take.
    SpeedButton(12)->setToolTip(b.HistBlendOn ? Shown(u"Vypnout prolnutí historické mapy")
                                              : Shown(u"Zapnout prolnutí historické mapy"));
    b.BlendRedo = true;
    RefreshUserMap();
}

void TForm29::TrackBar1Change()
{
    // The level is always stored, but a redraw happens only while the historical blend is on.
    blendState.BlendLevel = TrackBar1->value();
    if (!blendState.HistBlendOn)
        return;
    blendState.BlendRedo = true;
    RefreshUserMap();
}

void TForm29::SpeedButton25Click()
{
    if (!Tools.AdjustBlend || baseMapStore.Historical.empty())
        return;
    // Nothing happens without the adjust callback or a historical raster. A redraw follows only if
    // the adjustment was accepted and some blend is showing.
    const QImage historical = QImageFromRaster(baseMapStore.Historical).convertToFormat(QImage::Format_RGB32);
    const bool accepted = Tools.AdjustBlend(historical);
    if (accepted && (blendState.HistBlendOn || blendState.LensBlendOn)) {
        blendState.BlendRedo = true;
        RefreshUserMap();
    }
}

void TForm29::SpeedButton29Click()
{
    // A comparison already open keeps the picture it started on.
    if (blendState.ComparisonOpen)
        return;
    const ViewGeometry& view = mapState.UserMap;
    if (!ComparisonAvailable(view.MapType, view.Zoom) || !Tools.StartMapComparison)
        return;
    // The comparison maps are loaded only once. The busy cursor's scope ends before the error
    // message, so the message does not appear under it.
    if (!blendState.ComparisonMapsLoaded) {
        bool loaded = false;
        {
            const BusyCursor busy;
            if (Tools.ShowSplash)
                Tools.ShowSplash("Načítají se porovnávací mapy", kComparisonSplashRgb);
            loaded = LoadComparisonMaps();
            if (Tools.HideSplash)
                Tools.HideSplash();
        }
        if (!loaded) {
            platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Porovnávací mapy nelze načíst!");
            return;
        }
    }
    Tools.StartMapComparison();
}

// The comparison puts back the picture it started on.  A map that closes or
// draws anew ends it first, as its "Ukončit" would, so that picture never
// comes back over another view or into the next opening.
void TForm29::EndMapComparison()
{
    if (blendState.ComparisonOpen && Tools.EndMapComparison)
        Tools.EndMapComparison();
}

// "Zavřít", the close box and Alt+F4 all leave the same way.  The next
// opening discards the points, so changed ones are given up only when the
// user says so; a window already closed has nothing left to ask about.
void TForm29::closeEvent(QCloseEvent* event)
{
    if (isVisible() && !MayDiscardChangedPoints("Zavřením mapy budou změny ztraceny.", "Zavřít")) {
        event->ignore();
        return;
    }
    // After the user agrees, the comparison ends, the data layers and the point windows go, and
    // the open, elevation and marker flags are cleared.
    EndMapComparison();
    RemoveAllDataLayers(dataLayers);
    if (Tools.ClosePointWindows)
        Tools.ClosePointWindows();
    mapState.UserMapOpen = false;
    mapState.ElevModeUserMap = false;
    mapState.ElevMarkerShown[0] = false;
    StatusPanel(0)->setText(Shown(u"          měření vypnuto"));
    if (mapState.SearchWindowOpen) {
        // When the search window is open and the other map view is open too, the results go to
        // that view: 1 when IdentView is shown, otherwise 2. Without that view the search window
        // is closed.
        if (mapState.MapViewOpen)
            mapState.SearchTargetWindow = mapState.IdentViewShown ? 1 : 2;
        else if (Tools.CloseSearchWindow)
            Tools.CloseSearchWindow();
    }
    event->accept();
}

} // namespace zx
