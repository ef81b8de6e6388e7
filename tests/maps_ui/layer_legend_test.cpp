// The lines of the data layers' legend: the legend text where one is given,
// else the name of the layer's file, Czech letters and all.
#include "mapdata/data_layers.h"
#include "maps/ui/map_drawing.h"
#include "platform/text_qt.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(LayerLegend, EntryNamesTheLegendTextOrTheFile)
{
    const struct {
        const char8_t* file;  // native UTF-8, as the file dialogs give it
        const char16_t* legend;
        const char16_t* shown;
    } cases[] = {
        {u8"/data/body.gpx", u"", u"BODY.GPX"},
        {u8"/home/geodet/Šumava/kešky na trase.gpx", u"", u"KEŠKY NA TRASE.GPX"},
        {u8"/home/geodet/Žďár nad Sázavou.loc", u"", u"ŽĎÁR NAD SÁZAVOU.LOC"},
        {u8"/home/geodet/Šumava/kešky.gpx", u"Studánky Šumavy", u"Studánky Šumavy"},
    };
    for (const auto& c : cases) {
        const std::string file(reinterpret_cast<const char*>(c.file));
        SCOPED_TRACE(file);
        for (int layer : {0, 1}) {
            DataLayers layers;
            layers.BasicLayerHasPoints = true;
            layers.UserLayerCount = 1;
            layers.UserLayerVisible[1] = true;
            layers.UserLayerFiles[0] = layers.UserLayerFiles[1] = "/data/jiny.gpx";
            const auto k = static_cast<std::size_t>(layer);
            layers.UserLayerFiles[k] = file;
            layers.UserLayerLegends[k] = QStringToCp1250(QString::fromUtf16(c.legend));
            const std::vector<LegendEntry> entries = DataLayerLegendEntries(8, layers, false);
            ASSERT_EQ(entries.size(), 2u);
            EXPECT_EQ(entries[k].text, QString::fromUtf16(c.shown)) << "layer " << layer;
        }
    }
}

} // namespace
} // namespace zx
