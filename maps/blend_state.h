#pragma once

// The state of the colour adjustment of the base maps, of the historical
// blend of the user map with its lens, and of the map comparison.  One
// instance, blendState; tests reset it by assigning BlendState{}.  The mouse
// tools and keys of the user map write the lens and switch fields; the redraw
// and the dialogs read them.

#include "maps/view_model.h"

#include <string>
#include <vector>

namespace zx {

// What the colour adjustment does with a base map.
enum ColourAdjustModes {
    kAdjustNone = 0,
    kAdjustColour = 1,            // brightness and contrast
    kAdjustGrey = 2,
    kAdjustGreyContrast = 3,      // grey, then brightness and contrast
    kAdjustRelief = 4,
};

// Where the historical picture of the user map stands.
enum HistPictureStates { kNoHistPicture = 0, kBaseMapIsHistorical = 1, kHistPictureLoaded = 2 };

struct BlendState {
    // Colour adjustment (TForm54), one mode for all three views.
    int ColourAdjustMode = kAdjustNone;
    bool NegativeRelief = false;
    int ColourAdjustTarget = 0;        // 0 user map, 1 IdentView, 2 ComputedView
    bool ColourAdjustUnchanged = true;
    int Brightness = 0;                // -100..100
    int Contrast = 0;                  // -100..100
    int AdjustRadioChoice = 1;         // 0 "bez úprav", 1 "režim barva", 2 "režim stupně šedi", 3 "reliéf"

    // Blend adjustment and style of the local blend (TForm55).
    bool BlendAdjustOn = false;
    bool BlendSettingsUnchanged = true;
    int BlendBrightness = 0;
    int BlendContrast = 0;
    int LocalBlendTransparency = 50;   // 0..100
    bool LocalBlendConstant = false;   // false: transparency falls linearly towards the rim

    // The historical picture and the whole-picture blend of the user map.
    bool BlendWithSurvey = false;      // source: true II. military survey, false the 1950s orthophoto
    int HistPictureState = kNoHistPicture;
    bool HistPictureReady = false;
    bool HistBlendOn = false;
    int BlendLevel = 5;                // TForm29.TrackBar1, 0..10
    bool BlendRedo = false;
    bool ColourAdjustReblend = false;
    bool BlendSourceSwitched = false;

    // The lens: a circle (Alt + left drag) or a polygon (the polygon input).
    int LensRadius = 0;                // pixels; 0 = no circle
    PixelPoint LensCentrePixel{};      // left by the mouse tools while LensPlaced is not set
    long double LensCentreX = 0.0L;    // S-JTSK, kept from the last drawing
    long double LensCentreY = 0.0L;
    int LensZoom = 0;
    bool LensPlaced = false;
    int LensPolygonCount = 0;
    std::vector<long double> LensPolygonX;  // S-JTSK X of the vertices
    std::vector<long double> LensPolygonY;
    // Pixel vertices and their box, left by the polygon input while LensPlaced is not set.
    std::vector<PixelPoint> LensPolygonPixels;
    bool LensBlendOn = false;          // a lens was finished and the local blend applies
    bool LensBlendShown = true;        // toggled by a key

    // The map comparison (TForm59).
    bool ComparisonOpen = false;
    bool ComparisonMapsLoaded = false;
    std::string ComparisonFrame;
    bool operator==(const BlendState&) const = default;
};

extern BlendState blendState;

} // namespace zx
