#pragma once

// The user's labels on a picture: one painter for the map windows and the
// 3D view, so that a label looks the same wherever it is written.

#include "mapdata/label_sets.h"

#include <QPoint>

class QImage;
class QPainter;

namespace zx {

// Label i of the set in its font, centred horizontally with its base line on
// the point, over its background unless it is transparent.
void DrawUserLabel(QPainter& painter, const TextParam2& labels, int i, QPoint at);

// The 3D view's labels (set 3): every visible label at its picture position
// (3D labels have no map position to follow); marks the set as drawn.
void DrawUserLabels3D(QImage& picture, LabelSet& set);

} // namespace zx
