/*
 * Drives a panel that can shrink to its header strip and grow back. The panel collapses and
 * expands either from its header button or, in auto-close mode, from the pointer: entering expands
 * at once, and leaving starts a timer that collapses it. In auto-close mode the button becomes a
 * check that holds the panel open. Each change of height steps through the list of heights from
 * panel_logic, and the same paint pass keeps the header sized to the panel's width.
 */
#include "widgets/collapse_panel.h"

#include "widgets/gdi_line.h"
#include "widgets/panel_logic.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace zx {

TCollapsePanel::TCollapsePanel(QWidget* parent) : QFrame(parent)
{
    // The starting height becomes fullHeight_ at the end of the constructor, so a panel collapsed
    // before any resize expands back to 41.
    resize(185, 41);
    header_ = new QWidget(this);
    header_->setAutoFillBackground(true);
    header_->setGeometry(0, 0, width(), HeaderHeight);
    headerLabel_ = new QLabel(header_);
    headerLabel_->setGeometry(18, 0, width() - 18, HeaderHeight);
    button_ = new QToolButton(header_);
    button_->setGeometry(0, 0, 15, 15);
    button_->setAutoRaise(true);
    QFont buttonFont(QStringLiteral("Courier"), 10);
    buttonFont.setBold(true);
    button_->setFont(buttonFont);
    button_->setText(QStringLiteral("-"));
    connect(button_, &QToolButton::clicked, this, [this] { ButtonClicked(); });
    timer_ = new QTimer(this);
    timer_->setInterval(1500);
    // The timer repeats, so the timeout handler stops it after the first collapse.
    timer_->setSingleShot(false);
    connect(timer_, &QTimer::timeout, this, [this] {
        Collapse();
        timer_->stop();
    });
    QPalette palette = header_->palette();
    palette.setColor(QPalette::Window, HeaderColor(100));
    header_->setPalette(palette);
    fullHeight_ = height();
}

QColor TCollapsePanel::HeaderColor(int reduction) const
{
    // Each channel is darkened by `reduction` and clamped at 0. For example, (240, 240, 240)
    // becomes (140, 140, 140) with 100, or (220, 220, 220) with 20.
    const Rgb c = SplitColor(color_);
    return QColor(std::max(c.r - reduction, 0), std::max(c.g - reduction, 0), std::max(c.b - reduction, 0));
}

QString TCollapsePanel::HeaderCaption() const { return headerLabel_->text(); }
void TCollapsePanel::SetHeaderCaption(const QString& value) { headerLabel_->setText(value); }
int TCollapsePanel::AutoCloseTime() const { return timer_->interval(); }
void TCollapsePanel::SetAutoCloseTime(int milliseconds) { timer_->setInterval(milliseconds); }

void TCollapsePanel::SetColor(TColor value)
{
    color_ = value;
    update();
}

void TCollapsePanel::SetAutoClose(bool value)
{
    autoClose_ = value;
    button_->setCheckable(value);
    if (!value) {
        button_->setChecked(false);
        // Turning auto-close off also drops the hold, so a later switch back on starts unheld.
        heldOpen_ = false;
    }
}

void TCollapsePanel::SetCollapsed(bool value)
{
    if (value == collapsed_)
        return;
    value ? Collapse() : Expand();
}

void TCollapsePanel::Collapse()
{
    if (collapsed_)
        return;
    // The current height is stored so that Expand returns to it, including any size the panel was
    // given while expanded.
    fullHeight_ = height();
    lastAnimation_ = CollapseHeights(fullHeight_, HeaderHeight);
    Animate();
    button_->setText(QStringLiteral("+"));
    // The flag changes only after the animation, so the panel is resized and repainted while it
    // still reports its previous state.
    collapsed_ = true;
    update();
}

void TCollapsePanel::Expand()
{
    if (!collapsed_)
        return;
    lastAnimation_ = ExpandHeights(fullHeight_, HeaderHeight);
    Animate();
    button_->setText(QStringLiteral("-"));
    collapsed_ = false;
    update();
}

void TCollapsePanel::Animate()
{
    // Each height is applied in turn. The repaint is synchronous, so every step is drawn before
    // the next resize.
    for (int h : lastAnimation_) {
        resize(width(), h);
        if (isVisible())
            repaint();
    }
}

void TCollapsePanel::ButtonClicked()
{
    if (autoClose_) {
        // In auto-close mode a click only toggles the hold. Collapsing and expanding are left to
        // the pointer and the timer.
        heldOpen_ = button_->isChecked();
        return;
    }
    collapsed_ ? Expand() : Collapse();
}

void TCollapsePanel::paintEvent(QPaintEvent*)
{
    // The header and label are re-laid to the current width on every paint, because resizes have
    // no handler of their own.
    header_->setGeometry(0, 0, width(), HeaderHeight);
    headerLabel_->setGeometry(18, 0, width() - 18, HeaderHeight);
    QPalette palette = header_->palette();
    palette.setColor(QPalette::Window, HeaderColor(20));
    header_->setPalette(palette);
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
}

void TCollapsePanel::enterEvent(QEnterEvent*)
{
    if (!autoClose_)
        return;
    // A collapse that is pending from an earlier leave is cancelled when the pointer returns.
    timer_->stop();
    if (collapsed_)
        Expand();
}

void TCollapsePanel::leaveEvent(QEvent*)
{
    // The timer starts only when there is something to collapse and the button does not hold the
    // panel open. With the default interval, the panel collapses 1500 ms after the pointer leaves.
    if (autoClose_ && !collapsed_ && !heldOpen_)
        timer_->start();
}

} // namespace zx
