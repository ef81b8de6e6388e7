#pragma once

// Recording stand-ins for the services of later subsystems.  Each installs
// itself into zx::services on construction, records every call, answers from
// its public fields, and puts back the previous service when destroyed.

#include "core/conversion_state.h"
#include "core/neighbour_services.h"

#include <string>
#include <vector>

namespace zx::test {

class FakeTerrain {
public:
    struct Call {
        bool byJtsk;
        long double a, b;
    };
    FakeTerrain();
    ~FakeTerrain();
    FakeTerrain(const FakeTerrain&) = delete;
    FakeTerrain& operator=(const FakeTerrain&) = delete;

    long double height = 0.0L;  // answer of every call
    std::vector<Call> calls;

private:
    decltype(NeighbourServices::SrtmHeight) previous_;
};

class FakeAdminUnits {
public:
    FakeAdminUnits();
    ~FakeAdminUnits();
    FakeAdminUnits(const FakeAdminUnits&) = delete;
    FakeAdminUnits& operator=(const FakeAdminUnits&) = delete;

    int status = kAdminUnitsFound;  // answer of every call
    std::vector<JtskPoint> calls;

private:
    decltype(NeighbourServices::AdminUnits) previous_;
};

// An identical-point database held in memory: header and records 1..n.
class FakeIdentBin {
public:
    struct RecordCall {
        std::string path;
        int first, last;
    };
    FakeIdentBin();
    ~FakeIdentBin();
    FakeIdentBin(const FakeIdentBin&) = delete;
    FakeIdentBin& operator=(const FakeIdentBin&) = delete;

    bool readable = true;  // false: every read fails as for a missing or damaged file
    IdentBinHeader header;
    std::vector<IdentBinRecord> records;  // records[0] is record 1
    std::vector<std::string> headerCalls;
    std::vector<RecordCall> recordCalls;

private:
    decltype(NeighbourServices::IdentHeader) previousHeader_;
    decltype(NeighbourServices::IdentRecords) previousRecords_;
};

} // namespace zx::test
