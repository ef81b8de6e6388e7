// Why the terrain tools of a map window are off: the grid file that is
// missing, or the view too large for the 3D view and the zoom that enables it.

#include "core/settings.h"
#include "maps/map_state.h"
#include "maps/ui/map_window_base.h"
#include "terrain/srtm_missing.h"
#include "widgets/tool_hint.h"

#include <QToolButton>

namespace zx {

void TMapWindowBase::ShowTerrainToolReasons(bool view3DAllowed)
{
    const std::string noGrid = environment.SrtmPresent ? std::string() : SrtmGridMissingReason(environment.ProgramDir);
    for (int profileOrHorizon : {24, 32})
        SetToolHintReason(*SpeedButton(profileOrHorizon), noGrid);
    std::string no3D = noGrid;
    if (no3D.empty() && !view3DAllowed) {
        const int zoom = Least3DZoom(ActiveView());
        no3D = zoom > 0 ? "Nedostupné: výřez mapy přesahuje území výškových dat.\nPřibližte mapu na zoom " +
                              std::to_string(zoom) + " nebo větší."
                        : std::string("Nedostupné: střed mapy leží mimo území výškových dat\n"
                                      "(48.5° až 51.2° s. š., 12° až 19° v. d.).");
    }
    SetToolHintReason(*SpeedButton(23), no3D);
}

} // namespace zx
