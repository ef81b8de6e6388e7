#include "app/logic/protocol_input.h"

namespace zx {

IProt ProtocolInput;

} // namespace zx
