/*
 * Converts between Windows-1250 bytes and QString through kCp1250ToUnicode: each byte becomes one
 * UTF-16 unit, and each character becomes one byte.
 */
#include "platform/text_qt.h"

#include "core/cp1250_table.h"

namespace zx {

QString Cp1250ToQString(std::string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        out += QChar(static_cast<char16_t>(kCp1250ToUnicode[static_cast<unsigned char>(c)]));
    return out;
}

std::string QStringToCp1250(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A character beyond the basic plane is one character, one "?".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        char byte = '?';
        // Units below 0x80 are copied as the same byte without a table lookup.
        if (unit < 0x80) {
            byte = static_cast<char>(unit);
        } else {
            // A linear scan of the table's upper half: the first byte whose entry equals the unit
            // wins, and with no match the byte stays '?'.
            for (int b = 0x80; b < 0x100; ++b) {
                if (kCp1250ToUnicode[b] == unit) {
                    byte = static_cast<char>(b);
                    break;
                }
            }
        }
        out += byte;
    }
    return out;
}

} // namespace zx
