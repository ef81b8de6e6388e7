#pragma once

// The application's single mouse-wheel hook.  A window that owns one becomes
// the hook while it is active: every wheel event of the program passes its
// handler first, wherever the pointer is.  Activating another owner replaces
// the hook; deactivation removes it; the main window removes any hook when it
// is activated.

#include <QObject>

#include <functional>

class QWheelEvent;
class QWidget;

namespace zx::platform {

class WheelHook : public QObject {
public:
    // True when the event is handled; false lets it go on to the widget
    // under the pointer, which scrolls it.
    using Handler = std::function<bool(QObject* receiver, QWheelEvent& event)>;

    // Watches the window's activation; the hook lives as long as the window.
    WheelHook(QWidget& window, Handler handler);
    ~WheelHook() override;

    // Becomes the application's hook (replacing another) unless the guard says no.
    void Install();
    void Remove();
    bool Installed() const { return current_ == this; }
    // Activation installs only while the guard holds (unset: always).
    void SetInstallGuard(std::function<bool()> guard) { guard_ = std::move(guard); }

    static void RemoveAny();
    static WheelHook* Current() { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Handler handler_;
    std::function<bool()> guard_;
    static inline WheelHook* current_ = nullptr;
};

} // namespace zx::platform
