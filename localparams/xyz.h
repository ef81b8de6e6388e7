#pragma once

// A geocentric point, metres.

namespace zx {

struct Xyz {
    long double x = 0.0L, y = 0.0L, z = 0.0L;
    bool operator==(const Xyz&) const = default;
};

} // namespace zx
