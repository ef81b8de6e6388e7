/*
 * Connects the search window form44 with the two map windows and exports search results as GPX.
 * Both maps share one open lambda, which stores the map type and picture size in
 * searchState.Gazetteer before raising form44, and one close lambda. Results go back to the map
 * chosen by mapState.SearchTargetWindow. ExportSearchResultsGpx returns an error text on failure
 * and an empty string on success.
 */
#include "app/search_window_install.h"

#include "batch/batch_run.h"
#include "batch/gpx_writer.h"
#include "batch/output_sink.h"
#include "batch/utc_time.h"
#include "core/file_name_text.h"
#include "core/settings.h"
#include "core/text_conversion.h"
#include "maps/map_state.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"
#include "online/search_result_file.h"
#include "online/ui/search_window.h"
#include "platform/clock.h"

namespace zx {

void InstallSearchWindow(TForm44& form44, TForm22& form22, TForm29& form29)
{
    const auto open = [&form44](int mapType, int width, int height) {
        searchState.Gazetteer.MapType = mapType;
        searchState.Gazetteer.PictureWidth = width;
        searchState.Gazetteer.PictureHeight = height;
        form44.showNormal();
        form44.raise();
        form44.activateWindow();
    };
    form29.Tools.ShowSearchWindow = open;
    form22.Tools.ShowSearchWindow = open;
    const auto close = [&form44] { form44.close(); };
    form29.Tools.CloseSearchWindow = close;
    form22.Tools.CloseSearchWindow = close;
    form44.Tools.OpenChanged = [](bool shown) { mapState.SearchWindowOpen = shown; };
    form44.Tools.ShowOnMap = [&form22, &form29](const SearchHandOver& h) {
        // Target 0 is form29's user map, 1 form22's identification view and 2 form22's computed
        // view; any other value does nothing. Without h.Call the window is only brought forward.
        const int target = mapState.SearchTargetWindow;
        if (target == 0) {
            if (h.Call)
                form29.ShowSearchResultUserMap(h.IsPoint, h.Kind, h.A, h.B, h.C, h.D);
            form29.showNormal();
            form29.raise();
        } else if (target == 1 || target == 2) {
            if (h.Call && target == 1)
                form22.ShowSearchResultIdentView(h.IsPoint, h.Kind, h.A, h.B, h.C, h.D);
            else if (h.Call)
                form22.ShowSearchResultComputedView(h.IsPoint, h.Kind, h.A, h.B, h.C, h.D);
            form22.showNormal();
            form22.raise();
        }
    };
    form44.Tools.ExportGpx = ExportSearchResultsGpx;
    form29.RefreshToolButtons();
    form22.RefreshToolButtons();
}

std::string ExportSearchResultsGpx(const std::filesystem::path& file)
{
    // The chosen encoding is kept in batchRun for the next export; 1 maps to kind 1, every other
    // value to kind 2.
    batchRun.GpxEncoding = AskGpxEncoding(batchRun.GpxEncoding);
    const auto encoding = static_cast<GpxEncodingKind>(batchRun.GpxEncoding == 1 ? 1 : 2);
    const std::string failure =
        "Soubor vyhledaných dat " + FileNameShown(file) + " nelze zapsat";
    TextFileSink sink;
    if (!sink.Open(file.string(), false))
        return failure;
    sink.Raw(GpxByteOrderMark(encoding));
    for (const std::string& line : GpxHeaderLines(encoding))
        sink.Line(line);
    // One timestamp, taken once, goes into every waypoint.
    const std::string time = GpxTimeElement(UtcTimeOf(platform::UnixTime()));
    for (const SearchWaypoint& w : SearchResultWaypoints(searchState)) {
        GpxWaypoint point;
        point.Latitude = w.Latitude;
        point.Longitude = w.Longitude;
        // An empty name is replaced by settings.UnnamedPointName, so no waypoint is written
        // without a name.
        point.Name = w.Name.empty() ? settings.UnnamedPointName : w.Name;
        point.Comment = w.Comment;
        point.Description = w.Description;
        point.ElevationWhenSet = true;  // a search result has no height
        point.CoordinateDecimals = 7;
        for (const std::string& line : GpxWaypointLines(point, encoding, time))
            sink.Line(line);
    }
    sink.Line(kGpxClosingTag);
    // Commit runs only when the writes were good; any failure abandons the file and returns the
    // message.
    if (!sink.Good() || !sink.Commit()) {
        sink.Abandon();
        return failure;
    }
    return {};
}

} // namespace zx
