#pragma once

// Milliseconds of a monotonic clock and a short pause; a test installs a
// clock whose pause only advances its reading.

#include "platform/services.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace zx::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t TickCountMs() = 0;
    virtual void SleepMs(int milliseconds) = 0;
};

inline std::int64_t TickCountMs()
{
    if (services.clock)
        return services.clock->TickCountMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

inline void SleepMs(int milliseconds)
{
    if (services.clock)
        services.clock->SleepMs(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace zx::platform
