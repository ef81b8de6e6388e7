#pragma once

// The user's text labels: one set of up to 50 per picture (the user map,
// the two views of the transformation map, the 3D view).

#include "core/one_based_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kLabelCapacity = 50;

struct FontStruct {
    std::uint8_t Charset = 1;
    std::uint32_t Colour = 0;
    std::int32_t Height = -11;
    std::string Name = "Arial";
    std::uint8_t Pitch = 0;
    std::int32_t PixelsPerInch = 96;
    std::int32_t Size = 8;
    std::uint8_t Style = 0;  // bits: bold, italic, underline, strike-out
};

struct TextParam2 {
    std::int32_t Count = 0;
    OneBasedArray<std::int32_t, kLabelCapacity> PixelX{};
    OneBasedArray<std::int32_t, kLabelCapacity> PixelY{};
    OneBasedArray<long double, kLabelCapacity> AnchorX{};
    OneBasedArray<long double, kLabelCapacity> AnchorY{};
    OneBasedArray<bool, kLabelCapacity> Anchored{};
    OneBasedArray<bool, kLabelCapacity> Visible{};
    OneBasedArray<std::string, kLabelCapacity> Text{};  // at most 60 characters
    OneBasedArray<FontStruct, kLabelCapacity> Font{};
    OneBasedArray<std::uint32_t, kLabelCapacity> Background{};
    OneBasedArray<bool, kLabelCapacity> Transparent{};
};

// One set with the flags beside it.
struct LabelSet {
    TextParam2 Labels{};
    std::int32_t LabelCount = 0;  // the authority over Labels.Count
    bool LabelsOn = false;        // the redraw draws the set
    bool LabelsDrawn = false;     // written by the drawing
    bool LabelAccepted = false;   // result of the entry dialog
    bool LabelsChanged = false;
};

// 0 the user map, 1 IdentView, 2 ComputedView, 3 the 3D view.
struct LabelSets {
    std::array<LabelSet, 4> Sets{};
    LabelSet& UserMapLabels() { return Sets[0]; }
    LabelSet& MapViewLabels(int mode) { return Sets.at(static_cast<std::size_t>(mode)); }
    LabelSet& View3DLabels() { return Sets[3]; }
};

extern LabelSets labelSets;

} // namespace zx
