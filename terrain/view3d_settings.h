#pragma once

// The settings of the 3D view window that the rendering reads: the view
// parameters, the picture style, the colours and the wire model.  One
// instance, view3D; tests reset it by assigning View3DView{}.

#include "widgets/tcolor.h"

namespace zx {

struct View3DView {
    // View parameters.
    int Rotation = 45;        // "Natočení", degrees −180..180 as shown
    int Tilt = 45;            // "Náklon", 5..90
    int Size = 100;           // "Velikost %", 50..200
    int ZCoefficient = 100;   // "Z - koeficient", percent 0..500
    double ZFactor = 0.0;     // "Z - faktor", −3..3
    int ShiftX = 0;           // "X posun", pixels
    int ShiftY = 0;           // "Y posun"
    long double View3DFitFactor = 0.0L;  // 0 counts as 1
    bool View3DRefitNeeded = true;
    bool View3DRotating = false;
    bool View3DReprojectNeeded = true;

    // Picture style flags.
    bool WireOnly = false;
    bool MapWire = false;
    bool ReliefWire = false;
    bool ReliefColours = false;
    bool Relief2D = false;
    bool RelativeHeights = false;
    bool ShowHeightScale = false;
    bool GreyScale = false;  // the active height scale is the grey one
    TColor View3DBackgroundColour = clAqua;

    // Wire model and section.
    int WireGridSize = 10;
    TColor WireGridColour = clGray;
    TColor WireFillColour = clWhite;
    bool WireFillOn = false;
    bool ShowHiddenEdges = false;
    bool WireOnSection = false;
    bool DrawSection = true;
    bool TwoFacesVisible = true;
    int SectionMaxTilt = 75;
    bool operator==(const View3DView&) const = default;
};

extern View3DView view3D;

// The rotation as 0..359.
inline int View3DRotation(const View3DView& view) { return view.Rotation < 0 ? view.Rotation + 360 : view.Rotation; }

// Both front faces show when the rotation (0..359) is 15..75 off an axis and
// the tilt is at most maxTilt.
bool TwoFacesShow(int rotation, int tilt, int maxTilt);

// The eye distance of the view: Round((5040 − 18 · size) · fit), a fit of 0 counting as 1.
int EyeDistance3D(int size, long double fitFactor);

} // namespace zx
