#pragma once

// A regular grid of model values as the built-in tables store it, and what the
// interpolators need to know about it.

#include <cstddef>
#include <span>

namespace zx {

// A grid lookup with no value at the point (outside the model, or the model
// is not built in).
inline constexpr long double kGridNoValue = 999999.0L;

struct GridModel {
    // Row-major nodes: row 1 at the largest q1, within a row column 1 at the
    // smallest q2.
    std::span<const long double> nodes;
    int rows = 0;          // NR
    int cols = 0;          // NC
    long double q1Min = 0; // q1 of the last row
    long double q2Min = 0; // q2 of column 1
    long double step1 = 0; // spacing of the rows in q1
    long double step2 = 0; // spacing of the columns in q2
    // The cell search multiplies by the number of nodes per unit (60 per
    // degree rather than a division by 1/60), which decides on which side of
    // a node line a point falls.
    long double perUnit1 = 0;
    long double perUnit2 = 0;
    // Factors of the central differences that give the bicubic derivatives:
    // 1/(2 step1), 1/(2 step2) and 1/(4 step1 step2) as the model states them.
    long double diffFactor1 = 0;
    long double diffFactor2 = 0;
    long double diffFactor12 = 0;

    bool HasNodes() const
    {
        return rows > 0 && cols > 0 && nodes.size() == static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    }
    // Node of row r, column c, both counted from 1.
    long double Node(int r, int c) const
    {
        return nodes[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cols) +
                     static_cast<std::size_t>(c - 1)];
    }
};

} // namespace zx
