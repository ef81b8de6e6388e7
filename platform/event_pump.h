#pragma once

// Long operations run on the user-interface thread and let the windows
// repaint, and the stop buttons be pressed, by processing pending events.

#include "platform/services.h"

namespace zx::platform {

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessPendingEvents() = 0;
};

inline void ProcessPendingEvents()
{
    if (services.eventPump)
        services.eventPump->ProcessPendingEvents();
}

} // namespace zx::platform
