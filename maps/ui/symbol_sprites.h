#pragma once

// Many points in one style: the symbol is painted once into a small picture
// and copied to each point, with the very pixels the painter would give.

#include "localparams/ui/ident_point_symbol.h"

#include <QImage>
#include <QPoint>

#include <deque>

class QPainter;

namespace zx {

class SymbolSprite {
public:
    SymbolSprite(const PointSymbol& symbol, SymbolTarget target);
    // The symbol centred on (x, y).
    void Draw(QPainter& painter, int x, int y) const;

private:
    QImage sprite_;
    QPoint origin_;  // the sprite's top-left corner relative to the centre
};

// Sprites by style, made when first asked for.
class SymbolSprites {
public:
    const SymbolSprite& Get(const PointSymbol& symbol, SymbolTarget target);

private:
    struct Entry {
        PointSymbol symbol;
        SymbolTarget target;
        SymbolSprite sprite;
    };
    std::deque<Entry> entries_;  // references stay valid as sprites are added
};

} // namespace zx
