/*
 * Measures and writes single-byte texts with one raw font. The glyph index and horizontal advance
 * of each byte value are filled in lazily by Prepare, the first time Width or Draw meets that
 * byte. Both functions walk the text the same way, so the width Width reports is the sum of the
 * advances Draw places the glyphs by.
 */
#include "maps/ui/glyph_text.h"

#include "platform/font_qt.h"
#include "platform/text_qt.h"

#include <QGlyphRun>
#include <QPainter>

#include <cmath>

namespace zx {

GlyphText::GlyphText(const QFont& font) : raw_(QRawFont::fromFont(font))
{
    const platform::LineExtent line = platform::FullLineExtent(font);
    ascent_ = line.above;
    height_ = line.height();
}

void GlyphText::Prepare(unsigned char c)
{
    // A byte is marked known before its lookup, so a byte that maps to no single glyph is not
    // looked up again; it keeps glyph 0 and advance 0.
    if (known_[c])
        return;
    known_[c] = true;
    const QString character = Cp1250ToQString(std::string_view(reinterpret_cast<const char*>(&c), 1));
    const QList<quint32> glyphs = raw_.glyphIndexesForString(character);
    if (glyphs.size() != 1)
        return;
    glyphs_[c] = glyphs[0];
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    advances_[c] = advances.isEmpty() ? 0.0 : advances[0].x();
}

int GlyphText::Width(std::string_view text)
{
    qreal width = 0.0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        Prepare(c);
        width += advances_[c];
    }
    // The sum is rounded once, not per character: three advances of 6.4 give 19.
    return static_cast<int>(std::lround(width));
}

void GlyphText::Draw(QPainter& painter, int x, int top, std::string_view text)
{
    if (text.empty() || !raw_.isValid())
        return;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(text.size()));
    positions.reserve(static_cast<qsizetype>(text.size()));
    qreal pen = 0.0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        Prepare(c);
        glyphs.push_back(glyphs_[c]);
        positions.push_back(QPointF(pen, 0.0));
        pen += advances_[c];
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(x, top + ascent_), run);
}

} // namespace zx
