/*
 * Translates between the program's FontChoice and a QFont, prepares small fonts so Czech marks
 * stay readable, and measures how far the program's texts reach around the baseline. ToFontChoice
 * and ToQFont carry only the family, the size and the four style switches; the colour and the
 * character set are left to the caller. FullLineExtent starts from the font's metrics and widens
 * them by the ink of every character of the repertoire that the font has.
 */
#include "platform/font_qt.h"

#include "platform/text_qt.h"

#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace zx::platform {

FontChoice ToFontChoice(const QFont& font)
{
    FontChoice choice;
    choice.family = QStringToCp1250(font.family());
    // pointSize() is -1 for a font sized in pixels; that is stored as 0, which ToQFont reads as
    // "keep the base size".
    choice.pointSize = font.pointSize() > 0 ? font.pointSize() : 0;
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    // colour and charset keep their defaults (0 and 1) here; the font dialog fills them itself.
    return choice;
}

QFont ToQFont(const FontChoice& font, QFont base)
{
    if (!font.family.empty())
        base.setFamily(Cp1250ToQString(font.family));
    if (font.pointSize > 0)
        base.setPointSize(font.pointSize);
    base.setBold(font.bold);
    base.setItalic(font.italic);
    base.setUnderline(font.underline);
    base.setStrikeOut(font.strikeOut);
    return base;
}

QFont WithLegibleMarks(QFont font)
{
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

LineExtent FullLineExtent(const QFont& font)
{
    const QFontMetrics metrics(font);
    qreal above = metrics.ascent();
    qreal below = metrics.descent();
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid()) {
        std::string repertoire;
        // Every byte from space (0x20) up to 0xFF, read as Windows-1250, so the accented capitals
        // and the low marks are all measured.
        for (int c = 0x20; c <= 0xFF; ++c)
            repertoire.push_back(static_cast<char>(c));
        for (const quint32 glyph : raw.glyphIndexesForString(Cp1250ToQString(repertoire))) {
            if (glyph == 0)  // a character the font lacks
                continue;
            const QRectF ink = raw.boundingRect(glyph);
            // Glyph rectangles grow downwards from the baseline, so ink above the baseline has a
            // negative top; negating it gives the height above.
            above = std::max(above, -ink.top());
            below = std::max(below, ink.bottom());
        }
    }
    // Rounded up so that no fraction of a pixel of ink is lost: 11.2 pixels above becomes 12.
    return {static_cast<int>(std::ceil(above)), static_cast<int>(std::ceil(below))};
}

} // namespace zx::platform
