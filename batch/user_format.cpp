/*
 * Holds the program-wide format and the per-kind tables of mandatory codes and item meanings,
 * turns the editor's list positions into reading rules, and checks a format against the first data
 * line's item previews. ConfirmUserFormat drives the flow. It copies the format, applies
 * StoreUserFormatSettings, fixes the last item and the code-to-item map, relaxes the UTM and
 * ETRS-TM mandatory counts, and runs ValidateUserFormat. Only if that passes does it fill the
 * per-code field or DBF column and write the copy back. ValidateUserFormat checks in a fixed order
 * and returns the first failure as an index into UserFormatMessages.
 */
#include "batch/user_format.h"

#include "core/number_text.h"

namespace zx {

// The constructor fills its mandatory tables from kMandatory, so they hold valid values before any
// other code runs.
UserInputFormat userInputFormat;

namespace {

// The mandatory codes of each kind.  Constant-initialised, so that the
// program-wide format, built before any code runs, already finds them.
struct MandatoryCodes {
    std::int32_t count;
    MandatoryCodeSet codes;
};

// Indexed by kind. Only the first count entries of codes matter, and unused slots are -1, which
// the validation neither finds nor reports as missing.
constexpr MandatoryCodes kMandatory[kUserFormatKinds + 1] = {
    {0, {-1, -1, -1}},   // none
    {3, {3, 4, 5}},      // map
    {0, {-1, -1, -1}},   // plane without a subgroup
    {2, {6, 7, -1}},     // geographic
    {3, {9, 10, 11}},    // geocentric
    {2, {12, 13, -1}},   // S-JTSK
    {2, {12, 13, -1}},   // S-42
    {3, {12, 13, 14}},   // UTM: the confirmation drops the zone
    {2, {12, 13, -1}},   // ETRS-LAEA
    {2, {12, 13, -1}},   // ETRS-LCC
    {3, {12, 13, 14}},   // ETRS-TMzn: as UTM
    {1, {15, -1, -1}},   // MGRS
    {1, {15, -1, -1}},   // GEOREF
    {1, {15, -1, -1}},   // mapping grid
};

// The names of the codes in the list of missing items.
constexpr const char* kMissingNames[kUserFormatCodes + 1] = {
    "", "", "", "označení mapy", "Z souřadnice", "J souřadnice", "zem. šířka", "zem. délka", "zem. šířka délka",
    "X-geoc.", "Y-geoc.", "Z-geoc.", "Y/East", "X/North", "zóna UTM", "kód MGRS/GEOREF", "", ""};

// Names and codes stay parallel, position by position. With zone true the codes are
// {0,1,2,12,13,14,16,17}; without it the 14 is left out.
MeaningList PlaneList(const char* first, const char* second, bool zone)
{
    MeaningList list{{"nepoužito", "název bodu", "výška", first, second}, {0, 1, 2, 12, 13}};
    if (zone) {
        list.names.push_back("zóna");
        list.codes.push_back(14);
    }
    list.names.insert(list.names.end(), {"popis bodu", "doplňující popis bodu"});
    list.codes.insert(list.codes.end(), {16, 17});
    return list;
}

// A text is a number only when ParseNumberText reports code 0; the parsed value itself is
// discarded.
bool IsNumber(const std::string& text)
{
    long double value;
    int code;
    ParseNumberText(text, value, code);
    return code == 0;
}

// Only items 1..UserFormatItemCount are scanned, so codes left in higher slots are ignored. A
// count above 1 means a duplicate.
int ItemsHolding(const UserInputFormat& f, int code)
{
    int count = 0;
    for (int i = 1; i <= f.UserFormatItemCount; ++i)
        count += f.UserFormatItemCodes[i] == code;
    return count;
}

// Returns the first item holding the code, or 0 when none does.
int ItemHolding(const UserInputFormat& f, int code)
{
    for (int i = 1; i <= f.UserFormatItemCount; ++i)
        if (f.UserFormatItemCodes[i] == code)
            return i;
    return 0;
}

// When no item holds the code, returns a static empty string; otherwise returns a reference into
// previews, which must outlive its use.
const std::string& PreviewOf(const UserInputFormat& f, const ItemPreviews& previews, int code)
{
    static const std::string none;
    const int item = ItemHolding(f, code);
    return item > 0 ? previews[item] : none;
}

// Stops at the first failing code. A code held by no item is tested through its empty preview.
bool PreviewsAreNumbers(const UserInputFormat& f, const ItemPreviews& previews, std::initializer_list<int> codes)
{
    for (int code : codes)
        if (!IsNumber(PreviewOf(f, previews, code)))
            return false;
    return true;
}

} // namespace

const std::vector<std::string> kUserFormatGroups = {"nezvoleno", "Mapové", "Rovinné", "Geografické", "Geocentrické"};
const std::vector<std::string> kUserFormatSubgroups = {"nezvoleno", "S-JTSK",   "S-42",  "UTM/WGS84",   "ETRS-LAEA",
                                                        "ETRS-LCC",  "ETRS-TMzn", "MGRS", "GEOREF", "Mapovací síť"};

const std::array<std::string, 16> UserFormatMessages = {
    "Konfigurace je nastavena korektně",
    "Není nastaven typ vstupních souřadnic",
    "Typ vstupu vyžaduje větší počet položek",
    "Nejsou nastaveny všechny povinné položky",
    "Povinné položky jsou duplicitní",
    "Jsou nastaveny duplicitní položky",
    "Není jednoznačně určen formát šířka/délka",
    "Není nastavena konfigurace pro pevnou délku položek",
    "Všechny povinné položky nemají přiřazenu hodnotu z DBF tabulky",
    "Je nastaven duplicitní odkaz na položky DBF tabulky",
    "Geografické souřadnice neodpovídají nastavenému formátu",
    "Neodpovídá formát Z nebo J mapové souřadnice",
    "Neodpovídá formát geografických souřadnic",
    "Neodpovídá formát rovinných souřadnic",
    "Neodpovídá formát geocentrických souřadnic",
    "Položky souboru CSV musí být odděleny středníkem",
};

bool IsCommaSeparatedLine(std::string_view line)
{
    // A line with both separators counts as the semicolon form. For example, "1,2,3" gives true
    // and "1,5;2" gives false.
    return line.find(',') != std::string_view::npos && line.find(';') == std::string_view::npos;
}

// Kind 0 is never filled and keeps its value-initialised zeros.
UserInputFormat::UserInputFormat()
{
    for (int k = 1; k <= kUserFormatKinds; ++k) {
        UserFormatMandatoryCount[k] = kMandatory[k].count;
        UserFormatMandatoryCodes[k] = kMandatory[k].codes;
    }
}

// The lists are indexed by kind; kinds 0 and 2 and any out-of-range kind get the empty list. Kind
// 9 shows North/East but keeps codes 12 and 13 in the same order as the others.
const MeaningList& MeaningsOfKind(int kind)
{
    static const MeaningList empty;
    static const MeaningList lists[kUserFormatKinds + 1] = {
        empty,
        {{"nepoužito", "název bodu", "výška", "označení mapy", "souřadnice Z", "souřadnice J", "popis bodu",
          "doplňující popis bodu"},
         {0, 1, 2, 3, 4, 5, 16, 17}},
        empty,
        {{"nepoužito", "název bodu", "výška", "šířka", "délka", "šířka délka", "popis bodu", "doplňující popis bodu"},
         {0, 1, 2, 6, 7, 8, 16, 17}},
        {{"nepoužito", "název bodu", "X", "Y", "Z", "popis bodu", "doplňující popis bodu"}, {0, 1, 9, 10, 11, 16, 17}},
        PlaneList("Y", "X", false),
        PlaneList("Y", "X", false),
        PlaneList("Y", "X", true),
        PlaneList("Y", "X", false),
        PlaneList("North", "East", false),
        PlaneList("Y", "X", true),
        {{"nepoužito", "název bodu", "výška", "kód", "popis bodu", "doplňující popis bodu"}, {0, 1, 2, 15, 16, 17}},
        {{"nepoužito", "název bodu", "výška", "kód", "popis bodu", "doplňující popis bodu"}, {0, 1, 2, 15, 16, 17}},
        {{"nepoužito", "název bodu", "výška", "kód", "popis bodu", "doplňující popis bodu"}, {0, 1, 2, 15, 16, 17}},
    };
    return kind >= 0 && kind <= kUserFormatKinds ? lists[kind] : empty;
}

// In the plane group, subgroup s becomes kind 4+s: S-JTSK (1) gives 5 and mapping grid (9) gives
// 13, while subgroup 0 gives kind 2. Groups 0, 1, 3 and 4 map to themselves, and any other group
// gives kind 0.
int KindOfGroup(int groupIndex, int subgroupIndex)
{
    if (groupIndex == kGroupPlane)
        return subgroupIndex == 0 ? kFormatPlaneUnchosen : 4 + subgroupIndex;
    return groupIndex >= 0 && groupIndex <= 4 ? groupIndex : kFormatNone;
}

void UpdateGeographicMandatory(UserInputFormat& format)
{
    if (ItemsHolding(format, kCodeLatLon) > 0) {
        format.UserFormatMandatoryCount[kFormatGeographic] = 1;
        format.UserFormatMandatoryCodes[kFormatGeographic] = {kCodeLatLon, -1, -1};
    } else {
        format.UserFormatMandatoryCount[kFormatGeographic] = 2;
        format.UserFormatMandatoryCodes[kFormatGeographic] = {kCodeLatitude, kCodeLongitude, -1};
    }
}

// Scans downward from item 12 and stops at the first item with a meaning, so gaps before it still
// count.
void CountAssignedItems(UserInputFormat& format)
{
    format.UserFormatLastItem = 0;
    for (int i = kUserFormatItems; i >= 1; --i)
        if (format.UserFormatItemCodes[i] != kCodeUnused) {
            format.UserFormatLastItem = i;
            return;
        }
}

// The system, map method, orientation and angle indexes are stored one higher. Height index 2 or 3
// means altitude (kind 1) with EVRS, and index 2 alone marks EVRS-NR.
void StoreUserFormatSettings(const UserFormatChoices& c, UserInputFormat& f)
{
    f.UserFormatCsvQuotes = c.CsvQuotes;
    f.UserFormatGisXy = c.GisXy;
    f.UserFormatHeaderLines = c.HeaderIndex;
    f.UserFormatSystem = c.SystemIndex + 1;
    f.UserFormatEllipsoidalPerSystem = !c.HelForAllSystems;
    f.UserFormatBlankCount = c.BlankCountIndex;
    f.UserFormatCollapseBlanks = false;
    // Index 0 (">1") stores a count of 2 and collapses blanks only for the blank separator. With
    // blanks and index 0 the separator becomes two spaces; index 1 gives " ", and index 2 ("?")
    // gives " " with a count of 2.
    if (c.BlankCountIndex == 0) {
        f.UserFormatBlankCount = 2;
        f.UserFormatCollapseBlanks = c.SeparatorIndex == kSeparatorBlanks;
    }
    f.UserFormatMapMethod = c.MapMethodIndex + 1;
    f.UserFormatMapOrientation = c.OrientationIndex + 1;
    f.UserFormatAngleFormat = c.AngleIndex + 1;
    if (c.HeightIndex >= 2) {
        f.UserFormatHeightKind = 1;
        f.UserFormatHeightsEvrs = true;
        f.UserFormatHeightsEvrsNr = c.HeightIndex == 2;
    } else {
        f.UserFormatHeightKind = static_cast<std::uint8_t>(c.HeightIndex);
        f.UserFormatHeightsEvrs = false;
        f.UserFormatHeightsEvrsNr = false;
    }
    f.UserFormatTopoWgs84 = c.TopoIndex == 1;
    f.UserFormatCadastralSystem = c.CadastralIndex;
    f.UserFormatPrefix = c.PrefixIndex == 1;
    f.UserFormatDecimalSign = c.DecimalIndex == 1 ? "," : ".";
    if (c.SeparatorIndex == kSeparatorTab)
        f.UserFormatSeparator = "\t";
    else if (c.SeparatorIndex == kSeparatorSemicolon)
        f.UserFormatSeparator = ";";
    else
        f.UserFormatSeparator = c.BlankCountIndex == 2 ? " " : std::string(f.UserFormatBlankCount, ' ');
    f.UserFormatFixed = c.SeparatorIndex == kSeparatorFixed;
}

std::string ValidationResult::Message() const
{
    // Only code 3 appends the missing names after a CRLF. For any other code, at() throws
    // std::out_of_range past index 15.
    if (code == 3)
        return UserFormatMessages[3] + "\r\nNanastaveno: " + missing;
    return UserFormatMessages.at(code);
}

ValidationResult ValidateUserFormat(const UserInputFormat& f, const ItemPreviews& previews, bool dbf)
{
    ValidationResult result;
    const int k = f.UserFormatKind;
    // Kinds 0 and 2 and any out-of-range kind have no meaning list, so they report that no input
    // type is set.
    if (k <= kFormatNone || k == kFormatPlaneUnchosen || k > kUserFormatKinds) {
        result.code = 1;
        return result;
    }
    const int n = f.UserFormatItemCount;
    const int m = f.UserFormatMandatoryCount[k];
    int withMeaning = 0;
    for (int i = 1; i <= n; ++i)
        withMeaning += f.UserFormatItemCodes[i] != kCodeUnused;
    // Both the item count and the number of items with a meaning must reach the mandatory count.
    if (n < m || withMeaning < m) {
        result.code = 2;
        return result;
    }
    // Any meaning of this kind other than unused may appear in at most one item.
    for (std::int32_t code : MeaningsOfKind(k).codes)
        if (code != kCodeUnused && ItemsHolding(f, code) > 1) {
            result.code = 5;
            return result;
        }
    // The combined latitude-longitude item excludes separate latitude and longitude items.
    if (ItemsHolding(f, kCodeLatLon) > 0 && ItemsHolding(f, kCodeLatitude) + ItemsHolding(f, kCodeLongitude) > 0) {
        result.code = 6;
        return result;
    }
    int found = 0;
    bool twice = false;
    // For example, a geographic format with neither coordinate collects "zem. šířka,zem. délka".
    for (int j = 0; j < m; ++j) {
        const int code = f.UserFormatMandatoryCodes[k][j];
        const int holders = code > 0 ? ItemsHolding(f, code) : 0;
        if (holders > 0)
            ++found;
        else if (code > 0)
            result.missing += (result.missing.empty() ? "" : ",") + std::string(kMissingNames[code]);
        twice = twice || holders > 1;
    }
    if (found < m) {
        result.code = 3;
        return result;
    }
    // The names are kept only in the code 3 result.
    result.missing.clear();
    if (twice) {
        result.code = 4;
        return result;
    }
    if (dbf) {
        // Only the first 6 items can have a DBF column. Each mandatory code held by one of them
        // with a column above 0 counts once toward m.
        const int items = n < kUserFormatDbfItems ? n : kUserFormatDbfItems;
        int assigned = 0;
        for (int i = 1; i <= items; ++i) {
            const int code = f.UserFormatItemCodes[i];
            for (int j = 0; j < m; ++j)
                if (code > 0 && code == f.UserFormatMandatoryCodes[k][j] && f.UserFormatDbfColumns[i] > 0)
                    ++assigned;
        }
        if (assigned < m) {
            result.code = 8;
            return result;
        }
        // Two items may share a column only if both are the name or the description.
        auto nameOrDescription = [](int code) { return code == kCodeName || code == kCodeDescription; };
        for (int i = 1; i <= items; ++i)
            for (int j = i + 1; j <= items; ++j)
                if (f.UserFormatDbfColumns[i] > 0 && f.UserFormatDbfColumns[i] == f.UserFormatDbfColumns[j] &&
                    !(nameOrDescription(f.UserFormatItemCodes[i]) && nameOrDescription(f.UserFormatItemCodes[j]))) {
                    result.code = 9;
                    return result;
                }
    }
    if (k == kFormatGeographic) {
        const char sign = f.UserFormatDecimalSign.empty() ? '.' : f.UserFormatDecimalSign[0];
        for (int i = 1; i <= n; ++i) {
            const int code = f.UserFormatItemCodes[i];
            if (code != kCodeLatitude && code != kCodeLongitude && code != kCodeLatLon)
                continue;
            // The decimal sign must appear within the first 4 characters exactly when the angle
            // format is 3 (angle index 2). For example, "50.123" with format 1 gives code 10.
            const bool hasSign = previews[i].substr(0, 4).find(sign) != std::string::npos;
            if (hasSign != (f.UserFormatAngleFormat == 3)) {
                result.code = 10;
                return result;
            }
        }
        // With format 3, separate latitude and longitude previews must parse as numbers once a
        // leading prefix character is dropped; the combined item is not checked here.
        if (f.UserFormatAngleFormat == 3)
            for (int code : {kCodeLatitude, kCodeLongitude}) {
                if (ItemHolding(f, code) == 0)
                    continue;
                std::string text = PreviewOf(f, previews, code);
                if (f.UserFormatPrefix && !text.empty())
                    text.erase(0, 1);
                if (!IsNumber(text)) {
                    result.code = 12;
                    return result;
                }
            }
    }
    // The kind decides which branch applies. Kinds 5..10 are the plane systems, while MGRS, GEOREF
    // and the mapping grid get no numeric check.
    if (k == kFormatMap && !PreviewsAreNumbers(f, previews, {kCodeMapZ, kCodeMapJ}))
        result.code = 11;
    else if (k >= kFormatJtsk && k <= kFormatEtrsTm && !PreviewsAreNumbers(f, previews, {kCodePlaneFirst, kCodePlaneSecond}))
        result.code = 13;
    else if (k == kFormatGeocentric &&
             !PreviewsAreNumbers(f, previews, {kCodeGeocentricX, kCodeGeocentricY, kCodeGeocentricZ}))
        result.code = 14;
    if (result.code != 0)
        return result;
    // The note is set only when validation passes and no zone item exists.
    result.zoneNote = (k == kFormatUtm || k == kFormatEtrsTm) && ItemsHolding(f, kCodeZone) == 0;
    return result;
}

ValidationResult ConfirmUserFormat(UserInputFormat& format, const UserFormatChoices& choices,
                                   const ItemPreviews& previews, bool dbf)
{
    const bool fixed = !dbf && choices.SeparatorIndex == kSeparatorFixed;
    // A refusal here still clears UserFormatSet on the live format, unlike the later refusals.
    if (fixed && !format.FixedFormatReady) {
        format.UserFormatSet = false;
        return ValidationResult{7, {}, false};
    }
    // All changes go to the copy, so a failed validation leaves format as it was.
    UserInputFormat candidate = format;
    StoreUserFormatSettings(choices, candidate);
    // A DBF input keeps its stored UserFormatLastItem.
    if (!dbf)
        CountAssignedItems(candidate);
    // When two items hold the same code, the later one wins; 0 means no item holds it.
    for (int c = 1; c <= kUserFormatCodes; ++c) {
        candidate.UserFormatItemOfCode[c] = 0;
        for (int i = 1; i <= candidate.UserFormatItemCount; ++i)
            if (candidate.UserFormatItemCodes[i] == c)
                candidate.UserFormatItemOfCode[c] = i;
    }
    // The third mandatory UTM and ETRS-TM code is the zone, so it becomes optional. The stored
    // format keeps the count of 2.
    candidate.UserFormatMandatoryCount[kFormatUtm] = 2;
    candidate.UserFormatMandatoryCount[kFormatEtrsTm] = 2;
    const ValidationResult result = ValidateUserFormat(candidate, previews, dbf);
    if (result.code != 0)
        return result;
    // For text input the field of a code is its item number. For DBF input it is that item's
    // column, or 0 beyond item 6.
    for (int c = 1; c <= kUserFormatCodes; ++c) {
        const int item = candidate.UserFormatItemOfCode[c];
        if (dbf)
            candidate.UserFormatDbfColumnOfCode[c] =
                item >= 1 && item <= kUserFormatDbfItems ? candidate.UserFormatDbfColumns[item] : 0;
        else
            candidate.UserFormatFieldOfCode[c] = item;
    }
    candidate.UserFormatSet = true;
    format = candidate;
    return result;
}

HeightInput HeightInputOf(const UserInputFormat& format)
{
    HeightInput h;
    // Normal is true only for height kind 1, which covers both BpV and EVRS altitudes.
    h.Normal = format.UserFormatHeightKind == 1;
    h.Evrs = format.UserFormatHeightsEvrs;
    h.EvrsNr = format.UserFormatHeightsEvrsNr;
    return h;
}

} // namespace zx
