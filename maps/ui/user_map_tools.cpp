// The mouse and keyboard tools that only the user map has: "Výběr bodů",
// the lens circle and polygon, dragging a registered point, the point hints,
// the wheel over the map or the point list, and the user map's keys.

#include "maps/ui/user_map_window.h"

#include "core/republic_test.h"
#include "core/settings.h"
#include "mapdata/data_layers.h"
#include "mapdata/user_points.h"
#include "maps/blend_state.h"
#include "maps/map_selections.h"
#include "maps/base_map_fetch.h"
#include "maps/wms_settings.h"
#include "maps/map_state.h"
#include "maps/map_types.h"
#include "maps/ui/map_cursors.h"
#include "maps/ui/map_picture.h"
#include "platform/cursor_confinement.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <vector>

namespace zx {

namespace {

// Half the side of the square block saved under the drag marker: DrawDragMarker copies a 60×60
// block, so a pointer at (100, 80) saves the block whose top left corner is (70, 50).
constexpr int kDragMarkerHalf = 30;

// Red on the orthophotos 1, 2 and 7, black on the other maps.
QColor LensLineColour(int mapType)
{
    return IsOrthophotoMapType(mapType) ? QColor(Qt::red) : QColor(Qt::black);
}

// A finished lens outline: the next redraw blends the kept picture inside it.
void TurnLensOn()
{
    // Callers set the lens shape (a radius or a polygon) before this call and refresh the user map
    // after it. Setting BlendRedo makes that refresh blend again instead of reusing the previous
    // blend.
    blendState.LensBlendOn = true;
    blendState.LensPlaced = false;
    blendState.BlendRedo = true;
}

// Index 0 holds record 1, because the records in UserPoints run from 1 to UserPointCount. The hit
// test and the rectangle selection both read this vector, so their indices line up with the
// 0-based active flags in SelectPointsInRectangle. With no points the vector is empty.
std::vector<ScreenPoint> UserPointPixels()
{
    std::vector<ScreenPoint> pixels;
    for (int k = 1; k <= userPointStore.UserPointCount; ++k) {
        const JTSKUser& u = userPointStore.UserPoints[static_cast<std::size_t>(k)];
        pixels.push_back({u.ScreenX, u.ScreenY});
    }
    return pixels;
}

} // namespace

// The lens-polygon input as the user map shows it.
class TForm29::LensInputCanvas : public LensCanvas {
public:
    // The canvas holds only a reference to the form, and a new one is made on the stack for each
    // press or abort. The lens input's progress is kept in mapTools.Lens, not here.
    explicit LensInputCanvas(TForm29& form) : form_(form) {}
    void DrawEdge(PixelPoint from, PixelPoint to) override
    {
        // Edges use the inverting pen at width 2, so drawing an edge a second time removes it from
        // the picture.
        form_.Image1->DrawInverted({from, to}, LensLineColour(mapState.UserMap.MapType), 2);
    }
    // Shown when LensPress rejects the edge just entered.
    void Refuse() override { platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Nepřípustná linie!"); }
    void Closed(const std::vector<JtskPoint>& outline, const std::vector<PixelPoint>& pixels) override
    {
        form_.Image1->repaint();
        BlendState& b = blendState;
        // The closed outline goes into blendState as parallel X and Y arrays with its count, and
        // its pixel vertices are kept as well. For example, a triangle gives a count of 3 with
        // three X and three Y values.
        b.LensPolygonCount = static_cast<int>(outline.size());
        b.LensPolygonX.clear();
        b.LensPolygonY.clear();
        for (const JtskPoint& p : outline) {
            b.LensPolygonX.push_back(p.X);
            b.LensPolygonY.push_back(p.Y);
        }
        b.LensPolygonPixels = pixels;
        b.LensRadius = 0;  // the polygon is the lens now
        // The lens is switched on only after the polygon is stored, so the refresh that follows
        // blends inside the new outline.
        TurnLensOn();
        form_.RefreshUserMap();
    }
    void Ended() override
    {
        // Undoes what starting the polygon input changed: the cross cursor and the measuring
        // buttons' state.
        form_.Image1->unsetCursor();
        form_.RefreshMeasuringButtons();
    }

private:
    TForm29& form_;
};

// PressContext, MoveAfterReadout and KeyContextOf read this flag to decide whether the lens circle
// and the lens polygon may start.
bool TForm29::HistPictureReady() const
{
    return blendState.HistPictureReady;
}

// Extends the base context with the user map's own flags, so the shared press logic can choose
// among the lens, the point selection, the point drag and a new point. pointHovered comes from
// HoverPoint, which the hint hit test sets and which is 0 when no point is under the pointer.
ClickContext TForm29::PressContext(int source) const
{
    ClickContext c = TMapWindowBase::PressContext(source);
    c.lensPolygonMode = mapTools.Lens.LensPolygonMode;
    c.lensClosePending = mapTools.Lens.LensClosePending;
    c.histPictureReady = HistPictureReady();
    c.anyRegisteredPoint = userPointStore.UserPointCount > 0;
    c.pointHovered = mapTools.UserMap.HoverPoint > 0;
    c.pointTableOpen = userPointStore.PointTableOpen;
    return c;
}

// Returns true when the action was handled here. The default case returns false and leaves the
// action to the base window.
bool TForm29::OwnPress(int, ClickAction action, int x, int y)
{
    PointerTools& p = mapTools.UserMap;
    switch (action) {
    case ClickAction::LensPolygonPress: {
        LensInputCanvas canvas(*this);
        LensPress(mapTools.Lens, mapState.UserMap, {x, y}, canvas);
        return true;
    }
    case ClickAction::PointSelectionRectStart:
        // Both corners start at the press point, and each move then shifts SelectCorner while
        // SelectStart stays fixed.
        p.SelectStart = p.SelectCorner = {x, y};
        p.SelectRectActive = true;
        return true;
    case ClickAction::LensCircleStart:
        // The radius starts at 0, so a release without any movement creates no lens (OwnRelease
        // checks for a nonzero radius).
        p.HoverPoint = 0;
        p.LensDragRadius = 0;
        p.LensCircleActive = true;
        return true;
    case ClickAction::PointDragStart: {
        // Makes the hovered point's row current in the list. On release, MovePointUserMap gets the
        // record from the current row through SelectedRecord, so the row decides which point is
        // moved.
        for (int r = 0; r < userPointStore.UserPointCount; ++r)
            if (userPointStore.UserPointOrder[static_cast<std::size_t>(r)] == p.HoverPoint)
                CheckListBox1->setCurrentRow(r);
        // The override cursor is pushed and the cursor confined only when a drag first starts.
        // OwnRelease pops the cursor once, so pushing it a second time would leave it on the
        // stack.
        if (!p.PointDragActive) {
            QApplication::setOverrideCursor(PointDragCursor());
            const QPoint origin = Image1->mapToGlobal(QPoint(0, 0));
            // The confinement rectangle is the picture in global coordinates, which keeps the
            // pointer on the map during the drag.
            platform::ConfineCursor({origin.x(), origin.y(), Image1->width(), Image1->height()});
        }
        p.PointDragActive = true;
        // Cleared so that the first DrawDragMarker has no saved block to put back.
        p.DragMarkerShown = false;
        return true;
    }
    case ClickAction::NewUserPoint: {
        // The current point takes the clicked position even when no NewUserPoint callback is set.
        // NewPointUserMap checks the position against the republic's territory.
        const JtskPoint clicked = PixelToJtsk(mapState.UserMap, x, y);
        mapState.CurrentPointUserMap.X = clicked.X;
        mapState.CurrentPointUserMap.Y = clicked.Y;
        if (Tools.NewUserPoint)
            NewPointUserMap(x, y);
        return true;
    }
    default:
        return false;
    }
}

// Returns true while a selection rectangle is being drawn, which stops the base window's readout
// for that move.
bool TForm29::MoveBeforeReadout(int, ShiftState, int x, int y)
{
    PointerTools& p = mapTools.UserMap;
    if (mapTools.Lens.LensPolygonMode)
        Image1->setCursor(Qt::CrossCursor);
    mapTools.MouseOverUserMap = true;
    if (userPointStore.UserPointCount > 0 && p.SelectRectActive) {
        if (EraseUnderCounterRule())
            DrawRubberRectangle(Image1, p.SelectStart, p.SelectCorner, Qt::black, 1);
        p.SelectCorner = {x, y};
        DrawRubberRectangle(Image1, p.SelectStart, p.SelectCorner, Qt::black, 1);
        // Marks that a shape is on screen and would need removing.
        p.ShapeDrawn = true;
        return true;
    }
    const MeasurementState& m = mapTools.UserMeasure;
    ViewMeasurement& v = mapTools.Views[kUserMapSource];
    // The plain measuring band runs only after the first click and only when the rubber band is
    // off. The segments from PlainBandMove are drawn in red in the inverting pen, and the method
    // returns false so the readout still runs.
    if (m.MeasuringOn && v.Clicks > 0 && !m.RubberBandOn)
        for (const Segment& s : PlainBandMove(v, {x, y}))
            Image1->DrawInverted({s.from, s.to}, Qt::red, 2);
    return false;
}

// The user map adds nothing before a pan, so the base window always handles it.
bool TForm29::MoveBeforePan(int, ShiftState, int, int)
{
    return false;
}

// Handled in priority order: the lens circle, then a point drag, and only after those the point
// hint.
void TForm29::MoveAfterReadout(int, ShiftState shift, int x, int y)
{
    PointerTools& p = mapTools.UserMap;
    // The circle follows the pointer only while exactly Alt and the left button are held, no point
    // is being dragged, the historical picture is ready and a circle was started.
    if (shift == (kAltKey | kLeftButton) && !p.PointDragActive && HistPictureReady() && p.LensCircleActive) {
        p.HoverPoint = 0;
        if (EraseUnderCounterRule())
            Image1->DrawInvertedEllipse(p.PressPixel, p.LensDragRadius, Qt::black, 1);
        p.DragPixel = {x, y};
        // The radius is the distance from the press pixel rounded to the nearest integer. A press
        // at (100, 100) with the pointer at (103, 104) gives hypot(3, 4) = 5.
        p.LensDragRadius = static_cast<int>(
            std::nearbyint(std::hypot(static_cast<double>(x - p.PressPixel.x), static_cast<double>(y - p.PressPixel.y))));
        Image1->DrawInvertedEllipse(p.PressPixel, p.LensDragRadius, Qt::black, 1);
        p.ShapeDrawn = true;
        return;
    }
    if (p.PointDragActive) {
        DrawDragMarker(x, y);
        return;
    }
    // Hints are shown only when there are points and no measurement is running.
    if (userPointStore.UserPointCount > 0 && !mapTools.UserMeasure.MeasuringOn)
        ShowPointHintUserMap(x, y);
}

std::optional<Qt::CursorShape> TForm29::ModeCursor(bool overPoint) const
{
    // The lens input holds the cross over the whole picture, over a point too.
    if (mapTools.Lens.LensPolygonMode)
        return Qt::CrossCursor;
    return TMapWindowBase::ModeCursor(overPoint);
}

// While the basic layer is hidden, HoverPoint is cleared, so clicks and drags cannot act on a
// point that is not drawn.
void TForm29::ShowPointHintUserMap(int x, int y)
{
    PointerTools& p = mapTools.UserMap;
    if (!dataLayers.BasicLayerVisible) {
        p.HoverPoint = 0;
        ShowHint(Image1, {}, false);
        return;
    }
    const std::vector<ScreenPoint> pixels = UserPointPixels();
    // hits.chosen becomes HoverPoint, where 0 means none. PressContext and PictureClick test that
    // value.
    const HintHits hits = HitTest(x, y, pixels);
    p.HoverPoint = hits.chosen;
    const std::span<const JTSKUser> points(userPointStore.UserPoints.items.data(),
                                           static_cast<std::size_t>(userPointStore.UserPointCount));
    // When nothing is hit, the hint gets an empty text and is hidden.
    ShowHint(Image1, hits.count > 0 ? UserPointHint(hits, points) : std::string(), hits.count > 0);
}

// Save-under drawing: the block saved at the previous position is put back first, then the block
// at the new position is saved, and only then is the symbol drawn. Restoring before copying keeps
// earlier markers out of the saved block. The marker is painted into Picture itself, so only a
// redraw removes it completely.
void TForm29::DrawDragMarker(int x, int y)
{
    PointerTools& p = mapTools.UserMap;
    QPainter painter(&Image1->Picture);
    // On the first move after the drag starts nothing is shown yet, so there is nothing to put
    // back.
    if (p.DragMarkerShown)
        painter.drawImage(dragMarkerAt_, dragMarkerUnder_);
    dragMarkerAt_ = QPoint(x - kDragMarkerHalf, y - kDragMarkerHalf);
    dragMarkerUnder_ = Image1->Picture.copy(dragMarkerAt_.x(), dragMarkerAt_.y(), 2 * kDragMarkerHalf,
                                            2 * kDragMarkerHalf);
    DrawRegisteredPointSymbol(painter, x, y);
    painter.end();
    Image1->update();
    p.DragMarkerShown = true;
}

// Ends whichever gesture is active, checked in this order: the selection rectangle, the lens
// circle, the point drag.
bool TForm29::OwnRelease(int, Qt::MouseButton, ShiftState, int x, int y)
{
    PointerTools& p = mapTools.UserMap;
    if (p.SelectRectActive) {
        // Drawing the last rectangle once more in the inverting pen removes it.
        DrawRubberRectangle(Image1, p.SelectStart, p.SelectCorner, Qt::black, 1);
        p.ShapeDrawn = false;
        p.SelectRectActive = false;
        // A rectangle with zero width or height, such as a click without a move, selects nothing.
        if (x == p.SelectStart.x || y == p.SelectStart.y)
            return true;
        // The selection uses the release point as its second corner, not the last SelectCorner.
        SelectPointsInRectangle(p.SelectStart, {x, y});
        return true;
    }
    if (p.LensCircleActive) {
        p.LensCircleActive = false;
        const bool drawn = p.ShapeDrawn;
        p.ShapeDrawn = false;
        // A lens is made only if a circle was actually drawn with a nonzero radius. The circle is
        // removed first, then the lens takes its centre and radius.
        if (drawn && p.LensDragRadius != 0) {
            Image1->DrawInvertedEllipse(p.PressPixel, p.LensDragRadius, Qt::black, 1);
            BlendState& b = blendState;
            b.LensRadius = p.LensDragRadius;
            b.LensCentrePixel = p.PressPixel;
            b.LensPolygonCount = 0;  // the circle is the lens now
            TurnLensOn();
            RefreshUserMap();
        }
        return true;
    }
    if (p.PointDragActive) {
        p.PointDragActive = false;
        p.DragMarkerShown = false;
        // Pops the override cursor that was pushed when the drag started.
        QApplication::restoreOverrideCursor();
        Image1->unsetCursor();
        if (Tools.MoveUserPoint)
            MovePointUserMap(x, y);
        else
            RefreshForeground();  // the marker goes with the redraw
        return true;
    }
    return false;
}

void TForm29::PictureClick(int)
{
    // A click on a point opens its definition values, unless the press began
    // another gesture: a pan that moved, a drag, a zoom, a selection, a
    // measurement or a lens outline.
    const PointerTools& p = mapTools.UserMap;
    if (userPointStore.PointTableOpen || mapState.ElevModeUserMap || p.PointDragActive || p.ZoomRectActive ||
        p.SelectRectActive || mapTools.UserMeasure.MeasuringOn || mapTools.Lens.LensPolygonMode || p.HoverPoint == 0)
        return;
    // A pan press that ended where it began still counts as a click on the point.
    if (p.PanActive && !(p.CursorPixel == p.ClickPressPixel))
        return;
    // Makes the hovered point's row current, bounded by both the point count and the row count, so
    // EditPointValuesUserMap edits that point's record.
    for (int r = 0; r < userPointStore.UserPointCount && r < CheckListBox1->count(); ++r)
        if (userPointStore.UserPointOrder[static_cast<std::size_t>(r)] == p.HoverPoint)
            CheckListBox1->setCurrentRow(r);
    EditPointValuesUserMap();
}

void TForm29::SelectPointsInRectangle(PixelPoint start, PixelPoint end)
{
    platform::MessageBoxRequest request;
    request.icon = platform::MessageIcon::Question;
    request.title = "Výběr bodů";
    request.text = "Operace s výběrem";
    request.buttons = {"Nový výběr", "Přidat do výběru", "Odebrat z výběru"};
    // Both the default and the cancel answer are 2, so closing the box or pressing Esc removes the
    // enclosed points from the selection. Answer 0 gives a new selection and 1 adds to it.
    request.defaultButton = 2;
    request.cancelButton = 2;
    const int answer = platform::ShowMessageBox(request);
    const SelectionOperation operation = answer == 0   ? SelectionOperation::NewSelection
                                         : answer == 1 ? SelectionOperation::AddToSelection
                                                       : SelectionOperation::RemoveFromSelection;
    const int n = userPointStore.UserPointCount;
    // The active flags are copied into a 0-based vector (index k−1 for record k) that matches
    // UserPointPixels. ApplyPointSelection changes the vector, and the loop below writes it back
    // to the records.
    std::vector<bool> active;
    for (int k = 1; k <= n; ++k)
        active.push_back(userPointStore.UserPoints[static_cast<std::size_t>(k)].Active);
    ApplyPointSelection(active, UserPointPixels(), start, end, operation);
    bool anyActive = false;
    for (int k = 1; k <= n; ++k) {
        const bool on = active[static_cast<std::size_t>(k - 1)];
        userPointStore.UserPoints[static_cast<std::size_t>(k)].Active = on;
        anyActive = anyActive || on;
    }
    // The checkboxes are updated through UserPointOrder, and rows pointing outside 1..n are
    // skipped. Signals are not blocked here, so each box whose state changes also goes through
    // CheckListBox1ClickCheck.
    for (int r = 0; r < n && r < CheckListBox1->count(); ++r) {
        const int k = userPointStore.UserPointOrder[static_cast<std::size_t>(r)];
        if (k >= 1 && k <= n)
            CheckListBox1->item(r)->setCheckState(
                userPointStore.UserPoints[static_cast<std::size_t>(k)].Active ? Qt::Checked : Qt::Unchecked);
    }
    // Saving is allowed only while at least one point is active and a save callback is set.
    SetToolEnabled(4, anyActive && bool(Tools.SaveBasicLayer));
    RefreshForeground();
}

bool TForm29::WheelTurned(QObject*, QWheelEvent& event)
{
    // eventFilter clears this flag while the pointer moves over the point list, and activating the
    // window sets it again.
    if (!mapTools.MouseOverUserMap)
        return false;  // the list or box under the pointer scrolls
    const int zoom = mapState.UserMap.Zoom;
    ZoomByWheelUserMap(event.angleDelta().y());
    // The readout is updated only when the zoom really changed; at a zoom limit the wheel leaves
    // it unchanged.
    if (mapState.UserMap.Zoom != zoom)
        ReadoutAfterWheelZoom(event);
    return true;
}

void TForm29::ZoomByWheelUserMap(int step)
{
    // Each wheel event gives at most one zoom step, whatever its delta, and the direction comes
    // from the sign. The enabled state of buttons 1 and 2 acts as the zoom limit.
    if (step > 0 && SpeedButton(1)->isEnabled())
        ZoomStepClick(1);
    else if (step < 0 && SpeedButton(2)->isEnabled())
        ZoomStepClick(-1);
    // The redraw lost the marker of a point whose move waits for confirmation.
    if (userPointStore.UserPointEditMode == 2) {
        const PendingPoint& p = userPointStore.PendingUserPoint;
        // The position is converted again from the pending point's coordinates, because the zoom
        // changed the pixel scale.
        const PixelPoint at = JtskToPixel(mapState.UserMap, p.X, p.Y);
        DrawPendingPointMarker(at.x, at.y);
    }
}

// Takes a snapshot of the window's state for the shared key handling, which then picks the
// KeyOutcome passed to WindowKeyAction.
KeyContext TForm29::KeyContextOf() const
{
    KeyContext c;
    c.measuringOn = mapTools.UserMeasure.MeasuringOn;
    c.histPictureReady = HistPictureReady();
    c.lensPolygonMode = mapTools.Lens.LensPolygonMode;
    c.pointSelectedInList = userPointStore.SelectedPointUserMap != 0;
    return c;
}

void TForm29::WindowKeyAction(const KeyOutcome& outcome)
{
    switch (outcome.action) {
    case KeyAction::StartLensPolygon:
        mapTools.Lens.LensPolygonMode = true;
        mapState.ElevModeUserMap = true;
        // ElevModeUserMap is set to true just before ElevationModeClick, so that call always ends
        // with the elevation mode off.
        ElevationModeClick();  // with the flag set it switches the elevation mode off
        RefreshMeasuringButtons();
        // ModeCursor keeps the cross cursor for as long as the polygon mode is on.
        Image1->setCursor(Qt::CrossCursor);
        break;
    case KeyAction::RefuseLensPolygon:
        platform::ShowOkMessage(platform::MessageIcon::Exclamation, "Upozornění",
                                "Funkci nelze použít v režimu měření");
        break;
    case KeyAction::AbortLensPolygon: {
        LensInputCanvas canvas(*this);
        LensAbort(mapTools.Lens, canvas);
        break;
    }
    case KeyAction::FlipLensBlend:
        blendState.LensBlendShown = !blendState.LensBlendShown;
        RefreshForeground();
        break;
    case KeyAction::FlipDataLegend:
        dataLayers.LayerLegendShown = !dataLayers.LayerLegendShown;
        RefreshForeground();
        break;
    case KeyAction::FlipBlendSource:
        // Switching the blend source changes the background, so it needs RebuildBackground and a
        // full refresh. The other flips only need the foreground redrawn.
        blendState.BlendWithSurvey = !blendState.BlendWithSurvey;
        blendState.BlendSourceSwitched = true;
        mapState.RebuildBackground = true;
        RefreshUserMap();
        break;
    case KeyAction::FlipBaseLayer:
        dataLayers.BasicLayerVisible = !dataLayers.BasicLayerVisible;
        RefreshForeground();
        break;
    case KeyAction::FlipHighlight:
        userPointStore.HighlightSelectedPoint = !userPointStore.HighlightSelectedPoint;
        RefreshForeground();
        break;
    case KeyAction::FlipWmsData:
        wmsSettings.WmsDataShown = !wmsSettings.WmsDataShown;
        RefreshUserMap();
        // While the other map view is open, it is refreshed as well and marked for a rebuild when
        // the views are switched.
        if (mapState.MapViewOpen && Tools.RefreshOtherMap) {
            Tools.RefreshOtherMap();
            mapState.ViewSwitchRebuild = true;
        }
        break;
    default:
        break;
    }
}

// The record comes from the current row, which eventFilter sets just before this call. Shift with
// the left button edits the point and zooms to it, Ctrl only highlights it, and Alt centres the
// map on it at the current zoom.
void TForm29::CheckListBox1MouseDown(ShiftState shift)
{
    const int record = SelectedRecord();
    if (record == 0)
        return;
    UserPointStore& store = userPointStore;
    const JTSKUser& u = store.UserPoints[static_cast<std::size_t>(record)];
    if (shift == (kShiftKey | kLeftButton)) {
        store.UserPointEditMode = 1;
        CancelMeasurement(1);
        store.SelectedPointUserMap = record;
        // ShowPointUserMap takes y before x.
        ShowPointUserMap(u.Y, u.X);
    } else if (shift == (kCtrlKey | kLeftButton)) {
        store.SelectedPointUserMap = record;
        store.HighlightSelectedPoint = true;
        RefreshForeground();
    } else if (shift == (kAltKey | kLeftButton)) {
        store.SelectedPointUserMap = record;
        store.HighlightSelectedPoint = true;
        ViewGeometry& view = mapState.UserMap;
        view.CentreY = u.Y;
        view.CentreX = u.X;
        // The centre is rounded after both coordinates are set, as RefreshUserMap also does.
        RoundViewCentre(view);
        CancelMeasurement(1);
        RefreshUserMap();
    }
}

bool TForm29::eventFilter(QObject* watched, QEvent* event)
{
    // Over the point list the wheel scrolls the list, not the map.
    if (event->type() == QEvent::MouseMove && watched == CheckListBox1->viewport())
        mapTools.MouseOverUserMap = false;
    // Shift, Ctrl or Alt with the left button on a row select the row and act
    // on its point; the list's own multi-selection gestures have no meaning here.
    if (event->type() == QEvent::MouseButtonPress && watched == CheckListBox1->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const ShiftState shift = ShiftOf(mouse->buttons(), mouse->modifiers());
        const int row = CheckListBox1->indexAt(mouse->position().toPoint()).row();
        if (row >= 0 && (shift == (kShiftKey | kLeftButton) || shift == (kCtrlKey | kLeftButton) ||
                         shift == (kAltKey | kLeftButton))) {
            // The row is made current before the action, because CheckListBox1MouseDown reads it
            // through SelectedRecord. Returning true keeps the list from treating the press as its
            // own selection gesture.
            CheckListBox1->setCurrentRow(row);
            CheckListBox1MouseDown(shift);
            return true;
        }
    }
    return TMapWindowBase::eventFilter(watched, event);
}

void TForm29::ShowMeasuringState(bool detailed)
{
    const MeasurementState& m = mapTools.UserMeasure;
    QString text;
    // The elevation mode takes precedence only in the detailed state. The leading spaces in each
    // text are kept as they stand.
    if (mapState.ElevModeUserMap && detailed)
        text = Shown(u" režim nadmořská výška");
    else if (!m.MeasuringOn)
        text = Shown(u"          měření vypnuto");
    else if (!detailed)
        text = Shown(u"          měření zapnuto");
    else if (m.AreaMode)
        text = Shown(u"        zapnuto - plocha");
    else
        text = m.RouteMode ? Shown(u"   měření zapnuto - trasa") : Shown(u"  měření zapnuto - 2 body");
    StatusPanel(0)->setText(text);
}

void TForm29::ShowMeasureTexts(const MeasureTexts& texts, bool running)
{
    StatusPanel(0)->setText(Cp1250ToQString(texts.status));
    // The full text is stored only when the measurement has finished, not while it is still
    // running.
    if (!running)
        mapTools.MeasureTextUserMap = texts.full;
    StatusPanel(0)->setToolTip(QString());
}

void TForm29::BlankMeasureTexts()
{
    StatusPanel(0)->setText(QString());
    StatusPanel(0)->setToolTip(QString());
    mapTools.MeasureTextUserMap.clear();
}

} // namespace zx
