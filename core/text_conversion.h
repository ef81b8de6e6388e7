#pragma once

// Conversions between the program's Windows-1250 texts and the UTF-8 of web
// services and GPX files, plus the query and answer forms those services use.
// All are pure functions; an empty text gives an empty text.

#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

// The code point (up to U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, std::uint32_t code);

// A code point of 128 or more that Windows-1250 holds becomes its byte; any
// other value is left as it is.
void UnicodeToCp1250Char(int& code);
// A byte of 128 or more becomes its code point; smaller values stay.
void Cp1250ToUnicodeChar(int& code);

// The ASCII sign nearest to a character a code page may lack: typographic
// dashes "-", quotes "'" and "\"", guillemets, ellipsis ".", bullet "*",
// per mille "%", superscript digits, no-break space; 0 when there is none.
char NearestAsciiSign(char32_t code);

// The Windows-1250 byte of a code point; one the code page lacks becomes its
// nearest ASCII sign, else "?" (never another letter that happens to share
// its low byte, never a control character).
char Cp1250CharOf(char32_t code);

// Lenient by design: a lead byte not followed by its continuation bytes, or
// cut short by the end, stays the byte it is (the next byte is read afresh),
// and every byte-order mark disappears.  Code points go through Cp1250CharOf.
std::string Utf8ToCp1250(std::string_view text);
std::string Cp1250ToUtf8(std::string_view text);

// Accented letters of the Central European alphabets to plain lower-case
// letters (upper-case letters too, so "Ž" gives "z").
std::string StripDiacritics(std::string_view text);

// Windows-1250 upper case: ASCII, and the accented letters whose capitals
// the code page holds.  File names in the program's messages are shown so.
std::string UpperCaseCp1250(std::string_view text);

// A query value for a web service: UTF-8 percent escapes of every byte that
// is not an unreserved URL character, so the Czech letters give "%C4%8D" and
// the like, and blanks, "&", "#", "+", "%" cannot break the query apart.
std::string UrlEncodeCzech(std::string_view text);

// A query value whose punctuation the service reads as it stands (the commas
// of a layer list, the slash and colon of a format): only what a URL cannot
// carry (blanks, control characters, double quotes, brackets, letters beyond
// ASCII) and what would split the pair or the query ("&", "=", "#", "+", "%")
// is escaped, as UrlEncodeCzech escapes it.
std::string UrlEscapeUnsafe(std::string_view text);

// The numeric character references of the 30 Czech letters ("&#268;" ...)
// back to the letters; other references stay.
std::string DecodeHtmlEntities(std::string_view text);

} // namespace zx
