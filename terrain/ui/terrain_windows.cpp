#include "terrain/ui/terrain_windows.h"

#include "terrain/terrain_entries.h"
#include "terrain/ui/dialog_seams.h"

#include <QColorDialog>
#include <QFontDialog>

namespace zx {

void TerrainWindows::Install()
{
    terrainEntries.ShowElevationAnalysis = [this](long double x, long double y) { form40.ShowForPoint(x, y); };
    terrainEntries.ShowPointProfile = [this](long double x1, long double y1, long double x2, long double y2) {
        return form49.ShowPointProfile(x1, y1, x2, y2);
    };
    terrainEntries.ShowRouteProfile = [this](const RouteRecord& route) { return form49.ShowRouteProfile(route); };
    terrainEntries.ShowProfileWindow = [this] { form49.exec(); };
    terrainEntries.ComputeHorizon = [this](int source, long double x, long double y) {
        form60.ComputeHorizon(false, source, x, y);
    };
    terrainDialogs.ChooseColour = [](QColor& colour) {
        const QColor chosen = QColorDialog::getColor(colour);
        if (!chosen.isValid())
            return false;
        colour = chosen;
        return true;
    };
    terrainDialogs.ChooseFont = [](QFont& font) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font);
        if (ok)
            font = chosen;
        return ok;
    };
}

} // namespace zx
