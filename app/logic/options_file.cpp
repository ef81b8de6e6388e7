/*
 * Lays out, writes, reads and checks the fixed-size binary record of the options file, and saves
 * or loads it as a whole. Fields sit at fixed byte offsets: a length-prefixed version text,
 * seventeen 0/1 flags, little-endian 32-bit integers, 10-byte extended reals, two length-prefixed
 * texts and two trailing flags. WriteOptionsRecord writes only those bytes, so the rest of the
 * buffer keeps what it held. ReadOptionsRecord fills a local record and hands it over only when
 * the version matches and every field passes its check. LoadOptionsFile keeps the same
 * all-or-nothing rule for the buffer by reading into a copy.
 */
#include "app/logic/options_file.h"

#include "core/extended_codec.h"
#include "core/file_name_text.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <utility>
#include <vector>

namespace zx {

namespace {

// Offsets of the record.
constexpr std::size_t kVersionAt = 0;
// A length byte at kVersionAt plus up to five characters fill bytes 0..5, which is why the flags
// start at byte 6.
constexpr std::size_t kVersionCapacity = 5;
// Seventeen flags take bytes 6..22; the sixth, NormalHeight, lands on byte 11.
constexpr std::size_t kFirstFlagAt = 6;
constexpr std::size_t kHeightTypeAt = kOptionsHeightTypeOffset;
constexpr std::size_t kGeoDecimalsAt = 28;
constexpr std::size_t kPlaneDecimalsAt = 32;
constexpr std::size_t kFerroAt = 36;
constexpr std::size_t kKfmeDatumAt = 40;
constexpr std::size_t kMapCoordMethodAt = 44;
constexpr std::size_t kSheetInfoAt = 48;
constexpr std::size_t kTopoSegmentsAt = 52;
constexpr std::size_t kGeoidInterpolationAt = 56;
// Each limit takes 10 bytes, so the four fill bytes 60..99 and the uniform name can start at 100.
constexpr std::size_t kMinJAt = 60;
constexpr std::size_t kMaxJAt = 70;
constexpr std::size_t kMinZAt = 80;
constexpr std::size_t kMaxZAt = 90;
constexpr std::size_t kUniformNameAt = 100;
// The uniform name's length byte and up to kOptionsTextCapacity characters must end before this
// offset, or the two texts would overlap.
constexpr std::size_t kProtocolTitleAt = 151;
constexpr std::size_t kPostCorrHeightAt = 204;
constexpr std::size_t kPostCorrCoordAt = 208;
constexpr std::size_t kPostCorrMinPointsAt = 212;
constexpr std::size_t kS42MethodAt = 216;
constexpr std::size_t kZoom3DAt = 220;
// Zoom3D's four bytes end at 223; the two last flags are single bytes after them.
constexpr std::size_t kNoRepeatHeaderAt = 224;
constexpr std::size_t kHeightFromSrtmAt = 225;

// The seventeen Booleans from byte 6 on, in file order.
template <class Record>
auto FlagFields(Record& r)
{
    // As a template, the same list serves WriteOptionsRecord with a const record and
    // ReadOptionsRecord with a writable one; the array order is the file order.
    return std::array{&r.AllowSheetNameEdit, &r.ClearOutputOnFailure, &r.ShowMethodPicture,
                      &r.AnimateOrientationPoint, &r.MarkZm10SheetsInVvp, &r.NormalHeight,
                      &r.NoPostCorrCoords, &r.NoPostCorrHeight, &r.WgsHeightsForAll,
                      &r.AskPointName, &r.CheckMapLimits, &r.FederalSmoNamesIn,
                      &r.FederalSmoNamesOut, &r.DetectNonstandardSmoNames, &r.PrintProtocolHeader,
                      &r.PrintInputValues, &r.KfmeCombinedLabels};
}

// The whole numbers of the record, each with its offset.
template <class Record>
auto IntFields(Record& r)
{
    using Field = std::pair<std::size_t, decltype(&r.HeightType)>;
    // Every field must have HeightType's type, because the pair's pointer type is taken from it.
    return std::array{Field{kHeightTypeAt, &r.HeightType},
                      Field{kGeoDecimalsAt, &r.GeoDecimalsIndex},
                      Field{kPlaneDecimalsAt, &r.PlaneDecimalsIndex},
                      Field{kFerroAt, &r.FerroIndex},
                      Field{kKfmeDatumAt, &r.KfmeDatumIndex},
                      Field{kMapCoordMethodAt, &r.MapCoordMethod},
                      Field{kSheetInfoAt, &r.SheetInfoIndex},
                      Field{kTopoSegmentsAt, &r.TopoSegmentsIndex},
                      Field{kGeoidInterpolationAt, &r.GeoidInterpolationIndex},
                      Field{kPostCorrHeightAt, &r.PostCorrHeightIndex},
                      Field{kPostCorrCoordAt, &r.PostCorrCoordIndex},
                      Field{kPostCorrMinPointsAt, &r.PostCorrMinPoints},
                      Field{kS42MethodAt, &r.S42MethodIndex},
                      Field{kZoom3DAt, &r.Zoom3DIndex}};
}

// The four map limits, 10-byte reals, each with its offset.
template <class Record>
auto LimitFields(Record& r)
{
    using Field = std::pair<std::size_t, decltype(&r.MapLimitMinJ)>;
    return std::array{Field{kMinJAt, &r.MapLimitMinJ}, Field{kMaxJAt, &r.MapLimitMaxJ},
                      Field{kMinZAt, &r.MapLimitMinZ}, Field{kMaxZAt, &r.MapLimitMaxZ}};
}

void PutReal(OptionsFileBuffer& b, std::size_t at, long double value)
{
    const Extended10 bytes = EncodeExtended(value);
    // Writes exactly the ten encoded bytes, so at + 10 must lie within the buffer.
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Only the length byte and the characters it covers are written.
void PutText(OptionsFileBuffer& b, std::size_t at, std::size_t capacity, const std::string& text)
{
    // A longer text is cut to capacity: seven characters into a five-character field keep the
    // first five, and the length byte says 5.
    const std::size_t length = std::min(text.size(), capacity);
    b[at] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, b.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

// False when the length byte claims more than the field holds.
bool GetText(const OptionsFileBuffer& b, std::size_t at, std::size_t capacity, std::string& text)
{
    // A length of 0 gives an empty text; bytes after the stated length are ignored.
    const std::size_t length = b[at];
    if (length > capacity)
        return false;
    const auto* first = reinterpret_cast<const char*>(b.data() + at + 1);
    text.assign(first, length);
    return true;
}

// Accepts 0..items-1.
bool InList(std::int32_t index, int items) { return index >= 0 && index < items; }

// The version up to and including its first "."; empty when it has none.
std::string MajorVersion(const std::string& version)
{
    // Example: "3.14" gives "3." and "3" gives an empty string, which ReadOptionsRecord treats as
    // a wrong version.
    const std::size_t dot = version.find('.');
    return dot == std::string::npos ? std::string() : version.substr(0, dot + 1);
}

} // namespace

std::int32_t GetOptionsInt(const OptionsFileBuffer& buffer, std::size_t offset)
{
    // Little-endian: the byte at offset is the lowest, and four 0xFF bytes read back as -1 through
    // the conversion to signed.
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(buffer[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

void PutOptionsInt(OptionsFileBuffer& buffer, std::size_t offset, std::int32_t value)
{
    // The inverse of GetOptionsInt; a negative value is written as its unsigned bit pattern.
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        buffer[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void WriteOptionsRecord(OptionsFileBuffer& buffer, const OptionsFileRecord& record)
{
    // Gaps between fields and bytes after a text's length keep the buffer's earlier content.
    PutText(buffer, kVersionAt, kVersionCapacity, record.Version);
    const auto flags = FlagFields(record);
    for (std::size_t i = 0; i < flags.size(); ++i)
        buffer[kFirstFlagAt + i] = *flags[i] ? 1 : 0;
    for (const auto& [at, field] : IntFields(record))
        PutOptionsInt(buffer, at, *field);
    for (const auto& [at, field] : LimitFields(record))
        PutReal(buffer, at, *field);
    PutText(buffer, kUniformNameAt, kOptionsTextCapacity, record.UniformPointName);
    PutText(buffer, kProtocolTitleAt, kOptionsTextCapacity, record.ProtocolTitle);
    buffer[kNoRepeatHeaderAt] = record.NoRepeatHeader ? 1 : 0;
    buffer[kHeightFromSrtmAt] = record.HeightFromSrtm ? 1 : 0;
}

OptionsRecordCheck ReadOptionsRecord(OptionsFileRecord& record, const OptionsFileBuffer& buffer,
                                     const std::string& programVersion)
{
    OptionsFileRecord r;
    // A version length byte above 5 is corruption, found before the version is compared.
    if (!GetText(buffer, kVersionAt, kVersionCapacity, r.Version))
        return OptionsRecordCheck::Corrupt;
    const std::string stored = MajorVersion(r.Version);
    // A stored version with no dot, or a different part before its first dot, counts as a wrong
    // version rather than as corruption, so the caller can say which version the parameters need.
    if (stored.empty() || stored != MajorVersion(programVersion))
        return OptionsRecordCheck::WrongVersion;

    // A Boolean written by the program is 0 or 1; anything else is not ours.
    const auto flags = FlagFields(r);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const std::uint8_t byte = buffer[kFirstFlagAt + i];
        if (byte > 1)
            return OptionsRecordCheck::Corrupt;
        *flags[i] = byte == 1;
    }
    // Both trailing flags are checked before either is stored.
    for (std::size_t at : {kNoRepeatHeaderAt, kHeightFromSrtmAt})
        if (buffer[at] > 1)
            return OptionsRecordCheck::Corrupt;
    r.NoRepeatHeader = buffer[kNoRepeatHeaderAt] == 1;
    r.HeightFromSrtm = buffer[kHeightFromSrtmAt] == 1;

    for (const auto& [at, field] : IntFields(r))
        *field = GetOptionsInt(buffer, at);
    // The height type and byte 11 are written together from one radio group;
    // a file where they disagree would leave the height flags undefined.
    if (r.HeightType < 1 || r.HeightType > 4 || r.NormalHeight != (r.HeightType != 2))
        return OptionsRecordCheck::Corrupt;
    const bool listsValid =
        InList(r.GeoDecimalsIndex, kGeoDecimalsItems) && InList(r.PlaneDecimalsIndex, kPlaneDecimalsItems) &&
        InList(r.FerroIndex, kFerroItems) && InList(r.KfmeDatumIndex, kKfmeDatumItems) &&
        InList(r.SheetInfoIndex, kSheetInfoItems) && InList(r.TopoSegmentsIndex, kTopoSegmentsItems) &&
        InList(r.GeoidInterpolationIndex, kGeoidInterpolationItems) &&
        InList(r.PostCorrHeightIndex, kPostCorrHeightItems) && InList(r.PostCorrCoordIndex, kPostCorrCoordItems) &&
        InList(r.PostCorrMinPoints, kPostCorrMinPointsMax + 1) && InList(r.S42MethodIndex, kS42MethodItems) &&
        InList(r.Zoom3DIndex, kZoom3DItems);
    if (!listsValid)
        return OptionsRecordCheck::Corrupt;

    for (const auto& [at, field] : LimitFields(r)) {
        *field = DecodeExtended(buffer.data() + at);
        // NaN and infinities are rejected; any finite value, however large, passes.
        if (!std::isfinite(*field))
            return OptionsRecordCheck::Corrupt;
    }

    if (!GetText(buffer, kUniformNameAt, kOptionsTextCapacity, r.UniformPointName) ||
        !GetText(buffer, kProtocolTitleAt, kOptionsTextCapacity, r.ProtocolTitle))
        return OptionsRecordCheck::Corrupt;

    // Only here does the caller's record change; every earlier return leaves it as passed in.
    record = std::move(r);
    return OptionsRecordCheck::Valid;
}

std::filesystem::path WithCfgExtension(const std::filesystem::path& path)
{
    return WithExactExtension(path, ".cfg");
}

bool SaveOptionsFile(const std::filesystem::path& path, const OptionsFileBuffer& buffer, std::string& message)
{
    // The file goes to the .cfg path, and both messages name that path rather than the one passed
    // in.
    const std::filesystem::path target = WithCfgExtension(path);
    const std::string name = FileNameShown(target);
    const std::string_view bytes(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    if (!SaveWholeFile(target, bytes, "Konfigurační soubor " + name + " nelze uložit", message))
        return false;
    message = "Konfigurační soubor " + name + " byl uložen";
    return true;
}

bool LoadOptionsFile(const std::filesystem::path& path, OptionsFileBuffer& buffer, OptionsFileRecord& record,
                     const std::string& programVersion, std::string& message)
{
    const std::string name = FileNameShown(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message = "Konfigurační soubor " + name + " nelze načíst";
        return false;
    }
    // One byte more than a record tells a longer file from an exact one.
    std::vector<char> bytes(kOptionsFileSize + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Only a hard stream error refuses here; a short file merely sets eof and fail and is judged
    // by its size below.
    if (in.bad()) {
        message = "Konfigurační soubor " + name + " nelze načíst";
        return false;
    }
    // The bytes actually read, from 0 to kOptionsFileSize + 1.
    const auto got = static_cast<std::size_t>(in.gcount());

    // Into a copy: a refused file leaves the buffer and the options as they were.
    // An older version's shorter file fills only the leading part; the rest
    // keeps what the buffer held.  A file that does not even hold the version
    // text, or holds more than a record, is no settings file of any version.
    OptionsFileBuffer candidate = buffer;
    std::copy_n(bytes.begin(), std::min(got, kOptionsFileSize), candidate.begin());
    OptionsFileRecord loaded;
    // Example: five bytes are fewer than the six the version field needs, and kOptionsFileSize + 1
    // bytes mean a longer file; both are corrupt without parsing.
    const bool sized = got >= kVersionAt + 1 + kVersionCapacity && got <= kOptionsFileSize;
    const OptionsRecordCheck check =
        sized ? ReadOptionsRecord(loaded, candidate, programVersion) : OptionsRecordCheck::Corrupt;
    if (check == OptionsRecordCheck::WrongVersion) {
        // Names only the program's major version, such as "3." followed by "xx".
        message = "Parametry neodpovídají verzi " + MajorVersion(programVersion) + "xx";
        return false;
    }
    if (check == OptionsRecordCheck::Corrupt) {
        message = "Konfigurační soubor " + name + " je poškozený nebo neúplný";
        return false;
    }
    // The buffer and the record change only together, on success.
    buffer = candidate;
    record = std::move(loaded);
    message = "Konfigurační soubor " + name + " byl načten";
    return true;
}

} // namespace zx
