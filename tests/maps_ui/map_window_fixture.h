#pragma once

// Both map windows beside a main window, installed as the program installs
// them, over a base map that counts its fetches.

#include "app/logic/info_coord_state.h"
#include "app/logic/orientation_map.h"
#include "app/map_windows_install.h"
#include "localparams/ident_points.h"
#include "localparams/selection_frame.h"
#include "mapdata/data_layers.h"
#include "mapdata/label_sets.h"
#include "mapdata/point_names.h"
#include "mapdata/user_points.h"
#include "maps/blend_state.h"
#include "maps/hull_cache.h"
#include "maps/map_state.h"
#include "maps/map_tools_state.h"
#include "maps/point_styles.h"
#include "maps/trans_points.h"
#include "maps/wms_settings.h"
#include "maps/ui/map_picture.h"
#include "maps/ui/map_redraw.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"
#include "terrain/terrain_entries.h"
#include "tests/app/form1_fixture.h"

#include <QColor>
#include <QComboBox>
#include <QTest>

namespace zx::test {

class MapWindowTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        ResetMapStates();
        baseMapSource.Fetch = [this](int, const ViewGeometry&, QImage& picture) {
            ++fetches;
            picture.fill(QColor(250, 250, 240));
            for (bool& ok : mapState.LayerLoadOk)
                ok = true;
        };
        form22 = std::make_unique<TForm22>();
        form29 = std::make_unique<TForm29>();
        InstallMapWindows(*form, *form22, *form29);
    }
    void TearDown() override
    {
        form22.reset();
        form29.reset();
        ResetMapStates();
        Form1Test::TearDown();
    }
    static void ResetMapStates()
    {
        ResetStates(mapState, transPoints, pointStyles, pointStyleDialog, dataLayers, labelSets, pointNames,
                    EnteredCentre, computedHull, baseMapSource, terrainEntries, mapTools, selectionFrames,
                    orientationMap, infoCoords, blendState, wmsSettings, identList);
        ResetOnHeap(userPointStore);
    }
    // A state too large for a temporary on the stack.
    template <class State>
    static void ResetOnHeap(State& state)
    {
        const auto fresh = std::make_unique<State>();
        state = *fresh;
    }

    // The Prague point computed, then "Zobrazit bod v mapě".
    void ShowPragueInMap()
    {
        ComputePrague(*form);
        form->SpeedButton13MouseDown(Qt::NoModifier, Qt::LeftButton);
        form->SpeedButton13Click();
    }

    QColor Pixel2(int x, int y) const { return form22->Image2->Picture.pixelColor(x, y); }

    int fetches = 0;
    std::unique_ptr<TForm22> form22;
    std::unique_ptr<TForm29> form29;
};

// A registered user point at S-JTSK X and Y with its name.
inline JTSKUser PointAt(long double x, long double y, const char* name)
{
    JTSKUser u;
    u.X = x;
    u.Y = y;
    u.Name = name;
    return u;
}

} // namespace zx::test
