#pragma once

// Milliseconds of a monotonic clock, a short pause and the calendar time; a
// test installs a clock whose pause only advances its reading and whose
// calendar time it fixes.

#include "platform/services.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <thread>

namespace zx::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t TickCountMs() = 0;
    virtual void SleepMs(int milliseconds) = 0;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual std::time_t UnixTime() { return std::time(nullptr); }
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

inline std::time_t UnixTime()
{
    return services.clock ? services.clock->UnixTime() : std::time(nullptr);
}

} // namespace zx::platform
