#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace zx {
namespace {

// Tab stops on the checked button, or on the first while none is checked;
// the arrow keys reach the others (they take any button of the group).
void TabStopOnChoice(const QButtonGroup& group)
{
    const QList<QAbstractButton*> buttons = group.buttons();
    QAbstractButton* stop = group.checkedButton();
    if (!stop && !buttons.isEmpty())
        stop = buttons.front();
    for (QAbstractButton* b : buttons) {
        const int policy = b == stop ? (b->focusPolicy() | Qt::TabFocus) : (b->focusPolicy() & ~Qt::TabFocus);
        b->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
}

} // namespace

QButtonGroup* RadioGroup(QObject* owner, const QList<QRadioButton*>& buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QRadioButton* b : buttons)
        group->addButton(b);
    TabStopOnChoice(*group);
    // A choice set from code moves the Tab stop too.
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group](QAbstractButton*, bool checked) {
        if (checked)
            TabStopOnChoice(*group);
    });
    return group;
}

} // namespace zx
