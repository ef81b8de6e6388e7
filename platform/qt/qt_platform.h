#pragma once

// The Qt implementations of the platform services.  The program keeps one
// QtPlatform alive while it runs; Install puts its services into
// zx::platform::services and the destructor takes them out again.

#include "platform/clipboard.h"
#include "platform/colour_dialog.h"
#include "platform/cursor_confinement.h"
#include "platform/event_pump.h"
#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "platform/timer.h"
#include "platform/url_opener.h"

#include <QUrl>

namespace zx::platform {

// QMessageBox with the caller's buttons, until the component kit's own box
// takes its place.
class QtMessageBox : public MessageBoxService {
public:
    int Show(const MessageBoxRequest& request) override;
};

class QtEventPump : public EventPump {
public:
    void ProcessPendingEvents() override;
};

// Addresses with a scheme go to the browser, anything else is a local path.
class QtUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    bool OpenFile(const std::string& path) override;
};

// The address the desktop may be asked to open as a web page: an http or
// https address with a host; invalid otherwise.
QUrl WebPageUrl(const std::string& url);

class QtClipboard : public Clipboard {
public:
    std::string Text() override;
    void SetText(const std::string& text) override;
};

class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> CreateTimer() override;
};

class QtFileDialog : public FileDialogService {
public:
    bool Choose(const FileDialogRequest& request, std::filesystem::path& chosen) override;
};

class QtPrintDialog : public PrintDialogService {
public:
    bool Execute(QPrinter& printer) override;
};

class QtColourDialog : public ColourDialogService {
public:
    bool Choose(std::uint32_t& colour) override;
};

class QtFontDialog : public FontDialogService {
public:
    bool Choose(FontChoice& font) override;
};

// Qt cannot clip the pointer: while confined, every pointer movement outside
// the rectangle puts the pointer back on its nearest edge.
class QtCursorConfinement : public CursorConfinement {
public:
    QtCursorConfinement();
    ~QtCursorConfinement() override;
    void Confine(const ScreenRect& rect) override;
    void Free() override;

private:
    class Clamp;
    Clamp* clamp_;
};

class QtPlatform {
public:
    QtPlatform() = default;
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void Install();

private:
    QtMessageBox messageBox_;
    QtEventPump eventPump_;
    QtUrlOpener urlOpener_;
    QtClipboard clipboard_;
    QtTimerFactory timers_;
    QtFileDialog fileDialog_;
    QtPrintDialog printDialog_;
    QtColourDialog colourDialog_;
    QtFontDialog fontDialog_;
    QtCursorConfinement cursorConfinement_;
};

} // namespace zx::platform
