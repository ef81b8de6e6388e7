/*
 * Keeps the mouse pointer inside a screen rectangle through an application-wide event filter that
 * moves the pointer back whenever a mouse move takes it outside. Confine stores the rectangle in
 * the filter and installs it; Free removes it.
 */
#include "platform/qt/qt_platform.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QObject>

#include <algorithm>

namespace zx::platform {

class QtCursorConfinement::Clamp : public QObject {
public:
    ScreenRect rect;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint p = QCursor::pos();
            // The last pixel inside is left + width - 1: left 100 and width 50 keep x within
            // 100..149.
            const QPoint inside(std::clamp(p.x(), rect.left, rect.left + rect.width - 1),
                                std::clamp(p.y(), rect.top, rect.top + rect.height - 1));
            if (inside != p)
                QCursor::setPos(inside);
        }
        // The move is passed on unchanged; the filter only moves the pointer and never swallows
        // the event.
        return QObject::eventFilter(watched, event);
    }
};

QtCursorConfinement::QtCursorConfinement() : clamp_(new Clamp) {}

QtCursorConfinement::~QtCursorConfinement()
{
    delete clamp_;
}

void QtCursorConfinement::Confine(const ScreenRect& rect)
{
    // An empty rectangle changes nothing, so a confinement already in place stays with its old
    // rectangle.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    clamp_->rect = rect;
    QCoreApplication::instance()->installEventFilter(clamp_);
}

void QtCursorConfinement::Free()
{
    // Without an application object there is no filter to remove.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(clamp_);
}

} // namespace zx::platform
