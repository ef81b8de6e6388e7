/*
 * Converts a label's FontStruct to the font dialog's choice and back. The style byte becomes four
 * flags and is rebuilt from them, and a changed point size recomputes the stored pixel height.
 */
#include "mapdata/label_font.h"

#include <cmath>

namespace zx {

namespace {

// Bit values of FontStruct::Style, shared by both directions so a round trip keeps the style.
constexpr std::uint8_t kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;

} // namespace

platform::FontChoice ToFontChoice(const FontStruct& font)
{
    platform::FontChoice c;
    c.family = font.Name;
    c.pointSize = font.Size;
    c.bold = font.Style & kBold;
    c.italic = font.Style & kItalic;
    c.underline = font.Style & kUnderline;
    c.strikeOut = font.Style & kStrikeOut;
    c.colour = font.Colour;
    c.charset = font.Charset;
    return c;
}

void TakeFontChoice(const platform::FontChoice& choice, FontStruct& font)
{
    // Only a positive size that differs from the current one touches Height. For example, 10
    // points at 96 pixels per inch gives 10 × 96 / 72 = 13.33, rounded to 13 and stored as −13. A
    // missing pixels-per-inch value falls back to 96.
    if (choice.pointSize > 0 && choice.pointSize != font.Size) {
        font.Size = choice.pointSize;
        // The character height in pixels, negative as the desktop stores it.
        const int ppi = font.PixelsPerInch > 0 ? font.PixelsPerInch : 96;
        font.Height = -static_cast<std::int32_t>(std::lround(font.Size * ppi / 72.0));
    }
    // The family name is cut to 60 bytes, the same limit as a label text.
    font.Name = CutLabelText(choice.family);
    font.Style = static_cast<std::uint8_t>((choice.bold ? kBold : 0) | (choice.italic ? kItalic : 0) |
                                           (choice.underline ? kUnderline : 0) | (choice.strikeOut ? kStrikeOut : 0));
    font.Colour = choice.colour;
    font.Charset = static_cast<std::uint8_t>(choice.charset);
}

} // namespace zx
