#pragma once

namespace zx {

// Returns after at least the given time, processing pending window events
// all the while so the windows stay alive.  Returns early, with false, once
// the program is being closed; true when the whole time has passed.
bool DelayWithMessages(int milliseconds);

} // namespace zx
