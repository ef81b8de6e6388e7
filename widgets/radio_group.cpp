#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>

namespace zx {
namespace {

bool TakesFocus(const QAbstractButton* b) { return b->isEnabled() && b->isVisibleTo(b->window()); }

// Tab stops on the checked button; when that one cannot take the focus (grey
// or hidden), or none is checked, on the first that can, so that the group
// never drops out of the Tab order while a choice is open to the user.  The
// arrow keys reach the others (they take any button of the group).
void TabStopOnChoice(const QButtonGroup& group)
{
    const QList<QAbstractButton*> buttons = group.buttons();
    QAbstractButton* stop = group.checkedButton();
    if (!stop || !TakesFocus(stop)) {
        const auto usable = std::find_if(buttons.begin(), buttons.end(), TakesFocus);
        if (usable != buttons.end())
            stop = *usable;
        else if (!stop && !buttons.isEmpty())
            stop = buttons.front();
    }
    for (QAbstractButton* b : buttons) {
        const int policy = b == stop ? (b->focusPolicy() | Qt::TabFocus) : (b->focusPolicy() & ~Qt::TabFocus);
        b->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
}

// Moves the group's Tab stop whenever one of its buttons turns grey or
// usable, or shows or hides, itself or with a panel or page around it.
class TabStopKeeper : public QObject {
public:
    explicit TabStopKeeper(QButtonGroup& group) : QObject(&group), group_(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            TabStopOnChoice(group_);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QButtonGroup& group_;
};

} // namespace

QButtonGroup* RadioGroup(QObject* owner, const QList<QRadioButton*>& buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    auto* keeper = new TabStopKeeper(*group);
    for (QRadioButton* b : buttons) {
        group->addButton(b);
        b->installEventFilter(keeper);
    }
    TabStopOnChoice(*group);
    // A choice set from code moves the Tab stop too.
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group](QAbstractButton*, bool checked) {
        if (checked)
            TabStopOnChoice(*group);
    });
    return group;
}

} // namespace zx
