/*
 * Reaches the clipboard through the installed services.clipboard; with none installed, reading
 * gives an empty string and writing does nothing.
 */
#pragma once

// The clipboard's plain text, as Windows-1250 bytes.

#include "platform/services.h"

#include <string>

namespace zx::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() = 0;
    virtual void SetText(const std::string& text) = 0;
};

inline std::string ClipboardText()
{
    return services.clipboard ? services.clipboard->Text() : std::string();
}

inline void SetClipboardText(const std::string& text)
{
    if (services.clipboard)
        services.clipboard->SetText(text);
}

} // namespace zx::platform
