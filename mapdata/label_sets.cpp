/*
 * Holds the four global label sets and the steps that change them. BeginLabel prepares the next
 * slot and makes it the count. The entry dialog then either gives the slot back with
 * ReturnLabelSlot or completes it with CompleteLabel, which writes into the slot the count names.
 * The list dialog edits a LabelSetCopy and hands it back through StoreUserLabelSet.
 */
#include "mapdata/label_sets.h"

#include <algorithm>

namespace zx {

// The single global instance; its constructor empties every slot of all four sets.
LabelSets labelSets;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

} // namespace

LabelSets::LabelSets()
{
    for (LabelSet& set : Sets)
        ClearLabelSet(set);
}

void EmptyLabelSlot(TextParam2& labels, int i)
{
    const auto k = static_cast<std::size_t>(i);
    labels.Text[k].clear();
    labels.Background[k] = kWhite;
    labels.Transparent[k] = false;
    labels.Anchored[k] = false;
}

void ClearLabelSet(LabelSet& set)
{
    set.LabelsOn = false;
    set.LabelsDrawn = false;
    set.LabelCount = 0;
    set.Labels.Count = 0;
    for (int i = 1; i <= kLabelCapacity; ++i)
        EmptyLabelSlot(set.Labels, i);
}

bool BeginLabel(LabelSet& set, int pixelX, int pixelY)
{
    // With 50 labels already placed, nothing is touched and the caller gets false.
    if (set.LabelCount >= kLabelCapacity)
        return false;
    // A negative count is treated as 0, so the new label goes into slot 1.
    const int n = std::max(set.LabelCount, 0) + 1;
    set.LabelCount = n;
    const auto k = static_cast<std::size_t>(n);
    set.Labels.PixelX[k] = pixelX;
    set.Labels.PixelY[k] = pixelY;
    EmptyLabelSlot(set.Labels, n);
    // Clears a stale result of an earlier entry dialog before the new one runs.
    set.LabelAccepted = false;
    return true;
}

void ReturnLabelSlot(LabelSet& set)
{
    set.LabelAccepted = false;
    // The count never drops below 0.
    if (set.LabelCount > 0)
        --set.LabelCount;
}

void CompleteLabel(LabelSet& set, long double anchorX, long double anchorY)
{
    // Indexes by LabelCount, so this must follow a successful BeginLabel that has not been
    // returned.
    const auto k = static_cast<std::size_t>(set.LabelCount);
    set.Labels.AnchorX[k] = anchorX;
    set.Labels.AnchorY[k] = anchorY;
    set.Labels.Visible[k] = true;
    set.LabelsOn = true;
}

TextParam2 LabelSetCopy(const LabelSet& set)
{
    TextParam2 copy = set.Labels;
    // Labels.Count may lag behind LabelCount, so the copy takes the authoritative count.
    copy.Count = set.LabelCount;
    return copy;
}

void StoreUserLabelSet(LabelSet& set, const TextParam2& edited, int count)
{
    set.Labels = edited;
    set.Labels.Count = count;
    set.LabelCount = count;
    set.LabelsOn = true;
    set.LabelsDrawn = true;
}

// Cuts by bytes: a 75-byte text keeps its first 60, and a shorter one is kept whole.
std::string CutLabelText(const std::string& text) { return text.substr(0, std::min(text.size(), kLabelTextMax)); }

} // namespace zx
