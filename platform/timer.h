#pragma once

// Timers of the windows (hiding a hint, blinking a marker).  They fire on the
// user-interface thread while its events are processed.

#include "platform/services.h"

#include <functional>
#include <memory>

namespace zx::platform {

class Timer {
public:
    virtual ~Timer() = default;
    // Restarts the timer when it is running.
    virtual void Start(int intervalMs, bool singleShot, std::function<void()> onTimeout) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> CreateTimer() = 0;
};

// Without an installed factory there is no event loop to fire a timer: the
// timer returned never fires.
inline std::unique_ptr<Timer> CreateTimer()
{
    if (services.timers)
        return services.timers->CreateTimer();
    class InertTimer final : public Timer {
    public:
        void Start(int, bool, std::function<void()>) override {}
        void Stop() override {}
        bool IsActive() const override { return false; }
    };
    return std::make_unique<InertTimer>();
}

} // namespace zx::platform
