#pragma once

// Services the conversion core calls in later subsystems.  Each subsystem
// installs its member at start-up; until then (and in tests that install
// nothing) the free functions below give the answer of a missing service:
// no terrain height, no online answer, no identical-point database.
// Tests install fakes (tests/support/fake_services.h) and reset the whole
// struct by assigning a default-constructed value.

#include "core/admin_units.h"
#include "core/ident_bin.h"
#include "core/installed_seams.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {

struct NeighbourServices {
    // Terrain: height in metres at S-JTSK X, Y (byJtsk) or WGS84 latitude,
    // longitude in degrees; 0 outside the terrain grid.
    std::function<long double(bool byJtsk, long double a, long double b)> SrtmHeight;

    // Online: administrative units at the S-JTSK point X, Y; blocks until answered.
    std::function<SpravClen(long double x, long double y)> AdminUnits;

    // Identical points: the header of the database file; false when it cannot be read.
    std::function<bool(const std::string& path, IdentBinHeader& header)> IdentHeader;
    // Records first..last (1-based, in file order); false when they cannot be read.
    std::function<bool(const std::string& path, int first, int last, std::vector<IdentBinRecord>& records)>
        IdentRecords;
    bool operator==(const NeighbourServices& other) const
    {
        const auto installed = [](const NeighbourServices& e) {
            return InstalledSeams(e.SrtmHeight, e.AdminUnits, e.IdentHeader, e.IdentRecords);
        };
        return installed(*this) == installed(other);
    }
};

extern NeighbourServices services;

// H := terrain height (0 = no data, also when no terrain service is installed).
void GetSrtmHeight(bool byJtsk, long double& H, long double a, long double b);

// Administrative units at X, Y; status kAdminUnitsUnavailable when no online service is installed.
void QueryAdminUnits(SpravClen& units, long double x, long double y);

// Header and records of the identical-point database; false when no reader is
// installed or the file cannot be read.  Records are replaced, not appended.
bool ReadIdentBinHeader(const std::string& path, IdentBinHeader& header);
bool ReadIdentBinRecords(const std::string& path, int first, int last, std::vector<IdentBinRecord>& records);

} // namespace zx
