#pragma once

// TForm29 "Prostorová definice uživatelských bodů": the map window of the
// user's registered points, with its single view, the user map.

#include "maps/ui/map_redraw.h"
#include "maps/ui/map_window_base.h"

class QGroupBox;
class QListWidget;
class QSlider;

namespace zx {

class TrsGraphicEdit;

class TForm29 : public TMapWindowBase {
    Q_OBJECT
public:
    explicit TForm29(QWidget* parent = nullptr);

    void RefreshToolButtons() override;

    // Prepares the window afresh: no registered points, the country centre.
    void ShowUserPointsMap();
    void RefreshUserMap();
    void RedrawUserMap();
    // After a change of the point store: fit to the points when asked, refresh.
    void RefitUserMap();
    void RefreshUserMapAfterEdit();
    // True: the country centre at the type's minimum zoom; false: fit to the points.
    void InitViewUserMap(bool country);
    // Centred on the point at zoom 15 (14 for map type 9).
    void ShowPointUserMap(long double y, long double x);
    void ClearUserPoints();
    // The point list from the store.
    void FillPointList();

    MapViewStateRecord GetMapViewStateUserMap() const;
    void SetMapViewStateUserMap(int zoom, long double x, long double y);
    void ShowSearchResultUserMap(bool centre, int kind, long double x1, long double x2, long double y1, long double y2);
    void DrawElevationMarkerUserMap(int x, int y, int radius, Qt::PenStyle penStyle, bool filled);

    ViewGeometry& ActiveView() override;
    int ActiveSource() const override;
    TMapPicture* ActivePicture() override { return Image1; }
    void Refresh() override { RefreshUserMap(); }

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
    RedrawOutcome LastRedraw;

protected:
    void closeEvent(QCloseEvent* event) override;
    const char* RefinedMethodCaption() const override { return "Zpřesněné (DGR4g)"; }

private:
    void ApplyRedraw(const RedrawOutcome& outcome);
};

} // namespace zx
