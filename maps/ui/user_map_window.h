#pragma once

// TForm29 "Prostorová definice uživatelských bodů": the map window of the
// user's registered points, with its single view, the user map.

#include "mapdata/user_map_link.h"
#include "maps/ui/map_redraw.h"
#include "maps/ui/map_window_base.h"

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPainter;
class QSlider;

namespace zx {

class TrsGraphicEdit;

class TForm29 : public TMapWindowBase, public UserMapLink {
    Q_OBJECT
public:
    explicit TForm29(QWidget* parent = nullptr);

    void RefreshToolButtons() override;

    // Prepares the window afresh: no registered points, the country centre.
    void ShowUserPointsMap();
    void RefreshUserMap() override;
    void RedrawUserMap();
    // After a change of the point store: fit to the points when asked, refresh.
    void RefitUserMap() override;
    void RefreshUserMapAfterEdit() override;
    // True: the country centre at the type's minimum zoom; false: fit to the points.
    void InitViewUserMap(bool country) override;
    // Centred on the point at zoom 15 (14 for map type 9).
    void ShowPointUserMap(long double y, long double x) override;
    void ClearUserPoints() override;
    // The point list from the store.
    void FillPointList();
    void BringUserMapForward() override;
    void PointListChanged() override;
    void PointButtonsChanged() override;
    int SelectedListRow() const override;
    void SelectListRow(int row) override;
    void ResetTransientState() override;
    void SetUserMapCaption(const std::string& caption) override;
    void SetLoadedFileStatus(const std::string& text) override;

    // The registration tool's click at pixel (x, y): a new point there, or
    // "Bod mimo území ČR".
    void NewPointUserMap(int x, int y);
    // The definition values of the selected row's point.
    void EditPointValuesUserMap();
    // The selected row's point dragged to pixel (x, y).
    void MovePointUserMap(int x, int y);
    // One wheel step on the user map: one zoom level in or out.
    void ZoomByWheelUserMap(int step);
    void CheckListBox1ClickCheck(int row);
    void CheckListBox1DblClick();
    // A press on the point list with the row already selected: Shift+left
    // centres on its point, Ctrl+left highlights it, Alt+left does both
    // at the zoom shown.
    void CheckListBox1MouseDown(ShiftState shift);

    MapViewStateRecord GetMapViewStateUserMap() const;
    void SetMapViewStateUserMap(int zoom, long double x, long double y);
    void ShowSearchResultUserMap(bool centre, int kind, long double x1, long double x2, long double y1, long double y2);
    void DrawElevationMarkerUserMap(int x, int y, int radius, Qt::PenStyle penStyle, bool filled);

    ViewGeometry& ActiveView() override;
    int ActiveSource() const override;
    TMapPicture* ActivePicture() override { return Image1; }
    void Refresh() override { RefreshUserMap(); }

    // The historical picture is there: the lens tools and keys work.
    bool HistPictureReady() const;
    void ShowPointHintUserMap(int x, int y);
    // The historical blend and the comparison.
    void SpeedButton12Click();  // "Zapnout prolnutí historické mapy"
    void TrackBar1Change();     // "úroveň překrytí historickou mapou"
    void SpeedButton25Click();  // "nastavení jasu a kontrastu prolínané mapy"
    void SpeedButton29Click();  // "Porovnání map"

    TMapPicture* Image1 = nullptr;
    QSlider* TrackBar1 = nullptr;  // 0..10
    QGroupBox* GroupBox2 = nullptr;        // "Registrované body"
    QListWidget* CheckListBox1 = nullptr;  // the registered points
    TrsGraphicEdit* rsGraphicEdit1 = nullptr;  // "počet registrovaných bodů"
    // The fourth status panel counts the points of the file they came from.
    static constexpr int kLoadedFilePanel = 3;
    // Set by the data layers' drawing when a layer's file could not be read.
    QString LayerFailure;
    RedrawOutcome LastRedraw;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    const char* RefinedMethodCaption() const override { return "Zpřesněné (DGR4g)"; }
    bool IsUserMap() const override { return true; }
    TMapPicture* PictureOf(int) override { return Image1; }
    bool WheelTurned(QObject* receiver, QWheelEvent& event) override;
    void ShowMeasuringState(bool detailed) override;
    void ShowMeasureTexts(const MeasureTexts& texts, bool running) override;
    void BlankMeasureTexts() override;
    int DistanceButton() const override { return 15; }
    int AreaButton() const override { return 27; }
    int LabelButton() const override { return 19; }
    KeyContext KeyContextOf() const override;
    void WindowKeyAction(const KeyOutcome& outcome) override;
    ClickContext PressContext(int source) const override;
    bool OwnPress(int source, ClickAction action, int x, int y) override;
    bool MoveBeforeReadout(int source, ShiftState shift, int x, int y) override;
    bool MoveBeforePan(int source, ShiftState shift, int x, int y) override;
    void MoveAfterReadout(int source, ShiftState shift, int x, int y) override;
    bool OwnRelease(int source, Qt::MouseButton button, ShiftState shift, int x, int y) override;
    void PictureClick(int source) override;  // Image1Click
    std::optional<Qt::CursorShape> ModeCursor(bool overPoint) const override;

private:
    class LensInputCanvas;
    void ApplyRedraw(const RedrawOutcome& outcome);
    void EndMapComparison();
    void DrawDragMarker(int x, int y);
    void DrawRegisteredPointSymbol(QPainter& painter, int x, int y);
    // The marker of the point whose move the point dialog asks to confirm.
    void DrawPendingPointMarker(int x, int y);
    void SelectPointsInRectangle(PixelPoint start, PixelPoint end);
    QImage dragMarkerUnder_;
    QPoint dragMarkerAt_;
    // The record of the selected list row, 0 when none.
    int SelectedRecord() const;
    bool fillingList_ = false;
};

} // namespace zx
