#pragma once

// Keeps the mouse pointer inside a screen rectangle while a map is dragged,
// so that the release always comes back to the picture.

#include "platform/services.h"

namespace zx::platform {

struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class CursorConfinement {
public:
    virtual ~CursorConfinement() = default;
    virtual void Confine(const ScreenRect& rect) = 0;
    virtual void Free() = 0;
};

inline void ConfineCursor(const ScreenRect& rect)
{
    if (services.cursorConfinement)
        services.cursorConfinement->Confine(rect);
}

inline void FreeCursor()
{
    if (services.cursorConfinement)
        services.cursorConfinement->Free();
}

} // namespace zx::platform
