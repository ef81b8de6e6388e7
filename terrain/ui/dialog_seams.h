#pragma once

// The colour and font choices of the terrain windows.  The program fills
// them with the platform's dialogs; a test answers them itself.  Left empty,
// nobody chooses and nothing changes.

#include <QColor>
#include <QFont>

#include <functional>

namespace zx {

struct TerrainDialogs {
    // True with colour set to the choice; colour holds the start value.
    std::function<bool(QColor& colour)> ChooseColour;
    std::function<bool(QFont& font)> ChooseFont;
};

extern TerrainDialogs terrainDialogs;

} // namespace zx
