#pragma once

// Short texts written many times in one font (the names of thousands of
// points): each character's glyph and advance are looked up once, so a name
// costs neither shaping nor a copy of the font.  Texts are Windows-1250.

#include <QFont>
#include <QRawFont>

#include <array>
#include <string_view>

class QPainter;

namespace zx {

class GlyphText {
public:
    explicit GlyphText(const QFont& font);

    int Width(std::string_view text);
    // From the top to the baseline, and the whole line: room for the tallest
    // and the deepest character, marks included, whatever the text holds.
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }
    // The text with its top-left corner at (x, top), in the painter's pen
    // colour; none of it stands above top or below top + Height().
    void Draw(QPainter& painter, int x, int top, std::string_view text);

private:
    void Prepare(unsigned char c);

    QRawFont raw_;
    int ascent_ = 0;
    int height_ = 0;
    std::array<quint32, 256> glyphs_{};
    std::array<qreal, 256> advances_{};
    std::array<bool, 256> known_{};
};

} // namespace zx
