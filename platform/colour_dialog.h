#pragma once

// The platform's colour dialog.  Colours are RGB with red in the low byte,
// as the windows store them.

#include "platform/services.h"

#include <cstdint>

namespace zx::platform {

class ColourDialogService {
public:
    virtual ~ColourDialogService() = default;
    // Opens with colour; false when the user cancels (colour unchanged).
    virtual bool Choose(std::uint32_t& colour) = 0;
};

// With no service installed nobody can choose, which counts as cancel.
inline bool ChooseColour(std::uint32_t& colour)
{
    return services.colourDialog ? services.colourDialog->Choose(colour) : false;
}

} // namespace zx::platform
