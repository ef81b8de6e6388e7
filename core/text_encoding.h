#pragma once

// The encoding of a text file a user hands over.  Today's editors,
// spreadsheets and GIS tools write UTF-8; older tools and the program itself
// write Windows-1250.  A Windows-1250 text with Czech letters is practically
// never valid UTF-8 (a lone accented letter is an invalid sequence), so the
// bytes themselves tell the two apart.

#include <string>
#include <string_view>

namespace zx {

// UTF-8 when the bytes start with a byte-order mark, or are valid UTF-8
// (no overlong form, no surrogate, nothing beyond U+10FFFF, no sequence cut
// short) holding at least one multi-byte sequence.  Plain ASCII is not: it
// reads the same either way.
bool IsUtf8Text(std::string_view bytes);

// The text in the program's Windows-1250: a UTF-8 text (as above) converted
// without its byte-order mark, any other text as it is.  A character
// Windows-1250 lacks becomes its nearest ASCII sign ("²" gives "2"), else "?".
std::string TextInputToCp1250(std::string_view bytes);

} // namespace zx
