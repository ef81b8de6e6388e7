#include "core/delay.h"

#include "platform/clock.h"
#include "platform/event_pump.h"

namespace zx {

void DelayWithMessages(int milliseconds)
{
    const auto start = platform::TickCountMs();
    // Each pass pauses at least 1 ms, so the time has passed after
    // `milliseconds` passes even on a clock that does not move.
    for (long long pass = 0; pass <= static_cast<long long>(milliseconds) + 1; ++pass) {
        if (platform::TickCountMs() - start >= milliseconds)
            return;
        platform::ProcessPendingEvents();
        platform::SleepMs(1);
    }
}

} // namespace zx
