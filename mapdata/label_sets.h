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
    bool operator==(const FontStruct&) const = default;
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
    bool operator==(const TextParam2&) const = default;
};

// One set with the flags beside it.
struct LabelSet {
    TextParam2 Labels{};
    std::int32_t LabelCount = 0;  // the authority over Labels.Count
    bool LabelsOn = false;        // the redraw draws the set
    bool LabelsDrawn = false;     // written by the drawing
    bool LabelAccepted = false;   // result of the entry dialog
    bool LabelsChanged = false;
    bool operator==(const LabelSet&) const = default;
};

// 0 the user map, 1 IdentView, 2 ComputedView, 3 the 3D view.
struct LabelSets {
    LabelSets();  // every slot empty
    std::array<LabelSet, 4> Sets{};
    LabelSet& UserMapLabels() { return Sets[0]; }
    LabelSet& MapViewLabels(int mode) { return Sets.at(static_cast<std::size_t>(mode)); }
    LabelSet& View3DLabels() { return Sets[3]; }
    bool operator==(const LabelSets&) const = default;
};

extern LabelSets labelSets;

inline constexpr std::size_t kLabelTextMax = 60;  // characters of a text or font name

// No text, white background, not transparent, not anchored.
void EmptyLabelSlot(TextParam2& labels, int i);
// "Zrušit popisy": count 0, the flags off, every slot emptied.
void ClearLabelSet(LabelSet& set);
// A label placed at a pixel: the next slot emptied and given the position;
// false (nothing changed) when the set holds 50 labels.
bool BeginLabel(LabelSet& set, int pixelX, int pixelY);
// The entry dialog cancelled: the prepared slot is given back.
void ReturnLabelSlot(LabelSet& set);
// The entry dialog confirmed: the label's S-JTSK anchor, visible, the set drawn.
void CompleteLabel(LabelSet& set, long double anchorX, long double anchorY);
// The set's record for editing, its count field set from the count.
TextParam2 LabelSetCopy(const LabelSet& set);
// The label list confirmed: the edited record and count become the set's.
void StoreUserLabelSet(LabelSet& set, const TextParam2& edited, int count);
// A label text as kept: its first 60 characters (Windows-1250, one byte each).
std::string CutLabelText(const std::string& text);

} // namespace zx
