#pragma once

// What the user-point dialogs ask of the user map window (TForm29): the
// redraws after a change of the points, the point list beside the map and
// the window's buttons, caption and status.  The map window implements it;
// the program hands it to the dialogs.

#include <string>

namespace zx {

class UserMapLink {
public:
    virtual ~UserMapLink() = default;

    // Fits the view to the points when asked (FitViewAfterChange) and redraws.
    virtual void RefitUserMap() = 0;
    virtual void RefreshUserMap() = 0;
    // Redraws the points over the kept background, the selected one marked.
    virtual void RefreshUserMapAfterEdit() = 0;
    // Centres the map on the point at the largest useful zoom and redraws.
    virtual void ShowPointUserMap(long double y, long double x) = 0;
    // Removes every point and resets the window.
    virtual void ClearUserPoints() = 0;
    // True: the whole republic; false: the view fitted to the points.
    virtual void InitViewUserMap(bool country) = 0;
    // Brings the map window forward in its normal state.
    virtual void BringUserMapForward() = 0;

    // The point list and counter refilled from the store (list order), and
    // the buttons set by the store's state.
    virtual void PointListChanged() = 0;
    // The window's buttons set anew by the store's state.
    virtual void PointButtonsChanged() = 0;
    // The selected row of the point list (0-based), −1 when none.
    virtual int SelectedListRow() const = 0;
    virtual void SelectListRow(int row) = 0;

    // Loading a file into the basic layer: the historical blend switched off.
    virtual void ResetTransientState() = 0;

    virtual void SetUserMapCaption(const std::string& caption) = 0;
    // The fourth status panel: the file the points came from.
    virtual void SetLoadedFileStatus(const std::string& text) = 0;
};

} // namespace zx
