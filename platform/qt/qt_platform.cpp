/*
 * Puts Qt behind the platform services: message boxes, the event pump, opening web pages and
 * files, the clipboard and timers. Texts cross between the program's Windows-1250 and QString at
 * each of these boundaries. QtPlatform::Install points the global services table at its own
 * members, so the object must live as long as the table is used; its destructor empties the table
 * only while the table is still its own.
 */
#include "platform/qt/qt_platform.h"

#include "platform/text_qt.h"
#include "platform/window_widths.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <vector>

namespace zx::platform {

int QtMessageBox::Show(const MessageBoxRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(Cp1250ToQString(request.title));
    box.setText(Cp1250ToQString(request.text));
    switch (request.icon) {
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Info: box.setIcon(QMessageBox::Information); break;
    }
    // Qt wraps a message at half the screen or less; it may take more, so that
    // a sentence does not run over many short lines.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(MessageTextWidth(label->fontMetrics(), box.text(), ScreenWidthOf(&box), 120));
    std::vector<QPushButton*> buttons;
    for (const std::string& caption : request.buttons)
        buttons.push_back(box.addButton(Cp1250ToQString(caption), QMessageBox::ActionRole));
    const auto count = static_cast<int>(buttons.size());
    // An index outside the buttons is ignored and Qt's own choice stays.
    if (request.defaultButton >= 0 && request.defaultButton < count)
        box.setDefaultButton(buttons[static_cast<std::size_t>(request.defaultButton)]);
    if (request.cancelButton >= 0 && request.cancelButton < count)
        box.setEscapeButton(buttons[static_cast<std::size_t>(request.cancelButton)]);
    // exec's result is not used; the answer is found by comparing the clicked button with the ones
    // added, in request order.
    box.exec();
    for (int i = 0; i < count; ++i)
        if (box.clickedButton() == buttons[static_cast<std::size_t>(i)])
            return i;
    // Reached when the clicked button matches none of them.
    return -1;
}

void QtEventPump::ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

QUrl WebPageUrl(const std::string& url)
{
    // Parsed strictly; a URL that fails to parse, has no host, or has a scheme other than http or
    // https comes back as an invalid QUrl, so Open opens nothing else.
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return parsed;
}

bool QtUrlOpener::Open(const std::string& url)
{
    const QUrl page = WebPageUrl(url);
    return page.isValid() && QDesktopServices::openUrl(page);
}

bool QtUrlOpener::OpenFile(const std::string& path)
{
    const QString text = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    // Only an existing regular file is opened; an empty path or a folder gives false.
    if (text.isEmpty() || !QFileInfo(text).isFile())
        return false;
    // Made absolute, so a relative path is resolved against the current folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()));
}

std::string QtClipboard::Text()
{
    return QStringToCp1250(QGuiApplication::clipboard()->text());
}

void QtClipboard::SetText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(Cp1250ToQString(text));
}

namespace {

// The handler must not destroy its own timer.
class QtTimer final : public Timer {
public:
    QtTimer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The handler is copied before the call, so a handler that calls Start with a new
            // handler replaces onTimeout_ without destroying the function that is running.
            const std::function<void()> handler = onTimeout_;
            if (handler)
                handler();
        });
    }
    void Start(int intervalMs, bool singleShot, std::function<void()> onTimeout) override
    {
        onTimeout_ = std::move(onTimeout);
        timer_.setSingleShot(singleShot);
        // A negative interval becomes 0: the timeout comes as soon as the event loop is idle.
        timer_.start(intervalMs > 0 ? intervalMs : 0);
    }
    // The handler stays until the next Start replaces it.
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> onTimeout_;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::CreateTimer()
{
    return std::make_unique<QtTimer>();
}

void QtPlatform::Install()
{
    // Pointers into this object, valid only while it lives.
    services.messageBox = &messageBox_;
    services.eventPump = &eventPump_;
    services.urlOpener = &urlOpener_;
    services.clipboard = &clipboard_;
    services.timers = &timers_;
    services.fileDialog = &fileDialog_;
    services.printDialog = &printDialog_;
    services.colourDialog = &colourDialog_;
    services.fontDialog = &fontDialog_;
    services.cursorConfinement = &cursorConfinement_;
}

QtPlatform::~QtPlatform()
{
    // The message box serves as the sign that the table is still this instance's; if another
    // installer has replaced it, the table is left alone.
    if (services.messageBox == &messageBox_)
        services = Services{};
}

} // namespace zx::platform
