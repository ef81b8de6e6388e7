/*
 * Each hook watches its own window for activation. While it is the hook in current_, it also
 * filters the whole application and passes each wheel event aimed at a widget to its handler. The
 * constructor makes the window the hook's parent, so Qt destroys the hook with the window, and the
 * destructor takes the application filter out again.
 */
#include "platform/qt/wheel_hook.h"

#include <QApplication>
#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

namespace zx::platform {

WheelHook::WheelHook(QWidget& window, Handler handler) : QObject(&window), window_(window), handler_(std::move(handler))
{
    window_.installEventFilter(this);
}

WheelHook::~WheelHook()
{
    Remove();
}

void WheelHook::Install()
{
    // An installed hook returns early, so repeated activation adds no second application filter; a
    // guard that returns false blocks the install.
    if (Installed() || (guard_ && !guard_()))
        return;
    // Takes the previous owner's application filter out first, so only one hook sees wheel events.
    RemoveAny();
    qApp->installEventFilter(this);
    current_ = this;
}

void WheelHook::Remove()
{
    if (!Installed())
        return;
    qApp->removeEventFilter(this);
    current_ = nullptr;
}

void WheelHook::RemoveAny()
{
    if (current_)
        current_->Remove();
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched == &window_)
            Install();
        break;
    case QEvent::WindowDeactivate:
        if (watched == &window_)
            Remove();
        break;
    case QEvent::Wheel:
        // Qt offers an unhandled wheel event to each parent in turn: one
        // hook call per turn of the wheel, at its first receiver.
        if (Installed() && watched->isWidgetType())
            return handler_(watched, static_cast<QWheelEvent&>(*event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zx::platform
