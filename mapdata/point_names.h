#pragma once

// Where the names of points stand, and the display centre entered by the user.

namespace zx {

struct PointNameSettings {
    int PointNamePosition = 8;  // 1..9, a 3 × 3 grid from the top left
    int PointNameOffset = 5;    // pixels
    bool operator==(const PointNameSettings&) const = default;
};

extern PointNameSettings pointNames;

// The offsets the name style dialog offers, in pixels.
inline constexpr int kPointNameOffsets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50};
// The unit after an offset: "obrazový bod", "obrazové body", "obrazových bodů".
const char* PointNameOffsetUnit(int offset);

struct DisplayCentre {
    long double X = 0.0L;  // 0: the entry was cancelled
    long double Y = 0.0L;
    bool operator==(const DisplayCentre&) const = default;
};

extern DisplayCentre EnteredCentre;

} // namespace zx
