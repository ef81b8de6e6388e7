#pragma once

// Reader of the identical-point database file (layout in core/ident_bin.h),
// the fields the post-correction uses.  The program installs it as the
// identical-point service at start-up (InstallIdentBinFileReader).

#include "core/ident_bin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

// The read-only attribute is cleared first, as for every file the program reads.
// False when the file cannot be opened or is shorter than its header.
bool ReadIdentBinHeaderFile(const std::string& path, IdentBinHeader& header);

// Records first..last (1-based), appended to `records`.  True with nothing
// read when last < first; false when first < 1, when the file cannot be
// opened or when it does not hold record `last` whole.
bool ReadIdentBinRecordsFile(const std::string& path, int first, int last, std::vector<IdentBinRecord>& records);

// The post-correction's fields of one 160-byte record.
IdentBinRecord DecodeIdentBinRecord(const std::uint8_t* bytes);

// Makes the two readers above the identical-point service of zx::services.
void InstallIdentBinFileReader();

} // namespace zx
