/*
 * Reads and writes the Ident.bin identical-point file: it decodes the 448-byte band header and the
 * 160-byte records, and encodes a record back into the same byte layout. Three kinds of reader
 * share the same rules: the whole file, a run of bands found through the header, and a run of
 * record numbers. Each reader checks the file size against kMostFileBytes before reading or
 * reserving anything. Saving changes one record in a full in-memory copy of the file and writes it
 * to a side file. Only after that side file is written, flushed and closed is it put in place of
 * the original.
 */
#include "core/ident_bin_file.h"

#include "core/extended_codec.h"
#include "core/neighbour_services.h"
#include "core/whole_file.h"
#include "platform/file_attributes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include <unistd.h>

namespace zx {

namespace {

constexpr int kIdOffset = 0;
constexpr int kTypeOffset = 13;
constexpr int kUsableOffset = 18;
constexpr int kFirstRealOffset = 20;

std::ifstream OpenForReading(const std::string& path) { return std::ifstream(path, std::ios::binary); }

// Appends records first..last; false when one of them cannot be read whole.
bool ReadRecordRun(std::ifstream& in, std::int64_t first, std::int64_t last, std::vector<IdentBinRecord>& records)
{
    // Records are 1-based, so record 1 is at byte 448 and record 3 at 448 + 2·160 = 768.
    if (!in.seekg(IdentBinRecordOffset(first)))
        return false;
    std::array<std::uint8_t, kIdentBinRecordSize> bytes{};
    for (std::int64_t k = first; k <= last; ++k) {
        if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
            return false;
        // Records are appended to the caller's vector as they are read, so a failure part way
        // leaves the earlier ones in it.
        records.push_back(DecodeIdentBinRecord(bytes.data()));
    }
    return true;
}

// Whole records and a cut-off last one, up to the bound.
constexpr std::uintmax_t kMostFileBytes =
    kIdentBinHeaderSize + static_cast<std::uintmax_t>(kIdentBinMostRecords + 1) * kIdentBinRecordSize - 1;

// The read is bounded as well as the size check, because the file may grow between the check and
// the read.
bool ReadIdentBinBytes(const std::string& path, std::string& bytes) { return ReadFileUpTo(path, kMostFileBytes, bytes); }

// The size, checked before anything is read; false when the file cannot be seen.
bool IdentBinFileSize(const std::string& path, std::uintmax_t& size)
{
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    return !error;
}

const std::uint8_t* Bytes(const std::string& bytes) { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }

std::int32_t Int32At(const std::uint8_t* bytes)
{
    // Little-endian: byte 0 is the lowest. The value is built unsigned and then cast, so a top
    // byte of 0x80 or above gives a negative entry.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                     static_cast<std::uint32_t>(bytes[2]) << 16 |
                                     static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::string ShortStringAt(const std::uint8_t* bytes, int capacity)
{
    // A length byte larger than the field is capped, so a damaged length of 20 in the 12-character
    // identifier yields 12 characters.
    const int length = std::min<int>(bytes[0], capacity);
    return std::string(reinterpret_cast<const char*>(bytes + 1), static_cast<std::size_t>(length));
}

void PutShortString(std::uint8_t* bytes, const std::string& text, int capacity)
{
    // Only the length byte and the first length characters are written; the bytes after them keep
    // whatever the buffer held.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity));
    bytes[0] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, bytes + 1);
}

// The fourteen reals in file order.
template <typename Record, typename Visit>
void ForEachReal(Record& r, Visit visit)
{
    using Field = std::remove_reference_t<decltype((r.X))>;
    // Field is long double or const long double, depending on Record, so the same offset list
    // serves both the decoder and the encoder.
    Field* const fields[] = {&r.X,  &r.Y,  &r.H,  &r.B,  &r.L,  &r.h,      &r.XT,
                             &r.YT, &r.HT, &r.BT, &r.LT, &r.hT, &r.DeltaH, &r.Mxy};
    int offset = kFirstRealOffset;
    for (Field* field : fields) {
        visit(*field, offset);
        // Each real takes 10 bytes, so the fourteenth (Mxy) starts at 150 and ends exactly at the
        // 160-byte record end.
        offset += 10;
    }
}

std::size_t WholeRecordCount(std::size_t size)
{
    // For example, 778 bytes hold (778 − 448) / 160 = 2 whole records, and HasPartialRecord
    // reports the 10 bytes left over.
    return size < kIdentBinHeaderSize ? 0 : (size - kIdentBinHeaderSize) / kIdentBinRecordSize;
}

bool HasPartialRecord(std::size_t size)
{
    return size >= kIdentBinHeaderSize && (size - kIdentBinHeaderSize) % kIdentBinRecordSize != 0;
}

} // namespace

bool IdentBinBandOf(long double y, int& band)
{
    // For example, Y = 652300 gives trunc(252300 / 5000) = trunc(50.46) = band 50.
    const long double b = std::trunc((y - kIdentBinFirstBandY) / kIdentBinBandWidth);
    // Written as "not within" so that a value that is not a number has no band.
    if (!(b >= 0 && b < kIdentBinBands) || y < kIdentBinFirstBandY)
        return false;
    // The extra y check is needed because trunc of a value just below the first band gives −0. For
    // example, Y = 399000 gives −0.2 and trunc gives −0, which passes b >= 0.
    band = static_cast<int>(b);
    return true;
}

std::string IdentBinStatusMessage(IdentBinStatus status)
{
    // Ok maps to an empty text; the PartialRecord text says that the whole records were loaded, as
    // DecodeIdentBinFile does.
    switch (status) {
    case IdentBinStatus::Ok:
        return {};
    case IdentBinStatus::CannotOpen:
        return "Soubor identických bodů Ident.bin nelze otevřít";
    case IdentBinStatus::ShortHeader:
        return "Soubor identických bodů Ident.bin je poškozen: chybí jeho hlavička";
    case IdentBinStatus::PartialRecord:
        return "Soubor identických bodů Ident.bin je poškozen: poslední záznam je neúplný, "
               "načteny jsou jen celé záznamy";
    case IdentBinStatus::BadIndex:
        return "Soubor identických bodů Ident.bin je poškozen: rejstřík pásů odkazuje na chybějící záznamy";
    case IdentBinStatus::TooLarge:
        return "Soubor identických bodů Ident.bin je poškozen: je delší než 500 000 záznamů, "
               "žádný záznam nebyl načten";
    }
    return {};
}

IdentBinRecord DecodeIdentBinRecord(const std::uint8_t* bytes)
{
    IdentBinRecord r;
    r.Id = ShortStringAt(bytes + kIdOffset, kIdentBinIdLength);
    r.Type = ShortStringAt(bytes + kTypeOffset, kIdentBinTypeLength);
    r.Usable = bytes[kUsableOffset] != 0;
    ForEachReal(r, [bytes](long double& field, int offset) { field = DecodeExtended(bytes + offset); });
    return r;
}

void EncodeIdentBinRecord(const IdentBinRecord& record, std::uint8_t* bytes)
{
    PutShortString(bytes + kIdOffset, record.Id, kIdentBinIdLength);
    PutShortString(bytes + kTypeOffset, record.Type, kIdentBinTypeLength);
    bytes[kUsableOffset] = record.Usable ? 1 : 0;
    ForEachReal(record, [bytes](const long double& field, int offset) {
        const Extended10 e = EncodeExtended(field);
        std::copy(e.begin(), e.end(), bytes + offset);
    });
}

IdentBinHeader DecodeIdentBinHeader(const std::uint8_t* bytes)
{
    IdentBinHeader header;
    for (int b = 0; b < kIdentBinBands; ++b)
        header.FirstRecordOfBand[b] = Int32At(bytes + 4 * b);
    return header;
}

IdentBinStatus DecodeIdentBinFile(const std::uint8_t* bytes, std::size_t size, IdentBinContents& contents)
{
    // Contents are reset first, so every non-Ok status except PartialRecord leaves them empty.
    contents = {};
    if (size < kIdentBinHeaderSize)
        return IdentBinStatus::ShortHeader;
    // A file over the bound is refused outright; nothing is decoded from it.
    if (size > kMostFileBytes)
        return IdentBinStatus::TooLarge;
    contents.header = DecodeIdentBinHeader(bytes);
    const std::size_t count = WholeRecordCount(size);
    contents.records.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        contents.records.push_back(DecodeIdentBinRecord(bytes + kIdentBinHeaderSize + k * kIdentBinRecordSize));
    // A cut-off last record is not decoded, but the whole records before it stay in contents.
    return HasPartialRecord(size) ? IdentBinStatus::PartialRecord : IdentBinStatus::Ok;
}

IdentBinStatus ReadIdentBinFile(const std::string& path, IdentBinContents& contents)
{
    contents = {};
    std::uintmax_t size = 0;
    // The size is read before the whole file is loaded, so an oversized file is turned down
    // without being read.
    if (!IdentBinFileSize(path, size))
        return IdentBinStatus::CannotOpen;
    if (size > kMostFileBytes)
        return IdentBinStatus::TooLarge;
    std::string bytes;
    if (!ReadIdentBinBytes(path, bytes))
        return IdentBinStatus::CannotOpen;
    return DecodeIdentBinFile(Bytes(bytes), bytes.size(), contents);
}

IdentBinStatus ReadIdentBinBandsFile(const std::string& path, int firstBand, int lastBand,
                                     std::vector<IdentBinRecord>& records)
{
    std::uintmax_t size = 0;
    const bool sized = IdentBinFileSize(path, size);
    // The size and the stream are taken separately; failing either one gives CannotOpen.
    std::ifstream in = OpenForReading(path);
    if (!sized || !in)
        return IdentBinStatus::CannotOpen;
    if (size > kMostFileBytes)
        return IdentBinStatus::TooLarge;
    std::array<std::uint8_t, kIdentBinHeaderSize> headerBytes{};
    if (!in.read(reinterpret_cast<char*>(headerBytes.data()), headerBytes.size()))
        return IdentBinStatus::ShortHeader;
    const IdentBinHeader header = DecodeIdentBinHeader(headerBytes.data());
    const auto count = static_cast<std::int64_t>(WholeRecordCount(size));
    // The header is used only if the file reaches the 448 bytes. A cut-off tail is reported, but
    // it does not stop the band read.
    IdentBinStatus status = HasPartialRecord(size) ? IdentBinStatus::PartialRecord : IdentBinStatus::Ok;

    // Out-of-range bands are clamped to 0..111 instead of refused; the records found are appended
    // to the caller's vector.
    firstBand = std::clamp(firstBand, 0, kIdentBinBands - 1);
    lastBand = std::clamp(lastBand, 0, kIdentBinBands - 1);
    if (lastBand < firstBand || count == 0)
        return status;
    std::int64_t first = header.FirstRecordOfBand[firstBand];
    // The run ends at the record number the header gives for the band after lastBand; for the
    // final band it ends at the last whole record.
    std::int64_t last = lastBand + 1 < kIdentBinBands ? header.FirstRecordOfBand[lastBand + 1] : count;
    // A start outside 1..count means the header cannot be trusted, so nothing is read.
    if (first < 1 || first > count)
        return IdentBinStatus::BadIndex;
    // An end beyond the file is clamped, so the records that exist are still read but the status
    // reports BadIndex.
    if (last > count) {
        status = IdentBinStatus::BadIndex;
        last = count;
    }
    if (last < first)
        return status;
    // A read failure here is reported as CannotOpen, whatever status was reached before it.
    return ReadRecordRun(in, first, last, records) ? status : IdentBinStatus::CannotOpen;
}

bool ReadIdentBinHeaderFile(const std::string& path, IdentBinHeader& header)
{
    std::uintmax_t size = 0;
    // The size bound applies here too, so this reader refuses the same oversized files as the
    // others.
    if (!IdentBinFileSize(path, size) || size > kMostFileBytes)
        return false;
    std::ifstream in = OpenForReading(path);
    std::array<std::uint8_t, kIdentBinHeaderSize> bytes{};
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return false;
    header = DecodeIdentBinHeader(bytes.data());
    return true;
}

bool ReadIdentBinRecordsFile(const std::string& path, int first, int last, std::vector<IdentBinRecord>& records)
{
    // A record number below 1 is refused. An empty range (last < first) succeeds without touching
    // the file.
    if (first < 1)
        return false;
    if (last < first)
        return true;
    std::uintmax_t size = 0;
    // Checked before anything is read or reserved: a damaged header may name any record.
    if (!IdentBinFileSize(path, size) || size > kMostFileBytes || WholeRecordCount(size) < static_cast<std::uintmax_t>(last))
        return false;
    std::ifstream in = OpenForReading(path);
    std::vector<IdentBinRecord> read;
    // The records are gathered in a local vector and appended only when all of them were read. On
    // failure the caller's vector is unchanged.
    read.reserve(static_cast<std::size_t>(last - first) + 1);
    if (!in || !ReadRecordRun(in, first, last, read))
        return false;
    records.insert(records.end(), read.begin(), read.end());
    return true;
}

void InstallIdentBinFileReader()
{
    // The shared services then reach Ident.bin through these two file readers; whatever the hooks
    // held before is replaced.
    services.IdentHeader = ReadIdentBinHeaderFile;
    services.IdentRecords = ReadIdentBinRecordsFile;
}

std::string IdentBinSaveMessage(IdentBinSaveStatus status)
{
    // Ok maps to an empty text; every failure text states whether anything was saved.
    switch (status) {
    case IdentBinSaveStatus::Ok:
        return {};
    case IdentBinSaveStatus::CannotRead:
        return "Soubor identických bodů Ident.bin nelze přečíst; nic nebylo uloženo";
    case IdentBinSaveStatus::NoSuchRecord:
        return "Soubor identických bodů Ident.bin již tento záznam neobsahuje; nic nebylo uloženo";
    case IdentBinSaveStatus::RecordChanged:
        return "Záznam bodu byl v souboru Ident.bin mezitím změněn; nic nebylo uloženo. "
               "Otevřete editor znovu.";
    case IdentBinSaveStatus::LeavesBand:
        return "Změna souřadnice Y přesouvá bod do jiného pásu souboru Ident.bin, kde by jej "
               "výběr bodů nenašel; nic nebylo uloženo";
    case IdentBinSaveStatus::CannotWrite:
        return "Soubor identických bodů Ident.bin nelze zapsat; původní soubor zůstal beze změny";
    }
    return {};
}

// Beside the file a link names, so that the copy is renamed within one file system.
std::string IdentBinCopyPath(const std::string& path) { return ReplacedFile(path).string() + ".new"; }

IdentBinSaveStatus PrepareIdentBinRecordCopy(const std::string& path, int n, const std::string& shownId,
                                             const IdentBinRecord& record)
{
    std::uintmax_t size = 0;
    std::string bytes;
    // The whole file is held in memory, so the header, every other record and any cut-off tail are
    // written back byte for byte.
    if (!IdentBinFileSize(path, size) || size > kMostFileBytes || !ReadIdentBinBytes(path, bytes) ||
        bytes.size() > kMostFileBytes)
        return IdentBinSaveStatus::CannotRead;
    // Only a whole record can be rewritten; a record in the cut-off tail counts as missing.
    if (n < 1 || WholeRecordCount(bytes.size()) < static_cast<std::size_t>(n))
        return IdentBinSaveStatus::NoSuchRecord;
    auto* const at = reinterpret_cast<std::uint8_t*>(bytes.data()) + IdentBinRecordOffset(n);
    const IdentBinRecord old = DecodeIdentBinRecord(at);
    // The shown identifier is cut to the 12 characters the file can hold before it is compared.
    // For example, a shown 14-character identifier is matched by its first 12.
    if (old.Id != shownId.substr(0, kIdentBinIdLength))
        return IdentBinSaveStatus::RecordChanged;
    // The header is never rewritten: a record must stay in its band for the band readers to find it.
    int oldBand = 0, newBand = 0;
    // The new Y must fall in a band. The old Y is compared only when it has one, so a record
    // stored outside every band may be moved into any band.
    if (!IdentBinBandOf(record.Y, newBand) || (IdentBinBandOf(old.Y, oldBand) && oldBand != newBand))
        return IdentBinSaveStatus::LeavesBand;
    // Encoding into the loaded bytes keeps the reserved byte and the bytes after each text's
    // length, as they were read.
    EncodeIdentBinRecord(record, at);

    const std::string copy = IdentBinCopyPath(path);
    std::FILE* out = std::fopen(copy.c_str(), "wb");
    if (!out)
        return IdentBinSaveStatus::CannotWrite;
    // The data are flushed and synced before closing, so a copy reported as written is on disk
    // before it can replace the original.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                         ::fsync(::fileno(out)) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        // A failed copy is removed; the original file has not been touched at this point.
        std::remove(copy.c_str());
        return IdentBinSaveStatus::CannotWrite;
    }
    return IdentBinSaveStatus::Ok;
}

IdentBinSaveStatus CommitIdentBinCopy(const std::string& path)
{
    const std::filesystem::path file(path);
    // The read-only attribute is cleared first so that the original can be replaced. The result of
    // PutPartInPlace alone decides between Ok and CannotWrite.
    if (platform::IsReadOnly(file))
        platform::ClearReadOnly(file);
    return PutPartInPlace(IdentBinCopyPath(path), file) ? IdentBinSaveStatus::Ok : IdentBinSaveStatus::CannotWrite;
}

IdentBinSaveStatus SaveIdentBinRecord(const std::string& path, int n, const std::string& shownId,
                                      const IdentBinRecord& record)
{
    // The copy is prepared and checked in full before the commit runs, so any refusal leaves the
    // original file as it was.
    const IdentBinSaveStatus prepared = PrepareIdentBinRecordCopy(path, n, shownId, record);
    return prepared == IdentBinSaveStatus::Ok ? CommitIdentBinCopy(path) : prepared;
}

} // namespace zx
