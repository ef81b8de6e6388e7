#include "platform/window_widths.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zx::platform {

namespace {

// The least width in which a word-wrapping label keeps the line on one line:
// the advance is rounded, the layout keeps its fractions (and wraps a line
// that fills it exactly).
int OneLineWidth(const QFontMetrics& metrics, const QString& line)
{
    constexpr int kTall = 100000;
    const int oneLine = metrics.boundingRect(QRect(0, 0, kTall, kTall), Qt::TextWordWrap, line).height();
    int width = metrics.horizontalAdvance(line);
    for (int extra = 0; extra < 8; ++extra, ++width)
        if (metrics.boundingRect(QRect(0, 0, width, kTall), Qt::TextWordWrap, line).height() <= oneLine)
            break;
    return width;
}

} // namespace

int MessageTextWidth(const QFontMetrics& metrics, const QString& text, int screenWidth, int besideText)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, OneLineWidth(metrics, line));
    const int limit = static_cast<int>(screenWidth * kMessageScreenShare) - besideText;
    return std::max(0, std::min(widest, limit));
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
        // A title set while the window is shown (a loaded file's name) counts as well.
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show && !(event->type() == QEvent::WindowTitleChange && window->isVisible()))
            return false;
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
