/*
 * Turns an InputFormatRecord into a fixed record of kUffRecordSize bytes and back, judges a loaded
 * record before it is used, and reads and writes the .uff file. Writer and Reader put 32-bit
 * integers low byte first at fixed offsets. The tables kChoiceFields and kFlagFields reach the
 * choices through member pointers, so encoding, decoding and checking walk the same offsets in the
 * same order. LoadUffFile only fetches the bytes. CheckInputFormatRecord and
 * DecodeInputFormatRecord are separate steps that work on those bytes.
 */
#include "batch/uff_file.h"

#include "core/whole_file.h"
#include "platform/file_attributes.h"

#include <fstream>
#include <algorithm>

namespace zx {

namespace {

// Offsets of the record.
constexpr int kHeaderOffset = 8;
// The kind is stored in the next four bytes, at 84, right after the item count.
constexpr int kItemCountOffset = 80;
constexpr int kMandatoryCountOffset = 88;
// Each kind's mandatory codes take a stride of 12 bytes from here, one four-byte slot per code.
constexpr int kMandatoryCodesOffset = 140;
constexpr int kItemCodesOffset = 296;
constexpr int kMeaningOffset = 344;
constexpr int kFixedStartsOffset = 392;
constexpr int kFixedEndsOffset = 440;
// Three one-byte booleans sit at 488, 489 and 490. Byte 491 is never written, so it keeps the zero
// the encoder's array starts with.
constexpr int kFixedReadyOffset = 488;
constexpr int kDbfColumnsOffset = 492;
constexpr int kMaxDbfColumn = 100;

class Writer {
public:
    // Holds a reference to the caller's array, so the Writer must not outlive it.
    explicit Writer(std::array<unsigned char, kUffRecordSize>& bytes) : bytes_(bytes) {}
    void Int(int offset, std::int32_t value)
    {
        // The value is cast to unsigned so the shifts are defined for negative values. For
        // example, -1 is written as FF FF FF FF, and 0x01020304 is written as 04 03 02 01.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes_[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    // Element i of the one-based array goes to offset + 4 * (i - 1), so element 1 lands on offset
    // itself.
    template <std::size_t N>
    void Ints(int offset, const OneBasedArray<std::int32_t, N>& values)
    {
        for (std::size_t i = 1; i <= N; ++i)
            Int(offset + 4 * static_cast<int>(i - 1), values[i]);
    }

private:
    std::array<unsigned char, kUffRecordSize>& bytes_;
};

class Reader {
public:
    explicit Reader(std::span<const unsigned char, kUffRecordSize> bytes) : bytes_(bytes) {}
    std::int32_t Int(int offset) const
    {
        // Builds the value from the highest byte down. For example, the bytes 04 03 02 01 give
        // 0x01020304, and FF FF FF FF comes back as -1.
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = bits << 8 | bytes_[offset + i];
        return static_cast<std::int32_t>(bits);
    }
    template <std::size_t N>
    void Ints(int offset, OneBasedArray<std::int32_t, N>& values) const
    {
        for (std::size_t i = 1; i <= N; ++i)
            values[i] = Int(offset + 4 * static_cast<int>(i - 1));
    }

private:
    std::span<const unsigned char, kUffRecordSize> bytes_;
};

// The choices in the order of offsets 8..72, each with its largest value.
struct ChoiceField {
    int offset;
    std::int32_t UserFormatChoices::*member;
    std::int32_t largest;
};
// Offsets 60, 64 and 72 are missing here because the flags occupy them.
const ChoiceField kChoiceFields[] = {
    {8, &UserFormatChoices::HeaderIndex, 10},    {12, &UserFormatChoices::SeparatorIndex, 3},
    {16, &UserFormatChoices::DecimalIndex, 1},   {20, &UserFormatChoices::SystemIndex, 3},
    {24, &UserFormatChoices::HeightIndex, 3},    {28, &UserFormatChoices::MapMethodIndex, 2},
    {32, &UserFormatChoices::OrientationIndex, 3}, {36, &UserFormatChoices::TopoIndex, 1},
    {40, &UserFormatChoices::AngleIndex, 2},     {44, &UserFormatChoices::PrefixIndex, 1},
    {48, &UserFormatChoices::GroupIndex, 4},     {52, &UserFormatChoices::SubgroupIndex, 9},
    {56, &UserFormatChoices::BlankCountIndex, 2}, {68, &UserFormatChoices::CadastralIndex, 1},
};
struct FlagField {
    int offset;
    bool UserFormatChoices::*member;
};
// Each flag takes a full four-byte integer that holds 0 or 1.
const FlagField kFlagFields[] = {
    {60, &UserFormatChoices::HelForAllSystems}, {64, &UserFormatChoices::GisXy}, {72, &UserFormatChoices::CsvQuotes}};

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

// Returns false on the first value outside its range. The kind must also match KindOfGroup of the
// stored group and subgroup, so a kind cannot disagree with the choices that select it.
bool ValuesInRange(const InputFormatRecord& r)
{
    for (const ChoiceField& field : kChoiceFields)
        if (!InRange(r.Choices.*field.member, 0, field.largest))
            return false;
    if (!InRange(r.ItemCount, 0, kUserFormatItems) || !InRange(r.Kind, 0, kUserFormatKinds) ||
        r.Kind != KindOfGroup(r.Choices.GroupIndex, r.Choices.SubgroupIndex))
        return false;
    for (int k = 1; k <= kUserFormatKinds; ++k) {
        if (!InRange(r.MandatoryCount[k], 0, kMaxMandatoryCodes))
            return false;
        // -1 marks an empty slot. The first MandatoryCount slots must all be filled. For example,
        // a count of 2 with the codes {5, -1, -1} fails at j = 1.
        for (int j = 0; j < kMaxMandatoryCodes; ++j) {
            const std::int32_t code = r.MandatoryCodes[k][j];
            if (code != -1 && !InRange(code, 1, kUserFormatCodes))
                return false;
            if (j < r.MandatoryCount[k] && code == -1)
                return false;
        }
    }
    // Every item's code is the one its list position stands for.
    const MeaningList& list = MeaningsOfKind(r.Kind);
    for (int i = 1; i <= kUserFormatItems; ++i) {
        const std::int32_t index = r.Choices.MeaningIndex[i];
        // Items past ItemCount are only loosely bounded: meaning 0..7 and code
        // 0..kUserFormatCodes. Items in use must carry exactly list.codes[index]. A kind with no
        // code list requires both values to be zero.
        if (i > r.ItemCount) {
            if (!InRange(index, 0, 7) || !InRange(r.ItemCodes[i], 0, kUserFormatCodes))
                return false;
            continue;
        }
        if (list.codes.empty() ? (index != 0 || r.ItemCodes[i] != 0)
                               : (!InRange(index, 0, static_cast<std::int32_t>(list.codes.size()) - 1) ||
                                  list.codes[index] != r.ItemCodes[i]))
            return false;
    }
    // Every item is bounded, the unused ones as well.
    for (int i = 1; i <= kUserFormatItems; ++i)
        if (!InRange(r.FixedStarts[i], 0, kFixedLineEnd) || !InRange(r.FixedEnds[i], 0, kFixedLineEnd))
            return false;
    for (int i = 1; i <= kUserFormatDbfItems; ++i)
        if (!InRange(r.DbfColumns[i], 0, kMaxDbfColumn))
            return false;
    return true;
}

// Keeps everything up to and including the first dot, so "11.02" gives "11.". A string without a
// dot is kept whole, so "11" and "11.02" do not agree.
std::string MajorVersion(const std::string& version)
{
    const auto dot = version.find('.');
    return dot == std::string::npos ? version : version.substr(0, dot + 1);
}

} // namespace

// The version is cut to 5 characters. Its length goes to byte 0 and its characters to bytes 1..5.
// Every byte not written stays zero.
std::array<unsigned char, kUffRecordSize> EncodeInputFormatRecord(const InputFormatRecord& r)
{
    std::array<unsigned char, kUffRecordSize> bytes{};
    const std::string version = r.Version.substr(0, 5);
    bytes[0] = static_cast<unsigned char>(version.size());
    for (std::size_t i = 0; i < version.size(); ++i)
        bytes[1 + i] = static_cast<unsigned char>(version[i]);
    Writer w(bytes);
    for (const ChoiceField& field : kChoiceFields)
        w.Int(field.offset, r.Choices.*field.member);
    for (const FlagField& field : kFlagFields)
        w.Int(field.offset, r.Choices.*field.member ? 1 : 0);
    w.Int(kItemCountOffset, r.ItemCount);
    w.Int(kItemCountOffset + 4, r.Kind);
    w.Ints(kMandatoryCountOffset, r.MandatoryCount);
    for (int k = 1; k <= kUserFormatKinds; ++k)
        for (int j = 0; j < kMaxMandatoryCodes; ++j)
            w.Int(kMandatoryCodesOffset + 12 * (k - 1) + 4 * j, r.MandatoryCodes[k][j]);
    w.Ints(kItemCodesOffset, r.ItemCodes);
    w.Ints(kMeaningOffset, r.Choices.MeaningIndex);
    w.Ints(kFixedStartsOffset, r.FixedStarts);
    w.Ints(kFixedEndsOffset, r.FixedEnds);
    // A bool converts to 0 or 1.
    bytes[kFixedReadyOffset] = r.FixedReady;
    bytes[kFixedReadyOffset + 1] = r.FormatSet;
    bytes[kFixedReadyOffset + 2] = r.IsDbf;
    w.Ints(kDbfColumnsOffset, r.DbfColumns);
    return bytes;
}

// Caps the length at 5, so a damaged length byte cannot read past the version area. No range is
// checked here, so a decoded record can hold any values until CheckInputFormatRecord has passed.
InputFormatRecord DecodeInputFormatRecord(std::span<const unsigned char, kUffRecordSize> bytes)
{
    InputFormatRecord r;
    const int length = bytes[0] < 5 ? bytes[0] : 5;
    r.Version.assign(reinterpret_cast<const char*>(bytes.data()) + 1, length);
    const Reader in(bytes);
    for (const ChoiceField& field : kChoiceFields)
        r.Choices.*field.member = in.Int(field.offset);
    for (const FlagField& field : kFlagFields)
        r.Choices.*field.member = in.Int(field.offset) != 0;
    r.ItemCount = in.Int(kItemCountOffset);
    r.Kind = in.Int(kItemCountOffset + 4);
    in.Ints(kMandatoryCountOffset, r.MandatoryCount);
    for (int k = 1; k <= kUserFormatKinds; ++k)
        for (int j = 0; j < kMaxMandatoryCodes; ++j)
            r.MandatoryCodes[k][j] = in.Int(kMandatoryCodesOffset + 12 * (k - 1) + 4 * j);
    in.Ints(kItemCodesOffset, r.ItemCodes);
    in.Ints(kMeaningOffset, r.Choices.MeaningIndex);
    in.Ints(kFixedStartsOffset, r.FixedStarts);
    in.Ints(kFixedEndsOffset, r.FixedEnds);
    r.FixedReady = bytes[kFixedReadyOffset] != 0;
    r.FormatSet = bytes[kFixedReadyOffset + 1] != 0;
    r.IsDbf = bytes[kFixedReadyOffset + 2] != 0;
    in.Ints(kDbfColumnsOffset, r.DbfColumns);
    return r;
}

UffCheck CheckInputFormatRecord(std::span<const unsigned char, kUffRecordSize> bytes, const std::string& programVersion,
                                bool inputIsDbf)
{
    const InputFormatRecord record = DecodeInputFormatRecord(bytes);
    // Checks run in this order: version, then file type, then the raw booleans, then the ranges.
    // The first failure decides the result.
    if (MajorVersion(record.Version) != MajorVersion(programVersion))
        return UffCheck::OtherVersion;
    if (record.IsDbf != inputIsDbf)
        return record.IsDbf ? UffCheck::ForDbf : UffCheck::ForText;
    // Booleans are stored as 0 or 1; anything else is damage.
    const Reader in(bytes);
    // The booleans are read from the raw bytes because decoding turns any nonzero value into true,
    // which would hide a stored 2.
    for (int offset : {kFixedReadyOffset, kFixedReadyOffset + 1, kFixedReadyOffset + 2})
        if (bytes[offset] > 1)
            return UffCheck::Damaged;
    for (const FlagField& field : kFlagFields)
        if (!InRange(in.Int(field.offset), 0, 1))
            return UffCheck::Damaged;
    return ValuesInRange(record) ? UffCheck::Accepted : UffCheck::Damaged;
}

// Returns an empty string for Accepted. For OtherVersion, "xx" follows the major part, so "11.02"
// shows as "11.xx".
std::string UffCheckMessage(UffCheck check, const std::string& programVersion)
{
    switch (check) {
    case UffCheck::OtherVersion:
        return "Parametry konfigurace neodpovídají verzi " + MajorVersion(programVersion) + "xx";
    case UffCheck::ForDbf:
        return "Konfigurační soubor je určen pro dBase formát";
    case UffCheck::ForText:
        return "Konfigurační soubor je určen pro textový formát";
    case UffCheck::Damaged:
        return "Konfigurační soubor je poškozen";
    case UffCheck::Accepted:
        break;
    }
    return {};
}

std::filesystem::path UffFileName(const std::filesystem::path& chosen) { return WithExactExtension(chosen, ".uff"); }

UffFileResult SaveUffFile(const std::filesystem::path& file, const InputFormatRecord& record)
{
    // The record is encoded before the read-only test. The error text that SaveWholeFile fills in
    // is dropped, and only the result is returned.
    const auto bytes = EncodeInputFormatRecord(record);
    if (platform::IsReadOnly(file))
        return UffFileResult::ReadOnly;
    std::string message;
    return SaveWholeFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), kUffRecordSize), {},
                         message)
               ? UffFileResult::Done
               : UffFileResult::WriteFailed;
}

UffFileResult LoadUffFile(const std::filesystem::path& file, std::array<unsigned char, kUffRecordSize>& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return UffFileResult::CannotOpen;
    // Asks for one byte more than a record. A longer file gives 517 and a shorter one gives less,
    // so both end as WrongSize. In either case bytes is left untouched.
    char buffer[kUffRecordSize + 1];
    in.read(buffer, sizeof buffer);
    if (in.gcount() != kUffRecordSize)
        return UffFileResult::WrongSize;
    std::copy(buffer, buffer + kUffRecordSize, bytes.begin());
    return UffFileResult::Done;
}

} // namespace zx
