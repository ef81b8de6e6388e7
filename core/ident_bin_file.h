#pragma once

// Reading and writing the identical-point database (layout in core/ident_bin.h).
// Every reader clears the file's read-only attribute first, as for every file
// the program reads.  A damaged file never stops a reader: it keeps the whole
// records it could read and says what was wrong, so that the caller reports
// the damage once.

#include "core/ident_bin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

enum class IdentBinStatus {
    Ok,
    CannotOpen,     // missing or unreadable file
    ShortHeader,    // shorter than its header: no record read
    PartialRecord,  // the last record is cut off: the whole ones are read
    BadIndex,       // the header names records that the file does not hold
    TooLarge,       // more records than any database holds: nothing read
};

// Far more identical points than the national point field has; a file longer
// than its header and this many records is junk and is refused by its size
// before anything is read.
inline constexpr std::int64_t kIdentBinMostRecords = 500000;

// Czech text for the user; empty for Ok.
std::string IdentBinStatusMessage(IdentBinStatus status);

// The record fields of 160 bytes.  Text lengths above their capacity are cut to it.
IdentBinRecord DecodeIdentBinRecord(const std::uint8_t* bytes);
// Writes the fields of `record` over 160 bytes, leaving the unspecified bytes
// as they are; identifier and type are cut to 12 and 4 characters.
void EncodeIdentBinRecord(const IdentBinRecord& record, std::uint8_t* bytes);

IdentBinHeader DecodeIdentBinHeader(const std::uint8_t* bytes);

// The whole file: header and every whole record in file order.
struct IdentBinContents {
    IdentBinHeader header;
    std::vector<IdentBinRecord> records;  // records[0] is record 1
};
IdentBinStatus ReadIdentBinFile(const std::string& path, IdentBinContents& contents);

// The same from bytes in memory (the file's whole content).
IdentBinStatus DecodeIdentBinFile(const std::uint8_t* bytes, std::size_t size, IdentBinContents& contents);

// The records of bands firstBand..lastBand (clamped to 0..111), appended to
// `records`: the run from entry[firstBand] up to and including entry[lastBand + 1]
// (the last record for the last band), cut to the records the file holds whole.
IdentBinStatus ReadIdentBinBandsFile(const std::string& path, int firstBand, int lastBand,
                                     std::vector<IdentBinRecord>& records);

// For the post-correction: false when the file cannot be opened or is shorter than its header.
bool ReadIdentBinHeaderFile(const std::string& path, IdentBinHeader& header);
// Records first..last (1-based), appended to `records`.  True with nothing
// read when last < first; false when first < 1, when the file cannot be
// opened or when it does not hold record `last` whole.
bool ReadIdentBinRecordsFile(const std::string& path, int first, int last, std::vector<IdentBinRecord>& records);

// Makes the two readers above the identical-point service of zx::services.
void InstallIdentBinFileReader();

// Rewriting one record.  The file is never changed in place: a copy with the
// new record is written beside it, flushed to disk and renamed over it, so a
// crash leaves either the old or the new file whole.
enum class IdentBinSaveStatus {
    Ok,
    CannotRead,     // the file cannot be read
    NoSuchRecord,   // the file no longer holds record n whole
    RecordChanged,  // record n no longer holds the identifier shown
    LeavesBand,     // the new Y lies in another band than the old one
    CannotWrite,    // the copy cannot be written or renamed
};

std::string IdentBinSaveMessage(IdentBinSaveStatus status);

// The copy's name beside the file, or beside the file a symbolic link names.
std::string IdentBinCopyPath(const std::string& path);

// Writes the copy with `record` as record n, checked against the identifier
// the caller showed; the file itself is untouched.
IdentBinSaveStatus PrepareIdentBinRecordCopy(const std::string& path, int n, const std::string& shownId,
                                             const IdentBinRecord& record);
// Renames the copy over the file.
IdentBinSaveStatus CommitIdentBinCopy(const std::string& path);

// Both steps.
IdentBinSaveStatus SaveIdentBinRecord(const std::string& path, int n, const std::string& shownId,
                                      const IdentBinRecord& record);

} // namespace zx
