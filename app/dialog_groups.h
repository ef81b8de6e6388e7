#pragma once

// Titled frames of the program's dialogs.

#include <QGroupBox>

class QLayout;

namespace zx {

QGroupBox* Group(const QString& title, QLayout* layout);

// A frame around one control that fills it.
QGroupBox* Group(const QString& title, QWidget* content);

} // namespace zx
