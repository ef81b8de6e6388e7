#pragma once

// The answer of the online administrative-units query for an S-JTSK point.
// The online subsystem fills the further fields it reads; the republic test
// needs only the status.

namespace zx {

inline constexpr int kAdminUnitsFound = 0;        // a cadastral territory lies at the point
inline constexpr int kAdminUnitsNone = 1;         // the service answered: no territory, outside the republic
inline constexpr int kAdminUnitsUnavailable = -1; // no answer or an unreadable one

struct SpravClen {
    int Status = kAdminUnitsUnavailable;
};

} // namespace zx
