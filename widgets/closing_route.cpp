#include "widgets/closing_route.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace zx {

namespace {

// Sees the program's end coming: QApplication then closes every visible
// window and gives up ending when one of them stays open.  Should the end
// be given up all the same, the routes hold again from the next turn of
// the event loop.
class QuitWatch final : public QObject {
public:
    bool quitting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            quitting = true;
            QTimer::singleShot(0, this, [this] { quitting = false; });
        }
        return false;
    }
};

QuitWatch& Watch()
{
    static QPointer<QuitWatch> watch;
    if (!watch) {
        watch = new QuitWatch;
        watch->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    return *watch;
}

class ClosingRoute final : public QObject {
public:
    ClosingRoute(QWidget& window, QAbstractButton& button, std::function<void()> closingPath, EscapeKey escape)
        : QObject(&window), window_(window), button_(&button), closingPath_(std::move(closingPath)), escape_(escape)
    {
        Watch();
        connect(&button, &QAbstractButton::clicked, this, [this] { RunPath(); });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The path's own close passes, and so do the program's end and a
        // window nobody sees.
        if (watched != &window_ || onPath_ || Watch().quitting || !window_.isVisible())
            return false;
        if (event->type() == QEvent::Close) {
            // Pressed once this close is over: a close from within a close
            // would be lost.
            event->ignore();
            QTimer::singleShot(0, this, [this] { PressButton(); });
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            if (escape_ == EscapeKey::TakesClosingPath)
                PressButton();
            return true;
        }
        return false;
    }

private:
    void PressButton()
    {
        if (window_.isVisible() && button_ && button_->isEnabled() && button_->isVisibleTo(&window_))
            button_->click();
    }

    void RunPath()
    {
        const QPointer<ClosingRoute> alive(this);
        onPath_ = true;
        closingPath_();
        if (alive)
            onPath_ = false;
    }

    QWidget& window_;
    QPointer<QAbstractButton> button_;
    std::function<void()> closingPath_;
    EscapeKey escape_;
    bool onPath_ = false;
};

} // namespace

void RouteClosingThrough(QWidget& window, QAbstractButton& button, std::function<void()> closingPath,
                         EscapeKey escape)
{
    new ClosingRoute(window, button, std::move(closingPath), escape);
}

} // namespace zx
