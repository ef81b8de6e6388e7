/*
 * Turns the prepared texts of one point in an IdentPointInfo into the label and value lines of the
 * point-information window. The frame area and the nearest-distance figures come from the whole
 * set and repeat for every point.
 */
#include "localparams/point_info.h"

#include "core/number_text.h"

namespace zx {

namespace {

std::string NearestText(const InfoPointBlock& p)
{
    // The unused marker is shown alone, without brackets or distance.
    if (p.NearestNumber == kNearestPointUnused)
        return p.NearestNumber;
    // Gives, for example, "[4] 0.153": the neighbour's list number, then the distance in km.
    return "[" + p.NearestNumber + "] " + p.NearestDistanceKm;
}

} // namespace

InfoLines IdentPointInfoLines(const IdentPointInfo& info, int n)
{
    // n is 1-based; a value out of range, or an empty Points, yields no lines.
    if (n < 1 || n > static_cast<int>(info.Points.size()))
        return {};
    const InfoPointBlock& p = info.Points[static_cast<std::size_t>(n - 1)];
    return {
        {"označení", p.Designation},
        {"Y-JTSK [m]", p.Y},
        {"X-JTSK [m]", p.X},
        {"Bpv [m]", p.Bpv},
        {"B-ETRS89", p.B},
        {"L-ETRS89", p.L},
        {"Hel [m]", p.Hel},
        {"vzdálenost bodu od středu [km]", p.CentreDistanceKm},
        {"nejbližší identický bod [km]", NearestText(p)},
        {"ETRS -> S-JTSK", p.ErrEtrsJtsk},
        {"ETRS -> S-JTSK/05  -> JTSK", p.ErrEtrsJtsk05Jtsk},
        {"glob. ETRS -> S-JTSK/05  -> JTSK", p.ErrGlobEtrsJtsk05Jtsk},
        {"ETRSxyz -> S-JTSK/05xyz", p.ErrEtrsXyzJtsk05Xyz},
        {"glob. ETRSxyz -> S-JTSK/05xyz", p.ErrGlobEtrsXyzJtsk05Xyz},
        {"JTSK -> ETRS", p.AngJtskEtrs + "  " + p.CmJtskEtrs},
        {"JTSK -> S-JTSK/05 -> ETRS", p.AngJtskJtsk05Etrs + "  " + p.CmJtskJtsk05Etrs},
        {"glob .JTSK -> S-JTSK/05 -> ETRS", p.AngGlobJtskJtsk05Etrs + "  " + p.CmGlobJtskJtsk05Etrs},
        {"střední chyba Mxy [cm]", p.Mxy},
        {"plocha rámce", FormatFixed(info.FrameAreaKm2, 10, 4)},
        {"maximální [km]", info.MaxNearestDistanceKm},
        {"průměrná [km]", info.MeanNearestDistanceKm},
    };
}

} // namespace zx
