#pragma once

// Texts the two parameter windows share: the four directions of their combo
// boxes and the rotation unit of their labels.

#include <QString>
#include <QStringList>

class QLabel;

namespace zx {

QStringList DirectionItems();

// The check box that switches the rotations to arc seconds.
QString RotationUnitCaption();

// "ex [rad]" … or, in arc seconds, "ex [″]" ….
void SetRotationLabels(QLabel* const (&labels)[3], bool arcSeconds);

} // namespace zx
