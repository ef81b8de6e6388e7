#pragma once

// Fakes of the platform services for tests without a display.  A
// FakePlatform installs all of them for its lifetime and resets the service
// record afterwards; each fake records what the code asked of it.

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/colour_dialog.h"
#include "platform/cursor_confinement.h"
#include "platform/event_pump.h"
#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "platform/timer.h"
#include "platform/url_opener.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zx::test {

// Records every box and answers with the next queued button index, or with
// the request's cancel button when the queue is empty.
class FakeMessageBox : public platform::MessageBoxService {
public:
    int Show(const platform::MessageBoxRequest& request) override;
    std::vector<platform::MessageBoxRequest> shown;
    std::vector<int> answers;
};

// Counts the passes; an optional action runs at each (it may press a stop button).
class FakeEventPump : public platform::EventPump {
public:
    void ProcessPendingEvents() override;
    int passes = 0;
    std::function<void()> onPass;
};

class FakeUrlOpener : public platform::UrlOpener {
public:
    bool Open(const std::string& url) override;
    bool OpenFile(const std::string& path) override;
    // Both web pages and files, in the order they were opened.
    std::vector<std::string> opened;
    bool succeeds = true;
};

class FakeClipboard : public platform::Clipboard {
public:
    std::string Text() override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

// Time that passes only when the code pauses.
class FakeClock : public platform::Clock {
public:
    std::int64_t TickCountMs() override { return now; }
    void SleepMs(int milliseconds) override;
    std::time_t UnixTime() override { return unixTime; }
    std::int64_t now = 1000;
    std::time_t unixTime = 1700000000;  // 2023-11-14 22:13:20 UTC
    int sleeps = 0;
};

// Timers on the fake clock: Advance moves the clock and fires what is due, in
// the order of their due times.
class FakeTimers : public platform::TimerFactory {
public:
    explicit FakeTimers(FakeClock& clock) : clock_(clock) {}
    std::unique_ptr<platform::Timer> CreateTimer() override;
    void Advance(int milliseconds);

    struct State {
        bool active = false;
        bool singleShot = false;
        int interval = 0;
        std::int64_t due = 0;
        std::function<void()> onTimeout;
    };

private:
    FakeClock& clock_;
    std::vector<std::shared_ptr<State>> timers_;
};

// Records every request and answers with the next queued path; an empty
// path or an empty queue is a cancel.
class FakeFileDialog : public platform::FileDialogService {
public:
    bool Choose(const platform::FileDialogRequest& request, std::filesystem::path& chosen) override;
    std::vector<platform::FileDialogRequest> shown;
    std::vector<std::filesystem::path> answers;
    std::vector<int> filterAnswers;  // the filter in use per answer; the offered one when empty
};

// Counts the dialogs and confirms or cancels as set.
class FakePrintDialog : public platform::PrintDialogService {
public:
    bool Execute(QPrinter&) override
    {
        ++shown;
        return confirms;
    }
    int shown = 0;
    bool confirms = true;
};

// Records the colours it was opened with and answers with the next queued
// colour; an empty queue is a cancel.
class FakeColourDialog : public platform::ColourDialogService {
public:
    bool Choose(std::uint32_t& colour) override;
    std::vector<std::uint32_t> shown;
    std::vector<std::uint32_t> answers;
};

// Records the fonts it was opened with and answers with the next queued
// font; an empty queue is a cancel.
class FakeFontDialog : public platform::FontDialogService {
public:
    bool Choose(platform::FontChoice& font) override;
    std::vector<platform::FontChoice> shown;
    std::vector<platform::FontChoice> answers;
};

// Records the rectangle the pointer is held in (none after Free).
class FakeCursorConfinement : public platform::CursorConfinement {
public:
    void Confine(const platform::ScreenRect& rect) override
    {
        confined = true;
        this->rect = rect;
        ++confinements;
    }
    void Free() override { confined = false; }
    bool confined = false;
    platform::ScreenRect rect;
    int confinements = 0;
};

class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    FakeMessageBox messageBox;
    FakeEventPump eventPump;
    FakeUrlOpener urlOpener;
    FakeClipboard clipboard;
    FakeClock clock;
    FakeTimers timers{clock};
    FakeFileDialog fileDialog;
    FakePrintDialog printDialog;
    FakeColourDialog colourDialog;
    FakeFontDialog fontDialog;
    FakeCursorConfinement cursorConfinement;
};

} // namespace zx::test
