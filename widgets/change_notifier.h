#pragma once

#include <functional>

namespace zx {

// The persistent sub-objects of a component (colours, bevels, lines) tell
// their owner of every change through OnChange, so that it repaints.
class ChangeNotifier {
public:
    std::function<void()> OnChange;

protected:
    void Changed() const
    {
        if (OnChange)
            OnChange();
    }
};

} // namespace zx
