// The mouse on the map pictures, shared by both windows: the press table,
// the movement (read-out, hints, rubber bands, pan preview) and the release
// (measurement, zoom rectangle, pan).  Each window adds its own parts
// through OwnPress, the Move hooks and OwnRelease.

#include "maps/ui/map_window_base.h"

#include "core/cadastral_viewer.h"
#include "core/republic_test.h"
#include "core/settings.h"
#include "mapdata/label_sets.h"
#include "maps/base_map_fetch.h"
#include "maps/map_selections.h"
#include "maps/map_state.h"
#include "maps/map_types.h"
#include "maps/pan_drag.h"
#include "maps/ui/map_cursors.h"
#include "maps/ui/map_drawing.h"
#include "maps/ui/map_picture.h"
#include "platform/cursor_confinement.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "platform/timer.h"
#include "platform/url_opener.h"
#include "terrain/terrain_entries.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>
#include <utility>

#include <cmath>

namespace zx {

namespace {

// Radius in pixels of the white, red-edged circle that DrawVertex puts at each new measured
// vertex; it is passed as both radii, so the mark stays round.
constexpr int kVertexCircleRadius = 3;

// The user map keeps its own current point, while every other source (the ident view and the
// computed view) writes the transformation map's single point, so a click in either view of that
// window replaces the point taken in the other.
PC& CurrentPointOf(int source)
{
    return source == kUserMapSource ? mapState.CurrentPointUserMap : mapState.CurrentPointTransMap;
}

// Turns a source number into the picture kind that ClickActionOf uses to choose a press action;
// any source that is neither the user map nor the ident view falls to ComputedView.
MapPictureView PictureViewOf(int source)
{
    if (source == kUserMapSource)
        return MapPictureView::UserMap;
    return source == kIdentViewSource ? MapPictureView::IdentView : MapPictureView::ComputedView;
}

// Black on the orthophotos, red elsewhere: the outline of a measured area.
QColor PolygonOutlineColour(int mapType)
{
    return IsOrthophotoMapType(mapType) ? QColor(Qt::black) : QColor(Qt::red);
}

} // namespace

// What the measurement draws and shows in this window.
class TMapWindowBase::Canvas : public MeasurementCanvas {
public:
    // Holds a reference to the window, which must outlive the canvas; MeasuringRelease and
    // CancelMeasurement only ever build it as a temporary for one call.
    Canvas(TMapWindowBase& window, int source) : w_(window), source_(source) {}

    // Draws at index route.Count, so the route arrays are read 1-based and Count must already
    // point at the newest vertex; the flag is ignored, and update() only schedules the repaint of
    // the picture's buffer.
    void DrawVertex(const RouteRecord& route, bool) override
    {
        TMapPicture* picture = w_.PictureOf(source_);
        QPainter painter(&picture->Picture);
        painter.setPen(QPen(Qt::red, 2));
        painter.setBrush(Qt::white);
        const auto k = static_cast<std::size_t>(route.Count);
        painter.drawEllipse(QPoint(route.ScreenX[k], route.ScreenY[k]), kVertexCircleRadius, kVertexCircleRadius);
        painter.end();
        picture->update();
    }
    // Discarding is left entirely to a foreground redraw of this window, whichever source the
    // canvas was built for.
    void Discard() override { w_.RefreshForeground(); }
    // Clears the earlier drawing first, then fills the ring of vertices 1..Count with a red
    // cross-hatch, outlined in the map type's colour, and draws the edges again in red on top.
    void DrawClosedArea(const RouteRecord& route) override
    {
        Discard();
        TMapPicture* picture = w_.PictureOf(source_);
        const int n = route.Count;
        QPolygon ring;
        for (int i = 1; i <= n; ++i)
            ring << QPoint(route.ScreenX[static_cast<std::size_t>(i)], route.ScreenY[static_cast<std::size_t>(i)]);
        QPainter painter(&picture->Picture);
        painter.setPen(QPen(PolygonOutlineColour(ViewOf(mapState, source_).MapType), 2));
        painter.setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
        painter.drawPolygon(ring);
        painter.setPen(QPen(Qt::red, 2));
        // Each edge runs from vertex i to vertex i + 1 up to i = n, so the route must hold an
        // entry one past Count; for n = 3 the edges are 1-2, 2-3 and 3-4.
        for (int i = 1; i <= n; ++i) {
            const auto a = static_cast<std::size_t>(i);
            painter.drawLine(route.ScreenX[a], route.ScreenY[a], route.ScreenX[a + 1], route.ScreenY[a + 1]);
        }
        painter.end();
        picture->update();
    }
    // The running and final results differ only in the flag handed to ShowMeasureTexts: true while
    // the measurement runs, false for the result.
    void ShowRunning(const MeasureTexts& texts) override { w_.ShowMeasureTexts(texts, true); }
    void ShowResult(const MeasureTexts& texts) override { w_.ShowMeasureTexts(texts, false); }
    void BlankResults() override { w_.BlankMeasureTexts(); }
    // Both button callbacks ignore the requested state and recompute every measuring button from
    // the current state instead.
    void SetAreaButtonEnabled(bool) override { w_.RefreshMeasuringButtons(); }
    void SetProfileButtonEnabled(bool) override { w_.RefreshMeasuringButtons(); }
    // The callback captures the window's MeasurementState by reference rather than the canvas,
    // because the canvas is a short-lived temporary while the state lives in mapTools.
    void StartClickTimer() override
    {
        MeasurementState& state = w_.Measure();
        w_.timer1_->Start(kMeasureClickTimerMs, true, [&state] { MeasureClickTimerElapsed(state); });
    }
    // Both windows' canvases drive the window's single timer1_, so stopping here cancels whatever
    // click timer that window has running.
    void StopClickTimer() override { w_.timer1_->Stop(); }
    void Inform(const std::string& text) override
    {
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", text);
    }
    void Refuse(const std::string& text) override
    {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", text);
    }

private:
    TMapWindowBase& w_;
    int source_;
};

// One MeasurementState per window: both views of the transformation window share TransMeasure, and
// their per-view clicks and routes sit in mapTools.Views and mapTools.Route.
MeasurementState& TMapWindowBase::Measure()
{
    return IsUserMap() ? mapTools.UserMeasure : mapTools.TransMeasure;
}

PointerTools& TMapWindowBase::Pointer()
{
    return IsUserMap() ? mapTools.UserMap : mapTools.TransMap;
}

// The source is ignored: every flag is window-wide, so both views of the transformation window get
// the same context.
ClickContext TMapWindowBase::PressContext(int) const
{
    ClickContext c;
    c.tileFetchBusy = IsUserMap() ? baseMapStore.TileFetchBusyUserMap : baseMapStore.TileFetchBusyTransMap;
    const MeasurementState& m = IsUserMap() ? mapTools.UserMeasure : mapTools.TransMeasure;
    c.measuringOn = m.MeasuringOn;
    c.elevationMode = IsUserMap() ? mapState.ElevModeUserMap : mapState.ElevModeMapView;
    c.zoomRectActive = (IsUserMap() ? mapTools.UserMap : mapTools.TransMap).ZoomRectActive;
    return c;
}

// A busy tile fetch swallows the press before anything is recorded. OwnPress gets the first say
// and, by returning true, keeps the shared action from running.
void TMapWindowBase::PictureMouseDown(int source, Qt::MouseButton, ShiftState shift, int x, int y)
{
    const ClickContext context = PressContext(source);
    if (context.tileFetchBusy)
        return;
    PointerTools& p = Pointer();
    p.CursorPixel = {x, y};
    // Reset on every press of the transformation window; only a pan started in the ident view sets
    // it again.
    if (!IsUserMap())
        p.ClickCandidateIdentView = false;
    const ClickAction action = ClickActionOf(PictureViewOf(source), shift, context);
    switch (action) {
    case ClickAction::None:
    case ClickAction::LensPolygonPress:
    case ClickAction::MapArchivePage:
    case ClickAction::PointSelectionRectStart:
    case ClickAction::NatureInfo:
    case ClickAction::ElevationReading:
        break;
    default:
        // Only drag-type actions move the press and drag pixels, which the zoom rectangle and the
        // pan preview measure from; the actions listed above act at once and leave those pixels at
        // their last values.
        p.PressPixel = p.DragPixel = {x, y};
        break;
    }
    if (OwnPress(source, action, x, y))
        return;
    RunPressAction(source, action, x, y);
}

// The pixel goes through the source's view to JTSK once; takePoint stores it in the current point
// that CurrentPointOf picks for that source.
void TMapWindowBase::RunPressAction(int source, ClickAction action, int x, int y)
{
    ViewGeometry& view = ViewOf(mapState, source);
    const JtskPoint clicked = PixelToJtsk(view, x, y);
    PC& current = CurrentPointOf(source);
    const auto takePoint = [&] {
        current.X = clicked.X;
        current.Y = clicked.Y;
    };
    PointerTools& p = Pointer();
    switch (action) {
    case ClickAction::MapArchivePage:
        platform::OpenUrl(MapArchiveUrl(clicked.X, clicked.Y));
        break;
    case ClickAction::NatureInfo:
        takePoint();
        // repaint() paints straight away, before the nature info is opened for the point.
        repaint();
        if (Tools.OpenNatureInfo)
            Tools.OpenNatureInfo(clicked.X, clicked.Y);
        break;
    case ClickAction::ElevationReading:
        ElevationReading(source, x, y);
        break;
    case ClickAction::ZoomRectStart:
        // A zero counter makes the first move draw the rectangle without erasing, as
        // EraseUnderCounterRule returns false for it.
        p.ZoomRectActive = true;
        p.MoveCounter = 0;
        break;
    case ClickAction::HandOver:
        takePoint();
        if (Tools.HandOverPoint)
            Tools.HandOverPoint(clicked.X, clicked.Y, HandOverHeight(clicked.X, clicked.Y));
        break;
    case ClickAction::PanStart: {
        // The last pan pixel starts at the press point, so a release without any movement hands
        // equal points to ApplyPanRelease.
        p.PanLastPixel = p.ClickPressPixel = {x, y};
        if (source == kIdentViewSource)
            p.ClickCandidateIdentView = true;
        p.PanActive = true;
        // PanRelease restores this override cursor, and PictureMouseUp frees the confinement at
        // the start of every release.
        QApplication::setOverrideCursor(PanCursor());
        const TMapPicture* picture = PictureOf(source);
        const QPoint origin = picture->mapToGlobal(QPoint(0, 0));
        platform::ConfineCursor({origin.x(), origin.y(), picture->width(), picture->height()});
        break;
    }
    // After recentring, the screen positions stored for a measurement no longer match the map, so
    // the measurement is cancelled before Refresh.
    case ClickAction::Recentre:
        view.CentreY = clicked.Y;
        view.CentreX = clicked.X;
        RoundViewCentre(view);
        CancelMeasurement(source);
        Refresh();
        break;
    case ClickAction::CadastralViewer:
        takePoint();
        // The viewer takes Y before X, each rounded to the nearest integer.
        OpenCadastralViewer(std::llround(clicked.Y), std::llround(clicked.X));
        break;
    case ClickAction::CadastralInfo:
    case ClickAction::AdminUnitsOnly:
        takePoint();
        if (!Tools.OpenCadastralInfo)
            break;
        if (action == ClickAction::CadastralInfo)
            repaint();
        // The user map is passed as 3 instead of its own source number; other sources are passed
        // as they are, and the flag is true only for AdminUnitsOnly.
        Tools.OpenCadastralInfo(source == kUserMapSource ? 3 : source, action == ClickAction::AdminUnitsOnly,
                                clicked.X, clicked.Y);
        break;
    // The slot is claimed before the dialog runs and filled with defaults: empty text, white
    // background, opaque, unanchored. The dialog reports through LabelAccepted; if it stays false,
    // both counts fall back, so with 4 labels the new slot 5 is dropped again and 4 remain. Only
    // an accepted label is anchored to the clicked map point.
    case ClickAction::NewLabel: {
        const bool userMap = IsUserMap();
        // at() throws for a source with no label set.
        LabelSet& set = labelSets.Sets.at(static_cast<std::size_t>(source));
        if ((userMap ? !Tools.ShowUserTextUDialog : !Tools.ShowUserTextDialog) || set.LabelCount >= kLabelCapacity)
            break;
        const int n = ++set.LabelCount;
        TextParam2& labels = set.Labels;
        const auto k = static_cast<std::size_t>(n);
        labels.Count = n;
        labels.PixelX[k] = x;
        labels.PixelY[k] = y;
        labels.Text[k].clear();
        labels.Background[k] = 0xFFFFFFu;
        labels.Transparent[k] = false;
        labels.Anchored[k] = false;
        set.LabelAccepted = false;
        if (userMap)
            Tools.ShowUserTextUDialog();
        else
            Tools.ShowUserTextDialog(source);
        const bool confirmed = set.LabelAccepted;
        repaint();
        if (!confirmed) {
            set.LabelCount = labels.Count = n - 1;
            break;
        }
        labels.AnchorX[k] = clicked.X;
        labels.AnchorY[k] = clicked.Y;
        labels.Visible[k] = true;
        set.LabelsChanged = true;
        RefreshForeground();
        break;
    }
    default:
        break;
    }
}

// The old marker is drawn again at its stored place, the same call EraseElevationMarkers makes
// before clearing ElevMarkerShown. The new marker and the current point are kept even when the
// point lies outside the republic; only the analysis is withheld.
void TMapWindowBase::ElevationReading(int source, int x, int y)
{
    const auto s = static_cast<std::size_t>(source);
    TMapPicture* picture = PictureOf(source);
    const ViewGeometry& view = ViewOf(mapState, source);
    const MapColour colour = ElevationMarkerColour(view.MapType);
    if (mapState.ElevMarkerShown[s]) {
        const PixelPoint old = mapState.ElevMarkerPos[s];
        DrawElevationMarker(picture->Picture, old.x, old.y, ElevMarkerRadius, Qt::SolidLine, false, colour);
    }
    DrawElevationMarker(picture->Picture, x, y, ElevMarkerRadius, Qt::SolidLine, false, colour);
    mapState.ElevMarkerPos[s] = {x, y};
    mapState.ElevMarkerShown[s] = true;
    const JtskPoint p = PixelToJtsk(view, x, y);
    PC& current = CurrentPointOf(source);
    current.X = p.X;
    current.Y = p.Y;
    picture->repaint();
    if (!IsPointInRepublic(p.X, p.Y)) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Bod leží mimo území ČR");
        return;
    }
    if (terrainEntries.ShowElevationAnalysis)
        terrainEntries.ShowElevationAnalysis(p.X, p.Y);
}

// Fills the two read-out panels starting at planePanel_ with the plane and geographic texts for
// the chosen systems.
void TMapWindowBase::ShowReadout(int source, int x, int y)
{
    const JtskPoint p = PixelToJtsk(ViewOf(mapState, source), x, y);
    const CursorReadout r = ReadCursorPosition(p.X, p.Y, Pointer().Readout, IsUserMap(), CurrentPointOf(source));
    for (auto [panel, text] : {std::pair{StatusPanel(planePanel_), &r.planeText},
                               std::pair{StatusPanel(planePanel_ + 1), &r.geoText}}) {
        panel->setText(Cp1250ToQString(*text));
        // Other panels (the loaded file's count) must not squeeze a
        // coordinate: the panel keeps the width of its longest read-out.
        if (panel->sizeHint().width() > panel->minimumWidth())
            panel->setMinimumWidth(panel->sizeHint().width());
    }
}

// The hint is cleared whenever the pointer is not over a point. The mode cursor wins; otherwise a
// hit shows the hand and a miss restores the default cursor.
void TMapWindowBase::ShowHint(TMapPicture* picture, const std::string& text, bool hit)
{
    picture->SetHint(hit ? text : std::string());
    if (const std::optional<Qt::CursorShape> mode = ModeCursor(hit))
        picture->setCursor(*mode);
    else if (hit)
        picture->setCursor(Qt::PointingHandCursor);
    else
        picture->unsetCursor();
}

// Over a point this returns nothing even in elevation mode, so ShowHint shows the hand there.
std::optional<Qt::CursorShape> TMapWindowBase::ModeCursor(bool overPoint) const
{
    // The elevation reading's arrow is the picture's default; a point's hand goes over it.
    const bool elevation = IsUserMap() ? mapState.ElevModeUserMap : mapState.ElevModeMapView;
    if (elevation && !overPoint)
        return Qt::UpArrowCursor;
    return std::nullopt;
}

// Counts moves and reports true from the second one on while a shape is drawn, then resets the
// counter to 1 so every later move reports true too. After ZoomRectStart: move 1 gives 1 and false
// (draw only); move 2 gives 2 and true (erase, then draw), with the counter back at 1.
bool TMapWindowBase::EraseUnderCounterRule()
{
    PointerTools& p = Pointer();
    ++p.MoveCounter;
    if (p.MoveCounter > 1 && p.ShapeDrawn) {
        p.MoveCounter = 1;
        return true;
    }
    return false;
}

// Erasing depends on drawing the same outline again through DrawInverted, so start, corner, colour
// and width must match the earlier call.
void TMapWindowBase::DrawRubberRectangle(TMapPicture* picture, PixelPoint start, PixelPoint corner, QColor colour,
                                         int width)
{
    picture->DrawInverted(RectangleOutline(start, corner), colour, width);
}

// The busy flag keeps a nested call from starting a second preview. The shift is taken from the
// press pixel: a press at (100,100) with the pointer at (130,90) gives dx 30 and dy -10, the
// finished picture is drawn at (30,-10), and the strips it leaves bare are hatched.
void TMapWindowBase::PanPreview(int source, int x, int y)
{
    PointerTools& p = Pointer();
    if (p.PanPreviewBusy)
        return;
    p.PanPreviewBusy = true;
    const int dx = x - p.PressPixel.x;
    const int dy = y - p.PressPixel.y;
    if (PanShiftAllowed(ViewOf(mapState, source), dx, dy)) {
        TMapPicture* picture = PictureOf(source);
        QPainter painter(&picture->Picture);
        for (const PixelRect& r : UncoveredStrips(kPictureWidth, kPictureHeight, dx, dy))
            painter.drawImage(QPoint(r.left, r.top), hatched_, QRect(r.left, r.top, r.width, r.height));
        painter.drawImage(QPoint(dx, dy), picture->Finished, QRect(0, 0, kPictureWidth - 1, kPictureHeight - 1));
        painter.end();
        picture->repaint();
        // Only an allowed shift is remembered, so the release applies the last shift that
        // PanShiftAllowed accepted.
        p.PanLastPixel = {x, y};
    }
    p.PanPreviewBusy = false;
}

// Returns false only when no pan was running; Refresh runs only when ApplyPanRelease reports a
// change.
bool TMapWindowBase::PanRelease(int source)
{
    PointerTools& p = Pointer();
    if (!p.PanActive)
        return false;
    QApplication::restoreOverrideCursor();
    p.PanActive = false;
    if (ApplyPanRelease(ViewOf(mapState, source), p.PressPixel, p.PanLastPixel))
        Refresh();
    return true;
}

// The flags are cleared first, so a click without a drag (zero width or height) still ends the
// mode. min and max accept any drag direction: a press at (200,50) released at (120,180) zooms to
// x 120..200 and y 50..180.
void TMapWindowBase::ZoomRectRelease(int source)
{
    PointerTools& p = Pointer();
    p.ZoomRectActive = false;
    p.ShapeDrawn = false;
    const PixelPoint a = p.PressPixel, b = p.DragPixel;
    if (a.x == b.x || a.y == b.y)
        return;
    ZoomToRectangle(ViewOf(mapState, source), std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                    std::max(a.y, b.y));
    FillZoomCombo();
    Refresh();
}

// The old rectangle is erased by drawing it again before DragPixel moves, then the new one is
// drawn.
void TMapWindowBase::ZoomRectMove(int source, int x, int y)
{
    PointerTools& p = Pointer();
    TMapPicture* picture = PictureOf(source);
    if (EraseUnderCounterRule())
        DrawRubberRectangle(picture, p.PressPixel, p.DragPixel, Qt::black, 2);
    p.DragPixel = {x, y};
    DrawRubberRectangle(picture, p.PressPixel, p.DragPixel, Qt::black, 2);
    p.ShapeDrawn = true;
}

// The order sets the priorities: a live measurement band returns before everything else, then the
// window's MoveBeforeReadout hook, the zoom rectangle, MoveBeforePan, the pan, and finally the
// read-out with MoveAfterReadout. Every pan move cancels a measurement.
void TMapWindowBase::PictureMouseMove(int source, ShiftState shift, int x, int y)
{
    PointerTools& p = Pointer();
    p.CursorPixel = {x, y};
    const MeasurementState& m = Measure();
    const auto s = static_cast<std::size_t>(source);
    // at() throws for a source with no measurement view.
    ViewMeasurement& vm = mapTools.Views.at(s);
    // The computed-points view reads out before any drag.
    if (source == kComputedViewSource)
        ShowReadout(source, x, y);
    // The band follows the pointer only after the first click; each segment that MeasureBandMove
    // returns is drawn inverted in red.
    if (m.MeasuringOn && vm.Clicks > 0 && m.RubberBandOn) {
        TMapPicture* picture = PictureOf(source);
        for (const Segment& seg : MeasureBandMove(Measure(), vm, mapTools.Route.at(s), {x, y}))
            picture->DrawInverted({seg.from, seg.to}, Qt::red, 2);
        return;
    }
    if (MoveBeforeReadout(source, shift, x, y))
        return;
    if (p.ZoomRectActive) {
        ZoomRectMove(source, x, y);
        return;
    }
    if (MoveBeforePan(source, shift, x, y))
        return;
    if (p.PanActive) {
        CancelMeasurement(source);
        PanPreview(source, x, y);
        return;
    }
    if (source != kComputedViewSource)
        ShowReadout(source, x, y);
    MoveAfterReadout(source, shift, x, y);
}

// The canvas lives on the stack for this call only. A final release also needs at least one click
// and one route point; anything else is ignored.
void TMapWindowBase::MeasuringRelease(int source, ShiftState shift, int x, int y)
{
    const auto s = static_cast<std::size_t>(source);
    Canvas canvas(*this, source);
    Measurement m{Measure(), mapTools.Views.at(s), mapTools.Route.at(s), ViewOf(mapState, source),
                  environment.SrtmPresent, canvas};
    const MeasureRelease kind =
        MeasureReleaseKind(true, (shift & kShiftKey) != 0, (shift & kAltKey) != 0, (shift & kCtrlKey) != 0);
    if (kind == MeasureRelease::Vertex)
        MeasureVertexRelease(m, {x, y});
    else if (kind == MeasureRelease::Final && m.view.Clicks != 0 && m.route.Count >= 1)
        MeasureFinalRelease(m, {x, y});
}

// The cursor is freed on every release, and the move counter restarts for the next drag. A
// measuring left release passes on only the Shift, Alt and Ctrl bits; otherwise OwnRelease, then
// the zoom rectangle, then the pan get the release.
void TMapWindowBase::PictureMouseUp(int source, Qt::MouseButton button, ShiftState shift, int x, int y)
{
    platform::FreeCursor();
    if (button == Qt::LeftButton)
        PictureClick(source);
    PointerTools& p = Pointer();
    p.MoveCounter = 0;
    if (Measure().MeasuringOn && button == Qt::LeftButton) {
        MeasuringRelease(source, shift & (kShiftKey | kAltKey | kCtrlKey), x, y);
        return;
    }
    if (OwnRelease(source, button, shift, x, y))
        return;
    if (p.ZoomRectActive) {
        ZoomRectRelease(source);
        return;
    }
    PanRelease(source);
}

// A which of 0 means every source. The user map also accepts 1, while the transformation window
// takes 0 or one view's source.
void TMapWindowBase::CancelMeasurement(int which)
{
    // Views with no clicks and nothing drawn are left alone, so their foreground is not redrawn
    // for nothing.
    const auto cancel = [this](int source) {
        ViewMeasurement& v = mapTools.Views.at(static_cast<std::size_t>(source));
        if (v.Clicks == 0 && !v.Drawn)
            return;
        v.DistanceText.clear();
        v.DirectionText.clear();
        Canvas(*this, source).Discard();
        v.Drawn = false;
        v.Clicks = 0;
    };
    if (IsUserMap()) {
        if (which == 0 || which == 1) {
            cancel(kUserMapSource);
            ShowMeasuringState(false);
            DiscardMeasureText();
        }
        return;
    }
    // MapViewMode is switched to each source during its cancel and then restored, so code run from
    // that cancel which reads the mode sees the source being cleared.
    const int mode = mapState.MapViewMode;
    for (int source : {kIdentViewSource, kComputedViewSource}) {
        if (which != 0 && which != source)
            continue;
        mapState.MapViewMode = source;
        cancel(source);
    }
    mapState.MapViewMode = mode;
    BlankMeasureTexts();
}

// The user map's text is stored for the first panel's tooltip, which eventFilter rebuilds on
// Enter; the stored text and the tooltip are cleared together.
void TMapWindowBase::DiscardMeasureText()
{
    if (!IsUserMap())
        return;
    mapTools.MeasureTextUserMap.clear();
    StatusPanel(0)->setToolTip(QString());
}

// Distance is disabled while an area is measured. Area is disabled while a distance is measured
// and once area clicks exist. Button 24 is enabled only while a distance is drawn with its clicks
// back at zero and SRTM data present.
void TMapWindowBase::RefreshMeasuringButtons()
{
    const MeasurementState& m = Measure();
    const bool elevation = IsUserMap() ? mapState.ElevModeUserMap : mapState.ElevModeMapView;
    const bool lens = IsUserMap() && mapTools.Lens.LensPolygonMode;
    const bool free = !elevation && !lens;
    const ViewMeasurement& v = mapTools.Views.at(static_cast<std::size_t>(ActiveSource()));
    SetToolEnabled(DistanceButton(), free && !(m.MeasuringOn && m.AreaMode));
    SetToolEnabled(AreaButton(), free && !(m.MeasuringOn && !m.AreaMode) && !(m.AreaMode && v.Clicks > 0));
    SetToolEnabled(20, !lens && !m.MeasuringOn && (environment.OnlineAvailable || environment.SrtmPresent) &&
                           bool(terrainEntries.ShowElevationAnalysis));
    SetToolEnabled(24, m.MeasuringOn && !m.AreaMode && v.Drawn && v.Clicks == 0 && environment.SrtmPresent &&
                           bool(terrainEntries.ShowPointProfile));
    SetToolEnabled(LabelButton(), !m.MeasuringOn && !elevation && bool(Tools.ShowLabelList));
    // A mode's button stays down while the mode is on.
    ShowModeDown(DistanceButton(), m.MeasuringOn && !m.AreaMode);
    ShowModeDown(AreaButton(), m.MeasuringOn && m.AreaMode);
    ShowModeDown(20, elevation);
}

// Missing buttons are skipped; a button is made checkable before its state is set.
void TMapWindowBase::ShowModeDown(int number, bool down)
{
    if (QToolButton* button = SpeedButton(number)) {
        button->setCheckable(true);
        button->setChecked(down);
    }
}

// Starting empties the routes of every view, and stopping cancels all of them; the mode is always
// distance after this.
void TMapWindowBase::DistanceToolClick()
{
    MeasurementState& m = Measure();
    m.AreaMode = false;
    m.MeasuringOn = !m.MeasuringOn;
    if (m.MeasuringOn) {
        for (RouteRecord& route : mapTools.Route)
            route.Count = 0;
        BlankMeasureTexts();
    } else {
        CancelMeasurement(0);
    }
    ShowMeasuringState(true);
    DiscardMeasureText();
    RefreshMeasuringButtons();
}

// AreaMode is set only on start and cleared only on stop; VertexJustAdded is reset for the new
// area.
void TMapWindowBase::AreaToolClick()
{
    MeasurementState& m = Measure();
    m.MeasuringOn = !m.MeasuringOn;
    if (m.MeasuringOn) {
        for (RouteRecord& route : mapTools.Route)
            route.Count = 0;
        m.AreaMode = true;
        m.VertexJustAdded = false;
        BlankMeasureTexts();
    } else {
        CancelMeasurement(0);
        m.AreaMode = false;
    }
    ShowMeasuringState(true);
    RefreshMeasuringButtons();
}

// Every picture gets its cursor back, even one without a marker; only pictures with a shown marker
// are redrawn.
void TMapWindowBase::EraseElevationMarkers()
{
    const auto sources =
        IsUserMap() ? std::vector<int>{kUserMapSource} : std::vector<int>{kIdentViewSource, kComputedViewSource};
    for (int source : sources) {
        const auto s = static_cast<std::size_t>(source);
        TMapPicture* picture = PictureOf(source);
        picture->unsetCursor();
        if (!mapState.ElevMarkerShown[s])
            continue;
        const PixelPoint at = mapState.ElevMarkerPos[s];
        DrawElevationMarker(picture->Picture, at.x, at.y, ElevMarkerRadius, Qt::SolidLine, false,
                            ElevationMarkerColour(ViewOf(mapState, source).MapType));
        picture->update();
        mapState.ElevMarkerShown[s] = false;
    }
}

// Entering the mode switches measuring off and cancels every measurement before showing the arrow
// cursor on the active picture; leaving it erases the markers.
void TMapWindowBase::ElevationModeClick()
{
    bool& mode = IsUserMap() ? mapState.ElevModeUserMap : mapState.ElevModeMapView;
    mode = !mode;
    if (mode) {
        Measure().MeasuringOn = false;
        CancelMeasurement(0);
        for (int source : {ActiveSource()})
            PictureOf(source)->setCursor(Qt::UpArrowCursor);
    } else {
        EraseElevationMarkers();
    }
    ShowMeasuringState(true);
    DiscardMeasureText();
    RefreshMeasuringButtons();
}

// A route of fewer than 3 points is profiled between the four stored endpoint values, a longer one
// along the whole route. The wait cursor is restored before the profile window opens, and the
// window opens only after a profile was built.
void TMapWindowBase::ProfileClick()
{
    const int source = ActiveSource();
    const RouteRecord& route = mapTools.Route.at(static_cast<std::size_t>(source));
    const auto& ends = Measure().ProfileEndpoints;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool shown = false;
    if (route.Count < 3) {
        if (terrainEntries.ShowPointProfile)
            shown = terrainEntries.ShowPointProfile(ends[0], ends[1], ends[2], ends[3]);
    } else if (terrainEntries.ShowRouteProfile) {
        shown = terrainEntries.ShowRouteProfile(route);
    }
    QApplication::restoreOverrideCursor();
    if (shown && terrainEntries.ShowProfileWindow)
        terrainEntries.ShowProfileWindow();
}

} // namespace zx
