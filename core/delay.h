#pragma once

namespace zx {

// Returns after at least the given time, processing pending window events
// all the while so the windows stay alive.
void DelayWithMessages(int milliseconds);

} // namespace zx
