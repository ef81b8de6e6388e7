#pragma once

// The characteristics of the listed identical points, filled by the point-set
// characteristics of the local-parameter computation and shown one point at
// a time by the point information window.  Every value is a ready text.

#include <string>
#include <utility>
#include <vector>

namespace zx {

inline constexpr const char* kNearestPointUnused = "bod nepoužit";

struct InfoPointBlock {
    std::string Designation;  // at most 12 characters
    std::string Unshown1;
    std::string X, Y, Bpv, B, L, Hel;
    std::string CentreDistanceKm;
    std::string ErrGlobEtrsJtsk05Jtsk;      // "glob. ETRS -> S-JTSK/05  -> JTSK"
    std::string ErrEtrsXyzJtsk05Xyz;        // "ETRSxyz -> S-JTSK/05xyz"
    std::string ErrGlobEtrsXyzJtsk05Xyz;    // "glob. ETRSxyz -> S-JTSK/05xyz"
    std::string ErrEtrsJtsk;                // "ETRS -> S-JTSK"
    std::string Unshown2;
    std::string ErrEtrsJtsk05Jtsk;          // "ETRS -> S-JTSK/05  -> JTSK"
    std::string Unshown3;
    // "JTSK -> ETRS", "JTSK -> S-JTSK/05 -> ETRS", "glob .JTSK -> S-JTSK/05 -> ETRS":
    // the angular parts, then the centimetre parts.
    std::string AngJtskEtrs, AngJtskJtsk05Etrs, AngGlobJtskJtsk05Etrs;
    std::string CmJtskEtrs, CmJtskJtsk05Etrs, CmGlobJtskJtsk05Etrs;
    std::string Mxy;
    std::string NearestDistanceKm;
    std::string NearestNumber;  // or "bod nepoužit"
};

struct IdentPointInfo {
    std::vector<InfoPointBlock> Points;  // point n is Points[n − 1]
    std::string MaxNearestDistanceKm, MeanNearestDistanceKm;
    long double FrameAreaKm2 = 0.0L;
};

// The window's captions with their values for point n (1-based), in display order.
using InfoLines = std::vector<std::pair<std::string, std::string>>;
InfoLines IdentPointInfoLines(const IdentPointInfo& info, int n);

} // namespace zx
