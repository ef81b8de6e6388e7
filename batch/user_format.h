#pragma once

// The user input format: how the records of a text, CSV or dBase point file
// are laid out and read.  UserInputFormat holds the active format that the
// line parser applies; UserFormatChoices holds the editor's choices (the
// positions in its lists), which StoreUserFormatSettings turns into the
// format's reading rules and the .uff file stores.

#include "core/height_input.h"
#include "core/one_based_array.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

inline constexpr int kUserFormatItems = 12;
inline constexpr int kUserFormatCodes = 17;
inline constexpr int kUserFormatKinds = 13;
inline constexpr int kUserFormatDbfItems = 6;
inline constexpr int kMaxMandatoryCodes = 3;
// An item end of 400 reaches to the end of the line.
inline constexpr int kFixedLineEnd = 400;

// Meaning codes of the items.
enum UserFormatCode : int {
    kCodeUnused = 0,
    kCodeName = 1,
    kCodeHeight = 2,
    kCodeSheet = 3,
    kCodeMapZ = 4,
    kCodeMapJ = 5,
    kCodeLatitude = 6,
    kCodeLongitude = 7,
    kCodeLatLon = 8,
    kCodeGeocentricX = 9,
    kCodeGeocentricY = 10,
    kCodeGeocentricZ = 11,
    kCodePlaneFirst = 12,
    kCodePlaneSecond = 13,
    kCodeZone = 14,
    kCodeGridCode = 15,
    kCodeDescription = 16,
    kCodeSecondDescription = 17,
};

// Kinds of input coordinates.
enum UserFormatKindCode : int {
    kFormatNone = 0,
    kFormatMap = 1,
    kFormatPlaneUnchosen = 2,
    kFormatGeographic = 3,
    kFormatGeocentric = 4,
    kFormatJtsk = 5,
    kFormatS42 = 6,
    kFormatUtm = 7,
    kFormatEtrsLaea = 8,
    kFormatEtrsLcc = 9,
    kFormatEtrsTm = 10,
    kFormatMgrs = 11,
    kFormatGeoref = 12,
    kFormatKfme = 13,
};

using MandatoryCodeSet = std::array<std::int32_t, kMaxMandatoryCodes>;

struct UserInputFormat {
    std::int32_t UserFormatKind = kFormatNone;
    std::int32_t UserFormatItemCount = 0;
    OneBasedArray<std::int32_t, kUserFormatItems> UserFormatItemCodes{};
    OneBasedArray<std::int32_t, kUserFormatCodes> UserFormatItemOfCode{};
    OneBasedArray<std::int32_t, kUserFormatCodes> UserFormatFieldOfCode{};
    OneBasedArray<std::int32_t, kUserFormatCodes> UserFormatDbfColumnOfCode{};
    OneBasedArray<std::int32_t, kUserFormatDbfItems> UserFormatDbfColumns{};
    OneBasedArray<std::int32_t, kUserFormatItems> FixedItemStarts{};
    OneBasedArray<std::int32_t, kUserFormatItems> FixedItemEnds{};
    bool FixedFormatReady = false;
    bool UserFormatFixed = false;
    std::int32_t UserFormatLastItem = 0;
    std::int32_t UserFormatHeaderLines = 0;
    std::string UserFormatSeparator = "\t";
    std::int32_t UserFormatBlankCount = 2;
    bool UserFormatCollapseBlanks = false;
    bool UserFormatCsvQuotes = false;
    std::string UserFormatDecimalSign = ".";
    std::int32_t UserFormatSystem = 1;
    std::uint8_t UserFormatHeightKind = 1;
    bool UserFormatHeightsEvrs = false;
    bool UserFormatHeightsEvrsNr = false;
    bool UserFormatEllipsoidalPerSystem = true;
    bool UserFormatGisXy = false;
    std::int32_t UserFormatAngleFormat = 1;
    bool UserFormatPrefix = false;
    std::int32_t UserFormatMapMethod = 2;
    std::int32_t UserFormatMapOrientation = 1;
    bool UserFormatTopoWgs84 = false;
    std::int32_t UserFormatCadastralSystem = 0;
    bool UserFormatSet = false;
    // Mandatory codes per kind; the confirmation and the latitude-longitude
    // choice of a geographic format change them, the .uff file keeps them.
    OneBasedArray<std::int32_t, kUserFormatKinds> UserFormatMandatoryCount{};
    OneBasedArray<MandatoryCodeSet, kUserFormatKinds> UserFormatMandatoryCodes{};

    UserInputFormat();
    bool operator==(const UserInputFormat&) const = default;
};

extern UserInputFormat userInputFormat;

// The editor's choices, each the 0-based position in its list.
struct UserFormatChoices {
    std::int32_t HeaderIndex = 0;     // "0" … "10"
    std::int32_t SeparatorIndex = 0;  // "tabulátor", "mezery", "středník", "pevná délka"
    std::int32_t DecimalIndex = 0;    // "tečka", "čárka"
    std::int32_t SystemIndex = 0;     // "WGS84/UTM", "Bessel/S-JTSK", "Krasovskij/S-42", "GRS80/ETRS-89"
    std::int32_t HeightIndex = 1;     // "elipsoidická", "nadmořská BpV", "nadmořská EVRS - NR", "nadmořská EVRS  2007"
    std::int32_t MapMethodIndex = 1;  // "1 kolmice", "2 kolmice", "kosodélník"
    std::int32_t OrientationIndex = 0;
    std::int32_t TopoIndex = 0;  // "S-42", "WGS84/UTM"
    std::int32_t AngleIndex = 0;
    std::int32_t PrefixIndex = 0;
    std::int32_t GroupIndex = 0;
    std::int32_t SubgroupIndex = 0;
    std::int32_t BlankCountIndex = 0;  // ">1", "1", "?"
    bool HelForAllSystems = false;     // "Hel [WGS84] pro všechny systémy"
    bool GisXy = false;
    std::int32_t CadastralIndex = 0;
    bool CsvQuotes = false;
    OneBasedArray<std::int32_t, kUserFormatItems> MeaningIndex{};

    bool operator==(const UserFormatChoices&) const = default;
};

inline constexpr int kSeparatorTab = 0;
inline constexpr int kSeparatorBlanks = 1;
inline constexpr int kSeparatorSemicolon = 2;
inline constexpr int kSeparatorFixed = 3;
inline constexpr int kGroupPlane = 2;
inline constexpr int kSubgroupJtsk = 1;

// The group and subgroup lists of the editor, in their order.
extern const std::vector<std::string> kUserFormatGroups;
extern const std::vector<std::string> kUserFormatSubgroups;
extern const std::array<std::string, 16> UserFormatMessages;
// The message of a ".CSV" input separated by commas (code 15).
inline constexpr int kCsvNotSemicolonCode = 15;

// A line of a ".CSV" input separated by commas, as English-language
// spreadsheets write CSV, while the program reads the Czech semicolon form.
bool IsCommaSeparatedLine(std::string_view line);

struct MeaningList {
    std::vector<std::string> names;
    std::vector<std::int32_t> codes;
};
// UserFormatMeaningNames and UserFormatMeaningCodes of a kind (empty for 0 and 2).
const MeaningList& MeaningsOfKind(int kind);

int KindOfGroup(int groupIndex, int subgroupIndex);

// The meaning "šířka délka" of a geographic format asks for itself alone,
// any other choice for latitude and longitude.
void UpdateGeographicMandatory(UserInputFormat& format);

// UserFormatLastItem := the last item with a meaning (0 when none).
void CountAssignedItems(UserInputFormat& format);

// How the format's heights are taken: its own height kind and EVRS choice,
// whatever the main window's settings say.
HeightInput HeightInputOf(const UserInputFormat& format);

// The reading rules from the editor's choices.
void StoreUserFormatSettings(const UserFormatChoices& choices, UserInputFormat& format);

using ItemPreviews = OneBasedArray<std::string, kUserFormatItems>;

struct ValidationResult {
    int code = 0;             // index into UserFormatMessages
    std::string missing;      // code 3: the names of the missing items, joined by ","
    bool zoneNote = false;    // UTM or ETRS-TM without a zone item
    std::string Message() const;
};

ValidationResult ValidateUserFormat(const UserInputFormat& format, const ItemPreviews& previews, bool dbf);

// "Nastavit konfiguraci": on success the format takes the choices and is set;
// a refusal leaves it as it was.
ValidationResult ConfirmUserFormat(UserInputFormat& format, const UserFormatChoices& choices,
                                   const ItemPreviews& previews, bool dbf);

} // namespace zx
