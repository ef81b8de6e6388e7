#include "platform/window_widths.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zx::platform {

int MessageTextWidth(const QFontMetrics& metrics, const QString& text, int screenWidth, int besideText)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int limit = static_cast<int>(screenWidth * kMessageScreenShare) - besideText;
    // One pixel more than the text: a label wraps a line that fills it exactly.
    return std::max(0, std::min(widest + 1, limit));
}

int ScreenWidthOf(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1366;
}

int TitleBarWidth(const QString& title)
{
    // The icon on the left and three buttons on the right of a title bar.
    constexpr int kTitleBarControls = 120;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarControls;
}

namespace {

class TitleWidthRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog) || window->windowTitle().isEmpty())
            return false;
        const int needed = std::min(TitleBarWidth(window->windowTitle()), ScreenWidthOf(window));
        if (window->width() >= needed)
            return false;
        const bool fixedWidth = window->minimumWidth() == window->maximumWidth();
        if (window->maximumWidth() < needed)
            window->setMaximumWidth(needed);
        if (fixedWidth)
            window->setMinimumWidth(needed);
        window->resize(needed, window->height());
        return false;
    }
};

} // namespace

void InstallTitleWidthRule()
{
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("zx_title_width_rule");
    if (!application || application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* rule = new TitleWidthRule(application);
    rule->setObjectName(name);
    application->installEventFilter(rule);
}

} // namespace zx::platform
