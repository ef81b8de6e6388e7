/*
 * Each free function calls the matching member of the global services struct. When that member is
 * empty, it answers as a missing service would.
 */
#include "core/neighbour_services.h"

namespace zx {

NeighbourServices services;

void GetSrtmHeight(bool byJtsk, long double& H, long double a, long double b)
{
    H = services.SrtmHeight ? services.SrtmHeight(byJtsk, a, b) : 0.0L;
}

void QueryAdminUnits(SpravClen& units, long double x, long double y)
{
    units = services.AdminUnits ? services.AdminUnits(x, y) : SpravClen{};
}

bool ReadIdentBinHeader(const std::string& path, IdentBinHeader& header)
{
    return services.IdentHeader && services.IdentHeader(path, header);
}

bool ReadIdentBinRecords(const std::string& path, int first, int last, std::vector<IdentBinRecord>& records)
{
    // Records are cleared before the call, so with no reader installed the caller gets an empty
    // vector rather than old records.
    records.clear();
    return services.IdentRecords && services.IdentRecords(path, first, last, records);
}

} // namespace zx
