#pragma once

// Small regular grids filled from a formula, laid out as the built-in model
// grids are (row 1 at the largest q1), for testing the interpolators.

#include "core/grid_model.h"

#include <functional>
#include <vector>

namespace zx::test {

struct SyntheticGrid {
    std::vector<long double> nodes;
    GridModel grid;

    // q1 of row r and q2 of column c (both from 1).
    long double Q1(long double r) const { return grid.q1Min + (grid.rows - r) * grid.step1; }
    long double Q2(long double c) const { return grid.q2Min + (c - 1) * grid.step2; }
};

inline SyntheticGrid MakeSyntheticGrid(int rows, int cols, long double q1Min, long double q2Min, long double step1,
                                       long double step2, const std::function<long double(long double, long double)>& f)
{
    SyntheticGrid s;
    s.grid.rows = rows;
    s.grid.cols = cols;
    s.grid.q1Min = q1Min;
    s.grid.q2Min = q2Min;
    s.grid.step1 = step1;
    s.grid.step2 = step2;
    s.grid.perUnit1 = 1 / step1;
    s.grid.perUnit2 = 1 / step2;
    s.grid.diffFactor1 = 1 / (2 * step1);
    s.grid.diffFactor2 = 1 / (2 * step2);
    s.grid.diffFactor12 = 1 / (4 * step1 * step2);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            s.nodes.push_back(f(s.Q1(r), s.Q2(c)));
    s.grid.nodes = s.nodes;
    return s;
}

} // namespace zx::test
