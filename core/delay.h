#pragma once

#include <functional>

namespace zx {

// Returns after at least the given time, processing pending window events
// all the while so the windows stay alive.  Returns early, with false, once
// the program is being closed or `stopped` (asked after every pass over the
// events) says the wait has lost its purpose; true when the whole time has
// passed.
bool DelayWithMessages(int milliseconds, const std::function<bool()>& stopped = {});

} // namespace zx
