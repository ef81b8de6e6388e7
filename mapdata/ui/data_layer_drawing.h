#pragma once

// The data layers 1..UserLayerCount drawn over the user map: each visible
// layer's file is read anew and its usable points painted with the layer's
// symbol; GPX tracks joined by a line with direction arrows when asked,
// shapefile lines and polygons as lines.  Nothing is kept between redraws.

#include "mapdata/data_layers.h"
#include "mapdata/view_geo_grid.h"

#include <QImage>

#include <string>
#include <vector>

namespace zx {

// Draws the visible layers; writes each layer's track flag, route length
// and shapes flag.  Returns the file names of layers that could not be read.
std::vector<std::string> DrawDataLayers(QPainter& painter, const LayerView& view, DataLayers& layers);

} // namespace zx
