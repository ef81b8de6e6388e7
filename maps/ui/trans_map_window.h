#pragma once

// TForm22: the map window of a transformation's points.  Two views share
// its controls: IdentView (the identical points, opened by the
// local-parameter window) and ComputedView (the computed point or the points
// of a converted file, opened by the main window).

#include "maps/ui/map_redraw.h"
#include "maps/ui/map_window_base.h"

class QLabel;
class QRadioButton;
class QStackedLayout;

namespace zx {

class TForm45;
class TGradBtn;
class TrsGraphicEdit;

class TForm22 : public TMapWindowBase {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);

    void RefreshToolButtons() override;

    // The entries; the callers fill the point lists (maps/trans_points.h) first.
    void ShowComputedPointsMap();
    void ShowIdenticalPointsMap();
    void RefreshTransMap();
    void RedrawIdentView();
    void RedrawComputedView();
    // The view switch (RadioButton1Click to IdentView, RadioButton2Click to ComputedView).
    void SwitchView(int mode);
    // A new run's points handed to the open map without its entry.
    void ComputedPointsReplaced();
    // MapViewOffsetX/Y: the place that centres the window at its size as shown.
    void StoreCentredOffsets();
    // Restored at that place and brought forward (the 3D view's way back).
    void ShowAtCentredOffsets();

    // For the 3D view and the search window.
    MapViewStateRecord GetMapViewStateTransMap() const;
    void SetMapViewStateTransMap(int zoom, long double x, long double y);
    void ShowSearchResultIdentView(bool centre, int kind, long double x1, long double x2, long double y1, long double y2);
    void ShowSearchResultComputedView(bool centre, int kind, long double x1, long double x2, long double y1,
                                      long double y2);
    void DrawElevationMarkerTransMap(int view, int x, int y, int radius, Qt::PenStyle penStyle, bool filled);

    void GradBtnClick(int set);
    // "zrušit uživatelský popis": every label of the active view removed.
    void ClearLabelsClick();  // SpeedButton13Click  // GradBtn1Click (set 2), GradBtn2Click (set 1)

    ViewGeometry& ActiveView() override;
    int ActiveSource() const override;
    TMapPicture* ActivePicture() override;
    void Refresh() override { RefreshTransMap(); }

    // The hit tests of the hints; IdentView's gives the point under the pointer.
    int ShowPointHintIdentView(int x, int y);
    void ShowPointHintComputedView(int x, int y);
    // The drawn area in the inverting pen: drawing it again removes it.
    void DrawSelectionFrameComputedView();
    // "výběr relevantních identických bodů pro vybranou plochu".
    void HandOverDrawnArea();

    TMapPicture* Image1 = nullptr;  // IdentView
    TMapPicture* Image2 = nullptr;  // ComputedView
    QRadioButton* RadioButton1 = nullptr;  // "identické body"
    QRadioButton* RadioButton2 = nullptr;  // "vypočtené body"
    QCheckBox* CheckBox3 = nullptr;  // "rámec"
    QCheckBox* CheckBox4 = nullptr;  // "plocha"
    TGradBtn* GradBtn1 = nullptr;    // computed points' style
    TGradBtn* GradBtn2 = nullptr;    // identical points' style
    // The point style dialog, made once: its boxes keep what was left in them.
    TForm45* Form45 = nullptr;
    TrsGraphicEdit* rsGraphicEdit20 = nullptr;  // hull area, km²
    TrsGraphicEdit* rsGraphicEdit3 = nullptr;   // hull perimeter, km
    TrsGraphicEdit* rsGraphicEdit1 = nullptr;   // measured distance or area
    TrsGraphicEdit* rsGraphicEdit2 = nullptr;   // measured direction or perimeter
    QLabel* Label2 = nullptr;   // the measuring tool's state
    QLabel* Label3 = nullptr;   // unit of rsGraphicEdit1
    QLabel* Label4 = nullptr;   // "vzdálenost" or "plocha"
    QLabel* Label5 = nullptr;   // "směr/azimut" or "obvod"
    QLabel* Label12 = nullptr;  // unit of the perimeter
    QPushButton* BitBtn1 = nullptr;             // "Tisk mapy"
    RedrawOutcome LastRedraw;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool IsUserMap() const override { return false; }
    TMapPicture* PictureOf(int source) override;
    bool WheelTurned(QObject* receiver, QWheelEvent& event) override;
    void ShowMeasuringState(bool detailed) override;
    void ShowMeasureTexts(const MeasureTexts& texts, bool running) override;
    void BlankMeasureTexts() override;
    int DistanceButton() const override { return 4; }
    int AreaButton() const override { return 29; }
    int LabelButton() const override { return 12; }
    KeyContext KeyContextOf() const override;
    void WindowKeyAction(const KeyOutcome& outcome) override;
    ClickContext PressContext(int source) const override;
    bool OwnPress(int source, ClickAction action, int x, int y) override;
    bool MoveBeforeReadout(int source, ShiftState shift, int x, int y) override;
    bool MoveBeforePan(int source, ShiftState shift, int x, int y) override;
    void MoveAfterReadout(int source, ShiftState shift, int x, int y) override;
    bool OwnRelease(int source, Qt::MouseButton button, ShiftState shift, int x, int y) override;

private:
    bool SelectionShapeMove(int source, int x, int y);
    QStackedLayout* pictures_ = nullptr;  // Image1 and Image2
    bool areaHandOverReady_ = false;  // a drawn area waits for SpeedButton15
    void OpenView(int mode);
    bool shiftOnTransfer_ = false;
    void ApplyRedraw(const RedrawOutcome& outcome);
    void ShowStyleColours();
    void ShowViewControls(int mode);
    void ShowSearchResult(int source, bool centre, int kind, long double x1, long double x2, long double y1,
                          long double y2);
};

} // namespace zx
