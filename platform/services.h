#pragma once

// What the desktop provides, reached through one record of installed
// implementations.  The interfaces are plain C++ so that computation code may
// call them; the program installs the Qt implementations (platform/qt), a test
// installs fakes (tests/support/fake_platform.h) and resets the record by
// assigning a default-constructed value.  A service left empty behaves as on a
// machine without a user: nobody answers, nothing is shown or opened.

namespace zx::platform {

class MessageBoxService;
class EventPump;
class UrlOpener;
class Clipboard;
class Clock;
class TimerFactory;
class EnvironmentProbe;
class FileDialogService;
class PrintDialogService;
class ColourDialogService;
class FontDialogService;
class CursorConfinement;

struct Services {
    MessageBoxService* messageBox = nullptr;
    EventPump* eventPump = nullptr;
    UrlOpener* urlOpener = nullptr;
    Clipboard* clipboard = nullptr;
    Clock* clock = nullptr;
    TimerFactory* timers = nullptr;
    EnvironmentProbe* environmentProbe = nullptr;
    FileDialogService* fileDialog = nullptr;
    PrintDialogService* printDialog = nullptr;
    ColourDialogService* colourDialog = nullptr;
    FontDialogService* fontDialog = nullptr;
    CursorConfinement* cursorConfinement = nullptr;
    bool operator==(const Services&) const = default;
};

inline Services services;

} // namespace zx::platform
