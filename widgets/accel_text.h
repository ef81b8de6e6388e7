#pragma once

// Captions with accelerator marks: "&" before the letter that a key press
// with Alt (or a dialog character) selects, "&&" for a literal ampersand.

#include <string>
#include <string_view>

namespace zx {

// The caption as it is shown: a single "&" dropped, "&&" reduced to "&".
// With keepLast the last character stays even when it is a lone "&" (the
// gradient button measures its captions that way).
std::u16string StripAccelerators(std::u16string_view caption, bool keepLast = false);

} // namespace zx
