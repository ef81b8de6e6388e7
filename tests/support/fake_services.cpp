/*
 * Each fake swaps its own lambdas into the shared zx::services table on construction and restores
 * the saved functions on destruction. The lambdas capture this, so the fake must outlive every
 * call made through the table. Each call is recorded, then answered from the fake's public fields,
 * which a test may change between calls. When fakes of one kind are nested, they must be destroyed
 * in reverse order for the outermost saved function to come back last.
 */
#include "tests/support/fake_services.h"

#include <utility>

namespace zx::test {

// std::exchange saves the installed function and leaves the slot empty until the lambda below is
// assigned.
FakeTerrain::FakeTerrain() : previous_(std::exchange(services.SrtmHeight, {}))
{
    services.SrtmHeight = [this](bool byJtsk, long double a, long double b) {
        calls.push_back({byJtsk, a, b});
        return height;
    };
}

FakeTerrain::~FakeTerrain() { services.SrtmHeight = std::move(previous_); }

FakeAdminUnits::FakeAdminUnits() : previous_(std::exchange(services.AdminUnits, {}))
{
    services.AdminUnits = [this](long double x, long double y) {
        calls.push_back({x, y});
        SpravClen units;
        units.Status = status;
        return units;
    };
}

FakeAdminUnits::~FakeAdminUnits() { services.AdminUnits = std::move(previous_); }

FakeIdentBin::FakeIdentBin()
    : previousHeader_(std::exchange(services.IdentHeader, {})),
      previousRecords_(std::exchange(services.IdentRecords, {}))
{
    services.IdentHeader = [this](const std::string& path, IdentBinHeader& out) {
        headerCalls.push_back(path);
        // When unreadable, out is left as the caller passed it.
        if (readable)
            out = header;
        return readable;
    };
    services.IdentRecords = [this](const std::string& path, int first, int last, std::vector<IdentBinRecord>& out) {
        recordCalls.push_back({path, first, last});
        // A window reaching past the end of the file cannot be read, as with the real file.
        if (!readable || first < 1 || last > static_cast<int>(records.size()))
            return false;
        // Record numbers are 1-based: first 2, last 3 appends records[1] and records[2].
        for (int k = first; k <= last; ++k)
            out.push_back(records[k - 1]);
        return true;
    };
}

FakeIdentBin::~FakeIdentBin()
{
    services.IdentHeader = std::move(previousHeader_);
    services.IdentRecords = std::move(previousRecords_);
}

} // namespace zx::test
