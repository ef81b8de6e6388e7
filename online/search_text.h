#pragma once

// The texts of the name searches: the typed text made ready, the name
// comparison of the four match modes and the keyword sent to the service.
// Texts are Windows-1250.

#include <string>
#include <string_view>

namespace zx {

enum NameMatchMode : int { kMatchEqual = 0, kMatchBegins = 1, kMatchEnds = 2, kMatchContains = 3 };

// Every run of blanks reduced to one blank.
std::string ReduceBlankRuns(std::string_view text);

// A search text is taken when its trimmed length exceeds 2, or it is one of
// the two-letter towns "Aš" and "Eš" in any case.
bool IsSearchTextLongEnough(std::string_view text);

// The name against the text under the mode, both upper-cased by the
// Windows-1250 rules.
bool NameMatches(std::string_view name, std::string_view text, int mode);

// The word of a several-word text that the geographic-names service is asked
// for: the longest, unless it is an adjective such as "Nová", when the last
// other word longer than 3 letters takes its place; "qqqqq" (nothing to find)
// when the longest word is a single letter.  A text without a blank goes whole.
std::string PickSearchKeyword(std::string_view text);

// The word of a street name that the geographic-names service is asked for
// streets: the first word when it is longer than 4 letters, else the rest
// after it (at most 100 letters); a name of one word goes whole.  Blanks are
// trimmed and their runs reduced first.
std::string PickMainNameWord(std::string_view street);

} // namespace zx
