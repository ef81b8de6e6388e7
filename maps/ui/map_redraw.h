#pragma once

// The redraw of the three map views.  The background (base map and what
// lies on it) is rebuilt only on request and kept as a BMP file in TempMap;
// a foreground-only redraw reloads it and draws the points, names, labels
// and markers again.

#include "core/installed_seams.h"
#include "core/raster_image.h"

#include <QImage>
#include <QString>

class QPainter;

#include <functional>
#include <string>

namespace zx {

struct ViewGeometry;

// The pictures are the shown 800 × 600 with the 20-pixel strip below.
QImage NewMapPicture(int width, int height);

// Where the base picture and what lies on it come from: the program installs
// the web services (InstallWebImagery), a test its own.  While no fetch is
// installed the base map is white with every layer reported loaded, and
// while no layers are installed nothing is drawn on it.
struct BaseMapSource {
    std::function<void(int source, const ViewGeometry& view, QImage& picture)> Fetch;
    // The comparative layers, the overlays and the labels over a rebuilt base picture.
    std::function<void(int source, RasterImage& picture)> Layers;
    bool operator==(const BaseMapSource& other) const
    {
        const auto installed = [](const BaseMapSource& e) {
            return InstalledSeams(e.Fetch, e.Layers);
        };
        return installed(*this) == installed(other);
    }
};
extern BaseMapSource baseMapSource;

// Kept files of a view: the fetched base picture and the composed background.
struct BackgroundFiles {
    std::string baseMap;
    std::string composed;
};
BackgroundFiles BackgroundFilesOf(int source);

// What a redraw tells its window.
struct RedrawOutcome {
    bool rebuilt = false;     // the background was built anew
    bool fetched = false;     // the base map was fetched
    bool zoomInEnabled = false;
    bool zoomOutEnabled = false;
    bool updatesFailureIcon = false;
    bool anyLayerFailed = false;
    QString failedLayers;      // names, one a line
    QString hullArea, hullPerimeter;  // ComputedView read-outs
    bool labelsDrawn = false;
};

// The base pictures, overlays and labels of the web map services.
void InstallWebImagery();

// drawLayers, when given, paints the data layers over the background and
// under the registered points.
void RedrawUserMap(QImage& picture, RedrawOutcome& outcome,
                   const std::function<void(QPainter& painter)>& drawLayers = {});
void RedrawIdentView(QImage& picture, RedrawOutcome& outcome);
void RedrawComputedView(QImage& picture, RedrawOutcome& outcome);

} // namespace zx
