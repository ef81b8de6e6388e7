/*
 * Builds titled group boxes. One overload takes a finished layout; the other first puts a single
 * widget into a horizontal layout.
 */
#include "app/dialog_groups.h"

#include <QHBoxLayout>

namespace zx {

QGroupBox* Group(const QString& title, QLayout* layout)
{
    auto* group = new QGroupBox(title);
    group->setLayout(layout);
    return group;
}

QGroupBox* Group(const QString& title, QWidget* content)
{
    auto* layout = new QHBoxLayout;
    layout->addWidget(content);
    return Group(title, layout);
}

} // namespace zx
