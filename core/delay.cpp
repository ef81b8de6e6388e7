#include "core/delay.h"

#include "core/program_closing.h"
#include "platform/clock.h"
#include "platform/event_pump.h"

namespace zx {

bool DelayWithMessages(int milliseconds, const std::function<bool()>& stopped)
{
    const auto start = platform::TickCountMs();
    const auto ended = [&stopped] { return programLife.ProgramClosing || (stopped && stopped()); };
    // Each pass pauses at least 1 ms, so the time has passed after
    // `milliseconds` passes even on a clock that does not move.
    for (long long pass = 0; pass <= static_cast<long long>(milliseconds) + 1; ++pass) {
        if (ended())
            return false;
        if (platform::TickCountMs() - start >= milliseconds)
            return true;
        platform::ProcessPendingEvents();
        platform::SleepMs(1);
    }
    return !ended();
}

} // namespace zx
