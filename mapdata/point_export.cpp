/*
 * Writes the active user points, in list order, through an OutputSink as GPX or G7T. The file
 * header is written only for a new file. GPX output is always closed with its closing tag, so an
 * appended sink gets one again. Every point of one call gets the same time stamp.
 */
#include "mapdata/point_export.h"

#include "batch/g7t_writer.h"
#include "core/settings.h"

namespace zx {

namespace {

// Walks the first UserPointCount entries of UserPointOrder and calls write for each active point
// they name.
template <class Write>
void ForActivePoints(const UserPointStore& store, Write write)
{
    for (int i = 0; i < store.UserPointCount; ++i) {
        const std::int32_t r = store.UserPointOrder[static_cast<std::size_t>(i)];
        // An order entry outside 1..UserPointCount (0, or count + 1) is skipped rather than read
        // out of range.
        if (r < 1 || r > store.UserPointCount)
            continue;
        const JTSKUser& u = store.UserPoints[static_cast<std::size_t>(r)];
        if (u.Active)
            write(u);
    }
}

void Lines(OutputSink& sink, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        sink.Line(line);
}

} // namespace

void WriteUserPointsGpx(OutputSink& sink, const UserPointStore& store, GpxEncodingKind encoding, bool asTrack,
                        bool append, const UtcTime& time)
{
    // The byte order mark and header only start a new file; appending continues after old content.
    if (!append) {
        sink.Raw(GpxByteOrderMark(encoding));
        Lines(sink, GpxHeaderLines(encoding));
    }
    // As a track, every point goes inside one "Trasa" track segment.
    if (asTrack)
        Lines(sink, {"<trk>", "<name>Trasa</name>", "<trkseg>"});
    const std::string stamp = GpxTimeElement(time);
    ForActivePoints(store, [&](const JTSKUser& u) {
        GpxWaypoint w;
        w.Latitude = u.Latitude;
        w.Longitude = u.Longitude;
        w.Elevation = u.Height;
        // An unnamed point takes the name from the settings.
        w.Name = u.Name.empty() ? settings.UnnamedPointName : u.Name;
        w.Comment = u.Description;
        w.Description = u.ExtraDescription;
        w.TrackPoint = asTrack;
        w.ElevationWhenSet = true;
        Lines(sink, GpxWaypointLines(w, encoding, stamp));
    });
    if (asTrack)
        Lines(sink, {"</trkseg>", "</trk>"});
    // Written on append too, because the old content was handed over without its closing tag.
    sink.Line(kGpxClosingTag);
}

void WriteUserPointsG7t(OutputSink& sink, const UserPointStore& store, bool append, const UtcTime& time)
{
    if (!append)
        Lines(sink, G7tHeaderLines(time));
    ForActivePoints(store, [&](const JTSKUser& u) {
        G7tWaypoint w;
        w.Latitude = u.Latitude;
        w.Longitude = u.Longitude;
        w.Height = u.Height;
        w.Name = u.Name;
        w.Description = u.Description;
        // The extra description is added in parentheses. For example, "A" with "B" becomes "A
        // (B)", and an empty description with "B" becomes "(B)".
        if (!u.ExtraDescription.empty())
            w.Description += (u.Description.empty() ? "(" : " (") + u.ExtraDescription + ")";
        Lines(sink, G7tWaypointLines(w, time));
    });
}

} // namespace zx
