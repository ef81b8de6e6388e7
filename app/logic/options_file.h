#pragma once

// The user options file (".cfg"): one 228-byte record, little-endian, read
// and written in one block.  Lists are stored as item indexes, reals as
// 10-byte extended reals, texts as a length byte and up to 50 Windows-1250
// characters.  The record buffer lives as long as the options window: bytes
// the record does not interpret (reserved bytes, the characters past a text's
// length) are written back as the last loaded file left them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zx {

inline constexpr std::size_t kOptionsFileSize = 228;
inline constexpr std::size_t kOptionsTextCapacity = 50;

using OptionsFileBuffer = std::array<std::uint8_t, kOptionsFileSize>;

// What the record interprets, field by field in file order (offset in the
// comment).  Item indexes count from 0 in the lists of the options window.
struct OptionsFileRecord {
    std::string Version;                 // 0: length byte + 5 characters, "11.02"
    bool AllowSheetNameEdit = false;     // 6
    bool ClearOutputOnFailure = false;   // 7
    bool ShowMethodPicture = false;      // 8
    bool AnimateOrientationPoint = false;  // 9
    bool MarkZm10SheetsInVvp = false;    // 10
    bool NormalHeight = false;           // 11: not "Elipsoidická"
    bool NoPostCorrCoords = false;       // 12
    bool NoPostCorrHeight = false;       // 13
    bool WgsHeightsForAll = false;       // 14: "Hel [WGS84] pro všechny systémy"
    bool AskPointName = false;           // 15
    bool CheckMapLimits = false;         // 16
    bool FederalSmoNamesIn = false;      // 17
    bool FederalSmoNamesOut = false;     // 18
    bool DetectNonstandardSmoNames = false;  // 19
    bool PrintProtocolHeader = false;    // 20
    bool PrintInputValues = false;       // 21
    bool KfmeCombinedLabels = false;     // 22
    std::int32_t HeightType = 0;         // 24: 1 Bpv, 2 ellipsoidal, 3 EVRS 2007, 4 EVRS-NR
    std::int32_t GeoDecimalsIndex = 0;   // 28: "2" .. "9"
    std::int32_t PlaneDecimalsIndex = 0;  // 32: "0" .. "5"
    std::int32_t FerroIndex = 0;         // 36
    std::int32_t KfmeDatumIndex = 0;     // 40
    std::int32_t MapCoordMethod = 0;     // 44: 1, 2, else "koso"
    std::int32_t SheetInfoIndex = 0;     // 48: "0" .. "3" seconds
    std::int32_t TopoSegmentsIndex = 0;  // 52: "2" .. "40"
    std::int32_t GeoidInterpolationIndex = 0;  // 56
    long double MapLimitMinJ = 0.0L;     // 60
    long double MapLimitMaxJ = 0.0L;     // 70
    long double MapLimitMinZ = 0.0L;     // 80
    long double MapLimitMaxZ = 0.0L;     // 90
    std::string UniformPointName;        // 100: length byte + 50 characters
    std::string ProtocolTitle;           // 151: length byte + 50 characters
    std::int32_t PostCorrHeightIndex = 0;  // 204: "1" .. "50"
    std::int32_t PostCorrCoordIndex = 0;   // 208: "1" .. "50"
    std::int32_t PostCorrMinPoints = 0;    // 212: 0 .. 20
    std::int32_t S42MethodIndex = 0;       // 216
    std::int32_t Zoom3DIndex = 0;          // 220: "8" .. "18"
    bool NoRepeatHeader = false;           // 224
    bool HeightFromSrtm = false;           // 225
};

// Sizes of the lists behind the item indexes, for the checks of a loaded record.
inline constexpr int kGeoDecimalsItems = 8;
inline constexpr int kPlaneDecimalsItems = 6;
inline constexpr int kFerroItems = 2;
inline constexpr int kKfmeDatumItems = 4;
inline constexpr int kSheetInfoItems = 6;
inline constexpr int kTopoSegmentsItems = 11;
inline constexpr int kGeoidInterpolationItems = 4;
inline constexpr int kPostCorrHeightItems = 13;
inline constexpr int kPostCorrCoordItems = 10;
inline constexpr int kPostCorrMinPointsMax = 20;
inline constexpr int kS42MethodItems = 3;
inline constexpr int kZoom3DItems = 11;

// Offsets of the two height-type fields, which loading may change in the buffer.
inline constexpr std::size_t kOptionsNormalHeightOffset = 11;
inline constexpr std::size_t kOptionsHeightTypeOffset = 24;

// A 32-bit little-endian integer of the buffer.
std::int32_t GetOptionsInt(const OptionsFileBuffer& buffer, std::size_t offset);
void PutOptionsInt(OptionsFileBuffer& buffer, std::size_t offset, std::int32_t value);

// Writes the interpreted fields into buffer and leaves every other byte as it
// is.  Texts longer than 50 characters are cut to 50.
void WriteOptionsRecord(OptionsFileBuffer& buffer, const OptionsFileRecord& record);

enum class OptionsRecordCheck { Valid, WrongVersion, Corrupt };

// Reads buffer into record and checks it: the version must agree with
// programVersion up to and including the first "."; Booleans must be 0 or 1,
// text lengths at most 50, item indexes inside their lists, the height type
// 1..4 and agreeing with byte 11, the limits finite numbers.  record is
// filled only when the answer is Valid.
OptionsRecordCheck ReadOptionsRecord(OptionsFileRecord& record, const OptionsFileBuffer& buffer,
                                     const std::string& programVersion);

// "plan" -> "plan.cfg", "plan.CFG" -> "plan.CFG.cfg": only ".cfg" exactly counts.
std::filesystem::path WithCfgExtension(const std::filesystem::path& path);

// Writes buffer to path (its extension settled by WithCfgExtension first).
// message: the Czech note for the user, on success as on failure.  A
// read-only target is refused, not made writable.
bool SaveOptionsFile(const std::filesystem::path& path, const OptionsFileBuffer& buffer, std::string& message);

// Reads path, leaving it as it is (read-only stays read-only).  The file fills
// the leading part of buffer (all of it for a whole record; an older version's
// shorter file leaves the rest as it was); when ReadOptionsRecord accepts the
// result, buffer and record are replaced.  A file shorter than the version
// text or longer than a record is refused.  Otherwise both stay as they were
// and message says why.
bool LoadOptionsFile(const std::filesystem::path& path, OptionsFileBuffer& buffer, OptionsFileRecord& record,
                     const std::string& programVersion, std::string& message);

} // namespace zx
