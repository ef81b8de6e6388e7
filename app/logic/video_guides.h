#pragma once

// The video guides: twenty topics, each with its file name and a short
// description of up to fifteen lines.  Texts are Windows-1250.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kVideoGuideCount = 20;

// The topic texts of the topic list, in its order.
extern const std::array<const char*, kVideoGuideCount> VideoGuideTopics;

// The non-empty description lines of topic 1..20, in order; none outside.
std::vector<std::string> VideoGuideLines(int topic);

// The file of topic 1..20: programDir/Pruvodci/nn.avi.
std::filesystem::path VideoGuideFile(const std::filesystem::path& programDir, int topic);

} // namespace zx
