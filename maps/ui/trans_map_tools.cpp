// The mouse and keyboard tools of the map window of the transformation's
// points: the selection of identical points in IdentView, the area drawn on
// ComputedView and its hand-over, the hints of both views, the wheel and
// the window's keys.

#include "maps/ui/trans_map_window.h"

#include "core/republic_test.h"
#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"
#include "maps/map_selections.h"
#include "maps/map_state.h"
#include "maps/map_types.h"
#include "maps/point_styles.h"
#include "maps/trans_points.h"
#include "maps/wms_settings.h"
#include "maps/ui/map_picture.h"
#include "maps/ui/point_style_dialog.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace zx {

namespace {

// Red on the orthophotos 1, 2 and 7, black elsewhere: the shapes drawn on ComputedView.
QColor SelectionColour(int mapType)
{
    // The drag and the later redraws of the frame both use this, so they draw in the same colour
    // on ComputedView.
    return IsOrthophotoMapType(mapType) ? QColor(Qt::red) : QColor(Qt::black);
}

std::vector<ScreenPoint> ScreenOf(const std::vector<TransMapPoint>& points, std::size_t first, std::size_t count)
{
    std::vector<ScreenPoint> screen;
    // The bound on points.size() turns a count larger than the stored records into a shorter list
    // rather than a read past the end.
    for (std::size_t k = first; k < first + count && k < points.size(); ++k)
        screen.push_back(points[k].Screen);
    return screen;
}

// Identical points 1..last: record 0 is the centre of the computation.
std::vector<ScreenPoint> IdentScreen()
{
    // A negative last index is clamped to 0 and gives an empty list.
    const auto last = static_cast<std::size_t>(std::max(0, transPoints.TransIdentLastIndex));
    return ScreenOf(transPoints.TransIdentPoints, 1, last);
}

std::vector<ScreenPoint> ComputedScreen()
{
    return ScreenOf(transPoints.TransComputedPoints, 0, static_cast<std::size_t>(transPoints.TransComputedCount));
}

// The hint texts of a computed point as its conversion gave them; a record
// without them shows its name and position only, no number made up here.
PointFileViewInfo InfoOfComputedPoint(std::size_t k)
{
    // The fallback reads TransComputedPoints[k], so k has to be below that vector's size.
    if (k < transPoints.TransComputedInfo.size())
        return transPoints.TransComputedInfo[k];
    const TransMapPoint& p = transPoints.TransComputedPoints[k];
    PointFileViewInfo info;
    info.Name = p.Name;
    info.JtskX = p.X;
    info.JtskY = p.Y;
    return info;
}

} // namespace

TMapPicture* TForm22::PictureOf(int source)
{
    // Any source other than ComputedView's maps to IdentView's picture.
    return source == kComputedViewSource ? Image2 : Image1;
}

ClickContext TForm22::PressContext(int source) const
{
    ClickContext c = TMapWindowBase::PressContext(source);
    // The identical points count as shown once the last index is above 0.
    c.identPointsShown = transPoints.TransIdentLastIndex > 0;
    c.selectionHandOverEnabled = SpeedButton(9)->isEnabled();
    return c;
}

bool TForm22::OwnPress(int source, ClickAction action, int x, int y)
{
    PointerTools& p = mapTools.TransMap;
    AreaSelection& area = mapTools.Areas.at(static_cast<std::size_t>(source));
    const bool rectangle = action == ClickAction::RectSelectionStart;
    // Only the two area-start actions are handled here; for any other action this returns false
    // and leaves the press to the caller.
    if (!rectangle && action != ClickAction::CircleSelectionStart)
        return false;
    p.MoveCounter = 0;
    area.Started = true;
    // On release, Kind 1 is read as a rectangle and any other value as a circle.
    area.Kind = rectangle ? 1 : 2;
    area.RectangleDrag = rectangle;
    area.CircleDrag = !rectangle;
    if (source == kComputedViewSource) {
        SelectionFrameRecord& frame = selectionFrames.DrawnAreaFrame;
        // A frame already on the picture is drawn once more to take it off before the new one
        // starts. The drawing toggles, which FlipDrawnArea relies on too.
        if (frame.Shown)
            DrawSelectionFrameComputedView();
        if (rectangle) {
            StartDrawnRectangle(frame, mapState.ComputedView, {x, y});
        } else {
            p.CircleRadius = 0;
            StartDrawnCircle(frame, mapState.ComputedView, {x, y});
        }
    }
    // The press and drag pixels start out equal, so the first move has a zero-size shape to erase.
    if (rectangle)
        p.PressPixel = p.DragPixel = {x, y};
    else
        p.CircleCentre = p.CircleEdge = {x, y};
    return true;
}

bool TForm22::SelectionShapeMove(int source, int x, int y)
{
    PointerTools& p = mapTools.TransMap;
    const AreaSelection& area = mapTools.Areas.at(static_cast<std::size_t>(source));
    // With no drag in progress this returns false, and the caller goes on with its own move
    // handling.
    if (!area.Started || (!area.CircleDrag && !area.RectangleDrag))
        return false;
    TMapPicture* picture = PictureOf(source);
    const QColor colour =
        source == kComputedViewSource ? SelectionColour(mapState.ComputedView.MapType) : QColor(Qt::black);
    const bool erase = EraseUnderCounterRule();
    // When EraseUnderCounterRule holds, the previous shape is drawn again to take it off before
    // the new one is drawn. The circle is erased with its old radius.
    if (area.CircleDrag) {
        if (erase)
            picture->DrawInvertedEllipse(p.CircleCentre, p.CircleRadius, colour, 1);
        p.CircleEdge = {x, y};
        // A centre at (10, 10) and the pointer at (13, 14) give a radius of 5.
        p.CircleRadius = static_cast<int>(std::nearbyint(
            std::hypot(static_cast<double>(x - p.CircleCentre.x), static_cast<double>(y - p.CircleCentre.y))));
        picture->DrawInvertedEllipse(p.CircleCentre, p.CircleRadius, colour, 1);
    } else {
        if (erase)
            DrawRubberRectangle(picture, p.PressPixel, p.DragPixel, colour, 1);
        p.DragPixel = {x, y};
        DrawRubberRectangle(picture, p.PressPixel, p.DragPixel, colour, 1);
    }
    p.ShapeDrawn = true;
    return true;
}

bool TForm22::MoveBeforeReadout(int, ShiftState, int, int)
{
    // This window does nothing before the read-out.
    return false;
}

bool TForm22::MoveBeforePan(int source, ShiftState, int x, int y)
{
    // ComputedView draws its area before the pan; IdentView after the read-out.
    return source == kComputedViewSource && SelectionShapeMove(source, x, y);
}

void TForm22::MoveAfterReadout(int source, ShiftState shift, int x, int y)
{
    if (source == kIdentViewSource) {
        // An area drag on IdentView takes precedence over the hint.
        if (transPoints.TransIdentLastIndex > 0 && SelectionShapeMove(source, x, y))
            return;
        // Hints appear only while no modifier key is held.
        if (transPoints.TransIdentLastIndex > 0 && shift == 0)
            ShowPointHintIdentView(x, y);
        return;
    }
    if (transPoints.TransComputedCount > 0 && shift == 0)
        ShowPointHintComputedView(x, y);
}

int TForm22::ShowPointHintIdentView(int x, int y)
{
    // chosen is used directly as a record number of TransIdentPoints, and a value of 0 or less
    // gives an empty text. The return value feeds OwnRelease's selection toggle.
    const HintHits hits = HitTest(x, y, IdentScreen());
    mapTools.TransMap.HoverPoint = hits.chosen;
    const std::string text =
        hits.chosen > 0 ? transPoints.TransIdentPoints[static_cast<std::size_t>(hits.chosen)].Name : std::string();
    ShowHint(Image1, text, hits.count > 0);
    return hits.chosen;
}

void TForm22::ShowPointHintComputedView(int x, int y)
{
    const HintHits hits = HitTest(x, y, ComputedScreen());
    mapTools.TransMap.HoverPoint = hits.chosen;
    if (hits.count == 0) {
        ShowHint(Image2, {}, false);
        return;
    }
    // Only the entries that were hit are filled. hits.index holds 1-based positions, so index 3
    // fills infos[2].
    std::vector<PointFileViewInfo> infos(static_cast<std::size_t>(transPoints.TransComputedCount));
    for (int k = 0; k < hits.count; ++k) {
        const auto i = static_cast<std::size_t>(hits.index[static_cast<std::size_t>(k)] - 1);
        infos[i] = InfoOfComputedPoint(i);
    }
    ShowHint(Image2, ComputedPointHint(hits, infos), true);
}

bool TForm22::OwnRelease(int source, Qt::MouseButton, ShiftState, int x, int y)
{
    PointerTools& p = mapTools.TransMap;
    AreaSelection& area = mapTools.Areas.at(static_cast<std::size_t>(source));
    if (source == kIdentViewSource) {
        // The release counts as a click rather than an area when IdentView has points, a click
        // candidate is pending and the elevation mode is off.
        if (transPoints.TransIdentLastIndex > 0 && p.ClickCandidateIdentView && !mapState.ElevModeMapView) {
            if (p.PanActive) {
                if (!(p.CursorPixel == p.ClickPressPixel))
                    return false;  // a drag: the pan ends below
                // When the press and the release fall on the same pixel, the pan the press started
                // is undone and the release is taken as a click.
                QApplication::restoreOverrideCursor();
                p.PanActive = false;
            }
            p.ClickCandidateIdentView = false;
            if (SpeedButton(9)->isEnabled()) {
                const int hit = ShowPointHintIdentView(x, y);
                if (hit > 0) {
                    auto& selection = transPoints.TransIdentSelection;
                    // The selection grows with false entries as needed; a hit on record 7 with a
                    // 5-entry vector resizes it to 8.
                    if (selection.size() <= static_cast<std::size_t>(hit))
                        selection.resize(static_cast<std::size_t>(hit) + 1, false);
                    selection[static_cast<std::size_t>(hit)] = !selection[static_cast<std::size_t>(hit)];
                    RefreshForeground();
                }
            }
            // A click is consumed even when it hits no point or when selecting is disabled.
            return true;
        }
        if (!area.Started)
            return false;
        const bool rectangle = area.Kind == 1;
        p.ShapeDrawn = false;
        area.Started = area.RectangleDrag = area.CircleDrag = false;
        if (rectangle) {
            // A release on the press row or press column selects nothing.
            if (x == p.PressPixel.x || y == p.PressPixel.y)
                return true;
            // The last rubber shape is erased at the drag pixel it was drawn with, and the
            // selection uses those same corners.
            DrawRubberRectangle(Image1, p.PressPixel, p.DragPixel, Qt::black, 1);
            SelectInRectangle(transPoints.TransIdentSelection, IdentScreen(), p.PressPixel, p.DragPixel);
        } else {
            if (PixelPoint{x, y} == p.CircleCentre)
                return true;
            Image1->DrawInvertedEllipse(p.CircleCentre, p.CircleRadius, Qt::black, 1);
            SelectInCircle(transPoints.TransIdentSelection, IdentScreen(), p.CircleCentre, p.CircleRadius);
        }
        RefreshTransMap();
        return true;
    }
    if (!area.Started)
        return false;
    const bool rectangle = area.Kind == 1;
    Image2->Finished = Image2->Picture;
    area.Started = area.RectangleDrag = area.CircleDrag = false;
    p.ShapeDrawn = false;
    SelectionFrameRecord& frame = selectionFrames.DrawnAreaFrame;
    const bool drawn = rectangle ? FinishDrawnRectangle(frame, mapState.ComputedView, p.PressPixel, {x, y})
                                 : FinishDrawnCircle(frame, mapState.ComputedView, p.CircleCentre, {x, y},
                                                     p.CircleRadius);
    // Whether a frame was recorded is kept in areaHandOverReady_ before the buttons are refreshed;
    // DeleteDrawnArea clears it again.
    areaHandOverReady_ = drawn;
    RefreshToolButtons();
    return true;
}

void TForm22::DrawSelectionFrameComputedView()
{
    const SelectionFrameRecord& f = selectionFrames.DrawnAreaFrame;
    const ViewGeometry& view = mapState.ComputedView;
    const QColor colour = SelectionColour(view.MapType);
    // A quadrilateral is drawn as an axis-aligned rubber rectangle through corners 1 and 3.
    if (f.Kind == kFrameQuadrilateral) {
        const PixelPoint a = JtskToPixel(view, f.Corner1X, f.Corner1Y);
        const PixelPoint b = JtskToPixel(view, f.Corner3X, f.Corner3Y);
        DrawRubberRectangle(Image2, a, b, colour, 1);
        return;
    }
    const PixelPoint centre = JtskToPixel(view, f.CentreX, f.CentreY);
    // At the zoom the circle was drawn at, the stored pixel radius is reused. At any other zoom
    // the radius is rebuilt from the distance: 0.5 km with a ZoomResolution of 2 gives 250 pixels.
    const int radius = view.Zoom == f.DrawZoom
                           ? f.RadiusPixels
                           : static_cast<int>(std::nearbyint(f.DistanceKm * 1000.0L / ZoomResolution(view.Zoom)));
    Image2->DrawInvertedEllipse(centre, radius, colour, 1);
}

void TForm22::HandOverDrawnArea()
{
    SelectionFrameRecord& drawn = selectionFrames.DrawnAreaFrame;
    // A centre outside the republic stops the hand-over with a message and changes nothing.
    if (!IsPointInRepublic(drawn.CentreX, drawn.CentreY)) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Střed vymezené plochy leží mimo území ČR");
        return;
    }
    drawn.Shown = true;
    // IdentSelectionFrame is replaced before the loader runs, because the loader takes the points
    // inside that frame.
    selectionFrames.IdentSelectionFrame = DrawnAreaHandOver(drawn);
    if (Tools.LoadIdentPointsForUserFrame)
        Tools.LoadIdentPointsForUserFrame();
}

bool TForm22::WheelTurned(QObject*, QWheelEvent& event)
{
    const int step = event.angleDelta().y();
    // A zero delta, or a zoom direction whose button is disabled, passes the event on.
    const bool zoomIn = step > 0 && SpeedButton(1)->isEnabled();
    const bool zoomOut = step < 0 && SpeedButton(2)->isEnabled();
    if (!zoomIn && !zoomOut)
        return false;  // to the window under the pointer
    // The window zooms wherever the pointer is, only while it is in front.
    if (QApplication::activeWindow() == this) {
        // Each event zooms one step, whatever the size of its delta.
        ZoomStepClick(zoomIn ? 1 : -1);
        ReadoutAfterWheelZoom(event);
    }
    return true;
}

KeyContext TForm22::KeyContextOf() const
{
    KeyContext c;
    c.measuringOn = mapTools.TransMeasure.MeasuringOn;
    // MapViewMode 2 marks ComputedView as the active view.
    c.computedViewActive = mapState.MapViewMode == 2;
    c.identSelectionFromMap = identList.IdentSelectionFromMap;
    c.view3DWindowEnabled = SpeedButton(25)->isEnabled();
    c.drawnAreaActive = selectionFrames.DrawnAreaFrame.Active;
    return c;
}

void TForm22::WindowKeyAction(const KeyOutcome& outcome)
{
    SelectionFrameRecord& frame = selectionFrames.DrawnAreaFrame;
    switch (outcome.action) {
    case KeyAction::FlipComputedPoints:
        mapState.ComputedPointsVisible = !mapState.ComputedPointsVisible;
        // Form45's "nevykreslovat" box is kept in step, so its next OK keeps the state the key
        // set.
        Form45->CheckBox2->setChecked(!mapState.ComputedPointsVisible);
        RefreshForeground();
        break;
    case KeyAction::ShowMainWindow:
        if (Tools.ShowMainWindow)
            Tools.ShowMainWindow();
        break;
    case KeyAction::ShowParamWindow:
        if (Tools.ShowParamWindow)
            Tools.ShowParamWindow();
        break;
    case KeyAction::Show3DWindow:
        if (Tools.Show3DWindow)
            Tools.Show3DWindow();
        break;
    case KeyAction::FlipDrawnArea:
        // Drawing the frame before flipping Shown toggles it on or off the picture.
        DrawSelectionFrameComputedView();
        frame.Shown = !frame.Shown;
        break;
    case KeyAction::DeleteDrawnArea:
        // Only an active, shown frame is on the picture, so only that one needs erasing.
        if (frame.Active && frame.Shown)
            DrawSelectionFrameComputedView();
        frame.Shown = false;
        frame.Active = false;
        areaHandOverReady_ = false;
        RefreshToolButtons();
        break;
    case KeyAction::FlipWmsData:
        wmsSettings.WmsDataShown = !wmsSettings.WmsDataShown;
        RefreshTransMap();
        // The rebuild flag makes the next view switch take the new WMS state. The user map is
        // refreshed only when it is open and its tool is installed.
        mapState.ViewSwitchRebuild = true;
        if (mapState.UserMapOpen && Tools.RefreshOtherMap)
            Tools.RefreshOtherMap();
        break;
    default:
        break;
    }
}

void TForm22::ShowMeasuringState(bool)
{
    const MeasurementState& m = mapTools.TransMeasure;
    if (!m.MeasuringOn)
        Label2->setText(Shown(u"vypnuto"));
    else if (m.AreaMode)
        Label2->setText(Shown(u"zapnuto - plocha"));
    else
        Label2->setText(m.RouteMode ? Shown(u"zapnuto - trasa") : Shown(u"zapnuto - 2 body"));
    // The area labels and Label12's second unit appear only while an area is being measured.
    const bool area = m.MeasuringOn && m.AreaMode;
    Label4->setText(area ? Shown(u"plocha") : Shown(u"vzdálenost"));
    Label5->setText(area ? Shown(u"  obvod") : Shown(u"směr/azimut"));
    Label3->setText(area ? Shown(u" m") : Shown(u"m"));
    Label12->setVisible(area);
}

void TForm22::ShowMeasureTexts(const MeasureTexts& texts, bool running)
{
    rsGraphicEdit1->SetText(Cp1250ToQString(texts.field1));
    Label3->setText(Cp1250ToQString(texts.unit1));
    // While measuring runs, only the first field and its unit change; the hints, the second field
    // and its unit wait for the final texts.
    if (running)
        return;
    const auto multiLine = [](const std::string& text) {
        // Tooltips break lines at '\n', so every carriage return is turned into one.
        return Cp1250ToQString(text).replace(QChar('\r'), QChar('\n'));
    };
    rsGraphicEdit1->setToolTip(multiLine(texts.hint1));
    rsGraphicEdit2->SetText(Cp1250ToQString(texts.field2));
    rsGraphicEdit2->setToolTip(multiLine(texts.hint2));
    // An empty second unit leaves Label12 with its previous text.
    if (!texts.unit2.empty())
        Label12->setText(Cp1250ToQString(texts.unit2));
}

void TForm22::BlankMeasureTexts()
{
    for (TrsGraphicEdit* e : {rsGraphicEdit1, rsGraphicEdit2}) {
        e->SetText(QString());
        e->setToolTip(QString());
    }
    // Tool 24 is switched off along with the blanked texts.
    SetToolEnabled(24, false);
}

} // namespace zx
