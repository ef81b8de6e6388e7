#pragma once

#include <type_traits>

namespace zx {

// The first step of most property setters: keep the new value and say whether
// it differs from the old one, so that the caller repaints or notifies only on
// a real change.
template <typename T> bool StoreChanged(T& field, const std::type_identity_t<T>& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace zx
