#pragma once

// Where the names of points stand, and the display centre entered by the user.

namespace zx {

struct PointNameSettings {
    int PointNamePosition = 8;  // 1..9, a 3 × 3 grid from the top left
    int PointNameOffset = 5;    // pixels
};

extern PointNameSettings pointNames;

struct DisplayCentre {
    long double X = 0.0L;  // 0: the entry was cancelled
    long double Y = 0.0L;
};

extern DisplayCentre EnteredCentre;

} // namespace zx
