#pragma once

// The code page of an XML point file (GPX, Geocaching LOC) and its texts in
// the program's Windows-1250.  Tools declare the page in many spellings:
// gpsbabel and most GPS software write encoding="UTF-8" or "windows-1250",
// Python's ElementTree encoding='cp1250' in single quotes, older Czech tools
// "ISO-8859-2".

#include "batch/dbf_code_page.h"

#include <string>
#include <string_view>

namespace zx {

// UTF-8 after a byte-order mark, whatever the declaration says.  Otherwise
// the page that the encoding of an XML declaration in the first two lines
// names, read as XML reads it: either quote, any case, blanks around "=".
// UTF-8, as XML has it, without a declaration or for a page the program
// does not read.
DbfCodePage XmlTextCodePage(std::string_view text);

// A text of such a file in Windows-1250, its entities and character
// references resolved.
std::string XmlTextToCp1250(std::string_view raw, DbfCodePage page);

} // namespace zx
