/*
 * Derives the comparison values of listed identical points against a chosen centre, builds such a
 * centre, and holds the shared list state in identList.
 */
#include "localparams/ident_points.h"

#include "core/etrs_jtsk.h"
#include "core/jtsk05.h"
#include "localparams/geo_distance.h"

#include <cmath>

namespace zx {

IdentListState identList;

void DeriveIdentPointValues(IdentPoint& p, long double centreX, long double centreY)
{
    JtskToJtsk05(p.X05, p.Y05, p.X, p.Y);
    // Plane distance to the centre in the units of X and Y; DAngle is the combined B/L gap
    // converted from degrees to arcseconds.
    p.Distance = std::hypot(centreX - p.X, centreY - p.Y);
    JtskBpvToEtrs89(p.BT, p.LT, p.hT, p.X, p.Y, p.H);
    p.DAngle = std::hypot(p.BT - p.B, p.LT - p.L) * 3600.0L;
    p.DPos = GeoDistanceCm(p.BT, p.B, p.LT, p.L);
}

IdentPoint CentreAt(long double x, long double y, long double h)
{
    IdentPoint c;
    c.X = x;
    c.Y = y;
    c.H = h;
    JtskToJtsk05(c.X05, c.Y05, x, y);
    JtskBpvToEtrs89(c.B, c.L, c.h, x, y, h);
    return c;
}

int CountTicked(const std::vector<IdentPoint>& points)
{
    int n = 0;
    for (const IdentPoint& p : points)
        n += p.Tick ? 1 : 0;
    return n;
}

int FindFarthestListedPoint(const std::vector<IdentPoint>& points)
{
    int index = -1;
    for (int k = 0; k < static_cast<int>(points.size()); ++k)
        if (index < 0 || points[k].Distance > points[index].Distance)
            index = k;
    return index;
}

std::vector<IdentMapRecord> IdentMapRecords(const IdentPoint& centre, const std::vector<IdentPoint>& points)
{
    std::vector<IdentMapRecord> records;
    // The centre goes first with an empty name, so point k becomes record k + 1.
    records.push_back({centre.X, centre.Y, std::string(), 0, 0});
    for (const IdentPoint& p : points)
        records.push_back({p.X, p.Y, p.Name.substr(0, 15), 0, 0});
    return records;
}

} // namespace zx
