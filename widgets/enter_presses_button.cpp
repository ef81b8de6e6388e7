/*
 * Makes Enter press a focused push button or tool button. One event filter is installed on the
 * application object and inspects key presses bound for any object. Installation is marked by the
 * filter's object name, so a repeated call finds it and returns.
 */
#include "widgets/enter_presses_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace zx {
namespace {

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked out, so keypad Enter counts. Any other modifier, or an
        // auto-repeated key, lets the press through untouched.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
            return false;
        // Only the focused button itself, not a parent the key travels on to.
        if (!button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        // Consuming the key keeps the button from also passing it on to its dialog.
        return true;
    }
};

} // namespace

void InstallEnterPressesButtons()
{
    static const QString name = QStringLiteral("zx_enter_presses_button");
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object nothing is installed. An existing direct child of that name
    // means the filter is already in place.
    if (!application || application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new EnterPressesButton(application);
    filter->setObjectName(name);
    application->installEventFilter(filter);
}

} // namespace zx
