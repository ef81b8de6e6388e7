#include "app/dialog_groups.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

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

void Exclusive(QObject* owner, std::initializer_list<QRadioButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* b : buttons)
        group->addButton(b);
}

} // namespace zx
