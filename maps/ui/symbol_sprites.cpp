/*
 * Caches point symbols as cropped images, so many points in one style cost a single painting. A
 * SymbolSprite paints the symbol once onto a transparent square centred on its middle pixel, crops
 * it to the painted pixels and keeps the crop's offset from that centre. Draw puts the crop back
 * at that offset around any point. SymbolSprites searches its entries for a matching target and
 * style and builds a new sprite on a miss.
 */
#include "maps/ui/symbol_sprites.h"

#include <QPainter>

#include <algorithm>

namespace zx {

SymbolSprite::SymbolSprite(const PointSymbol& symbol, SymbolTarget target)
{
    // Room for the largest reach of any symbol: the flag's ring above it.
    const int reach = 2 * std::max(symbol.halfSize, 0) + 16;
    // A halfSize of 5 gives a reach of 26 and a 53 × 53 canvas whose middle pixel is (26, 26). A
    // negative half size counts as 0.
    const int size = 2 * reach + 1;
    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        DrawIdentPointSymbol(painter, reach, reach, symbol, target);
    }
    // Cropped to what was painted.
    int left = size, top = size, right = -1, bottom = -1;
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // When nothing was painted, sprite_ stays null and Draw then draws nothing.
    if (right < 0)
        return;
    sprite_ = canvas.copy(left, top, right - left + 1, bottom - top + 1);
    // A crop starting at (20, 12) on a reach of 26 gives the origin (−6, −14).
    origin_ = QPoint(left - reach, top - reach);
}

void SymbolSprite::Draw(QPainter& painter, int x, int y) const
{
    if (!sprite_.isNull())
        painter.drawImage(QPoint(x + origin_.x(), y + origin_.y()), sprite_);
}

namespace {

bool SameStyle(const PointSymbol& a, const PointSymbol& b)
{
    return a.shape == b.shape && a.halfSize == b.halfSize && a.penStyle == b.penStyle && a.outline == b.outline &&
           a.fill == b.fill && a.filled == b.filled && a.ring == b.ring;
}

} // namespace

const SymbolSprite& SymbolSprites::Get(const PointSymbol& symbol, SymbolTarget target)
{
    // The search is linear. Two symbols that differ in any field SameStyle compares, or in target,
    // get separate sprites.
    for (const Entry& e : entries_)
        if (e.target == target && SameStyle(e.symbol, symbol))
            return e.sprite;
    entries_.push_back({symbol, target, SymbolSprite(symbol, target)});
    return entries_.back().sprite;
}

} // namespace zx
