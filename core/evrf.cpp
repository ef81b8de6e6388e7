/*
 * Interpolates the table's height difference at a plane point: it collects the records within
 * reach, at most kEvrsMaxPoints of them in table order, and weights each by the inverse square of
 * its distance.
 */
#include "core/evrf.h"

#include <cmath>

namespace zx {

namespace {

long double Distance(long double X, long double Y, long double Xi, long double Yi)
{
    return std::sqrt((X - Xi) * (X - Xi) + (Y - Yi) * (Y - Yi));
}

} // namespace

EvrsWorkList CollectEvrsPoints(long double X, long double Y, std::span<const models::EvrsRecord> table)
{
    EvrsWorkList list;
    for (const models::EvrsRecord& record : table) {
        if (list.count == kEvrsMaxPoints)
            break;
        if (Distance(X, Y, record.X, record.Y) <= kEvrsReachMetres)
            list.points[list.count++] = {record.X, record.Y, record.D};
    }
    return list;
}

void EvrsDifferenceAt(long double& D, long double X, long double Y, std::span<const models::EvrsRecord> table)
{
    D = 0;
    const EvrsWorkList list = CollectEvrsPoints(X, Y, table);
    if (list.count == 0)
        return;
    long double sumW = 0, sumWD = 0;
    for (int k = 0; k < list.count; ++k) {
        const EvrsPoint& p = list.points[k];
        const long double d = Distance(X, Y, p.X, p.Y);
        // A point lying on a record takes that record's difference outright, since 1/d² would
        // divide by zero.
        if (d == 0) {
            D = p.D;
            return;
        }
        const long double w = 1 / (d * d);
        sumW += w;
        sumWD += w * p.D;
    }
    // For example, D 1 at 1 m and D 3 at 2 m get weights 1 and 0.25, so D = 1.75/1.25 = 1.4.
    D = sumWD / sumW;
}

} // namespace zx
