#pragma once

// The height every compute button reads: a height that cannot be read, or
// one outside 100..2000 m (both bounds used as typed), becomes DefaultHeight,
// and its text is written back into the field so the user sees what was used.

#include <string>

namespace zx {

struct HeightRuleResult {
    long double Height = 0.0L;
    std::string FieldText;  // what the field holds afterwards
    bool Replaced = false;
};

// Strict: plain decimal with "." (the S-42 page and the map-position panel);
// otherwise ParseNumberText, which drops stray characters and takes a comma.
HeightRuleResult ApplyHeightRule(const std::string& text, bool strict);

// A number in the shortest general form of the user interface: up to 15
// significant digits, "." as separator, no trailing zeros ("450", "49.5").
std::string FormatGeneral(long double value);

// A typed coordinate through ParseNumberText; false when it cannot be read.
bool ReadCoordinate(const std::string& text, long double& value);

} // namespace zx
