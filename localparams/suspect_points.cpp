/*
 * Builds the list of suspect identical points from database records. The limits are read from the
 * edits, with defaults for empty ones. Each record is then tested against the limits according to
 * the mode, and every match becomes a fixed-width text line tied to its 1-based record number.
 */
#include "localparams/suspect_points.h"

#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace zx {

std::string SuspectTitle(SuspectMode mode, bool afterSearch)
{
    const bool heightFirst = mode == SuspectMode::Height;
    // The two title forms differ only in the blanks after "ID bodu": the form used after a search
    // has four more.
    if (afterSearch)
        return heightFirst ? "ID bodu              dNV[cm]      Mxy[cm]" : "ID bodu              Mxy[cm]      dNV[cm]";
    return heightFirst ? "ID bodu          dNV[cm]      Mxy[cm]" : "ID bodu          Mxy[cm]      dNV[cm]";
}

bool ReadSuspectLimits(SuspectSearchEdits& edits, long double& mxyLimitCm, long double& heightLimitCm,
                       std::string& message)
{
    if (edits.MxyLimitCm.empty())
        edits.MxyLimitCm = "10";
    if (edits.HeightLimitCm.empty())
        edits.HeightLimitCm = "20";
    long double mxy = 0, height = 0;
    // The limits are checked in order; the first that fails names its text in the message. Neither
    // output is written unless both limits read as numbers.
    for (auto [text, value] : {std::pair{&edits.MxyLimitCm, &mxy}, std::pair{&edits.HeightLimitCm, &height}})
        if (!TextToReal(*text, *value)) {
            message = "\"" + *text + "\" není platné číslo";
            return false;
        }
    mxyLimitCm = mxy;
    heightLimitCm = height;
    return true;
}

SuspectList FindSuspectPoints(const std::vector<IdentBinRecord>& records, SuspectMode mode, long double mxyLimitCm,
                              long double heightLimitCm, bool showCancelled)
{
    SuspectList list;
    list.Title = SuspectTitle(mode, true);
    const bool byMxy = mode != SuspectMode::Height;
    const bool byHeight = mode != SuspectMode::Mxy;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const IdentBinRecord& r = records[k];
        if (!r.Usable && !showCancelled)
            continue;
        const long double dnvCm = r.DeltaH * 100;
        // Mxy is compared in centimetres as stored, but DeltaH in metres against the limit divided
        // by 100. Example: a 20 cm limit gives 0.2 m, so a DeltaH of 0.25 m is listed.
        if (!((byMxy && std::fabs(r.Mxy) > mxyLimitCm) || (byHeight && std::fabs(r.DeltaH) > heightLimitCm / 100)))
            continue;
        const long double first = mode == SuspectMode::Height ? dnvCm : r.Mxy;
        const long double second = mode == SuspectMode::Height ? r.Mxy : dnvCm;
        // The identifier padded to its full field, so that the values of
        // every line stand in the columns of the titles.
        std::string id = r.Id;
        // Identifiers longer than the field are kept whole, which pushes that line's values to the
        // right.
        id.resize(std::max(id.size(), static_cast<std::size_t>(kIdentBinIdLength)), ' ');
        list.Lines.push_back({id + (r.Usable ? "    " : " [Z]") + FormatFixed(first, 12, 3) + FormatFixed(second, 12, 3),
                              static_cast<int>(k) + 1});
    }
    return list;
}

} // namespace zx
