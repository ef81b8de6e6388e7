#pragma once

// The platform's font dialog.  A font is described as the windows store it:
// family name (Windows-1250), size in points, the style switches, the colour
// (RGB, red in the low byte) and the Windows character set code.

#include "platform/services.h"

#include <cstdint>
#include <string>

namespace zx::platform {

struct FontChoice {
    std::string family;
    int pointSize = 0;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    std::uint32_t colour = 0;
    int charset = 1;  // DEFAULT_CHARSET

    bool operator==(const FontChoice&) const = default;
};

class FontDialogService {
public:
    virtual ~FontDialogService() = default;
    // Opens with font; false when the user cancels (font unchanged).
    virtual bool Choose(FontChoice& font) = 0;
};

// With no service installed nobody can choose, which counts as cancel.
inline bool ChooseFont(FontChoice& font)
{
    return services.fontDialog ? services.fontDialog->Choose(font) : false;
}

} // namespace zx::platform
