#include "terrain/show_3d_view.h"

#include "terrain/progress_state.h"
#include "terrain/view3d_settings.h"

namespace zx {

View3DOpening Prepare3DView(int zoom, int source, int mapType, long double x, long double y, View3DRequest& request,
                            const Grid3DBuildHooks& hooks)
{
    View3DGridState& g = view3DGrid;
    View3DOpening opening;
    g.View3DSource = source;
    const bool fromFile = request.OpenFile;
    if (fromFile && !BuildElevationGrid3D(request, hooks)) {
        opening.Ok = false;
        return opening;
    }
    g.View3DMapType = mapType;
    const long double before[4] = {g.Terrain3DMinHeight, g.Terrain3DMaxHeight, g.Terrain3DMidHeight,
                                   g.Terrain3DVerticalScale};
    if (!fromFile) {
        g.View3DCentreX = x;
        g.View3DCentreY = y;
        g.View3DZoom = zoom;
    }
    const View3DLastBuildRecord& last = g.View3DLastBuild;
    // The area of a local profile sets the metres per pixel: another area at
    // the same centre is another grid.
    const int area = request.LocalProfile ? request.LocalArea : 0;
    opening.GridChanged = x != last.CentreX || y != last.CentreY || zoom != last.Zoom ||
                          request.Refine != last.Refine || request.LocalProfile != last.LocalProfile ||
                          area != last.LocalArea || fromFile;
    if (opening.GridChanged) {
        View3DView& v = view3D;
        const View3DView kept = v;
        v.Size = 100;
        v.ZCoefficient = 100;
        v.ShiftX = v.ShiftY = 0;
        v.ZFactor = 0.0;
        v.View3DFitFactor = 0.0L;
        v.View3DRefitNeeded = true;
        if (!fromFile) {
            bool stopped = false;
            if (!BuildElevationGrid3D(request, hooks, &stopped)) {
                // Back to the view before the call.
                g.Terrain3DMinHeight = before[0];
                g.Terrain3DMaxHeight = before[1];
                g.Terrain3DMidHeight = before[2];
                g.Terrain3DVerticalScale = before[3];
                g.View3DCentreX = last.CentreX;
                g.View3DCentreY = last.CentreY;
                g.View3DZoom = last.Zoom;
                v.Size = kept.Size;
                v.ZCoefficient = kept.ZCoefficient;
                v.ShiftX = kept.ShiftX;
                v.ShiftY = kept.ShiftY;
                v.ZFactor = kept.ZFactor;
                v.View3DFitFactor = kept.View3DFitFactor;
                v.View3DRefitNeeded = kept.View3DRefitNeeded;
                opening.Ok = false;
                if (stopped || progress.ProgressCancel) {
                    // A cancel is no failure, nor is a sample that could not
                    // be asked for: the request goes back to the last
                    // build's, or a refine left standing would turn a later
                    // local profile into a refined one.  After a real failure
                    // the request stays, so that the caller can fall back to
                    // the local grid.
                    request.Refine = last.Refine;
                    request.LocalProfile = last.LocalProfile;
                    opening.Ok = true;
                    progress.ProgressCancel = false;
                }
                return opening;
            }
            g.View3DLastBuild = {x, y, zoom, request.Refine, request.LocalProfile, area};
        }
    }
    g.View3DOpen = true;
    opening.MapStylesAllowed = source != kView3DMainWindowSource && !request.LocalProfile;
    request.OpenFile = false;
    view3D.View3DReprojectNeeded = true;
    opening.Show = true;
    return opening;
}

} // namespace zx
