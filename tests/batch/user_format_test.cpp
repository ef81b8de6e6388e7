// The user input format: validation, confirmation and the .uff file.

#include "batch/uff_file.h"
#include "batch/user_format.h"
#include "platform/file_attributes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// A format of the kind with its items given as positions in the kind's list.
struct FormatSetup {
    // Indexes into the dialog choices: group and subgroup pick the kind through KindOfGroup, and
    // meanings are positions in that kind's list, not codes.
    int group = 0, subgroup = 0;
    std::vector<int> meanings;
    // Sample texts of the items, checked by confirmation against the chosen angle and decimal
    // formats.
    std::vector<std::string> previews;
    int angle = 0;    // angle format index
    int decimal = 0;  // "tečka", "čárka"
};

// A format together with the choices and previews it was made from, the three things
// ConfirmUserFormat takes.
struct Candidate {
    UserInputFormat format;
    UserFormatChoices choices;
    ItemPreviews previews;
};

// Turns meaning positions into codes through the kind's list; list.codes.at throws on a position
// outside the list, so a wrong table entry fails the test instead of reading past the list.
Candidate Make(const FormatSetup& s)
{
    Candidate c;
    c.choices.GroupIndex = s.group;
    c.choices.SubgroupIndex = s.subgroup;
    c.choices.AngleIndex = s.angle;
    c.choices.DecimalIndex = s.decimal;
    c.format.UserFormatKind = KindOfGroup(s.group, s.subgroup);
    c.format.UserFormatItemCount = static_cast<int>(s.meanings.size());
    const MeaningList& list = MeaningsOfKind(c.format.UserFormatKind);
    for (std::size_t i = 0; i < s.meanings.size(); ++i) {
        c.choices.MeaningIndex[i + 1] = s.meanings[i];
        c.format.UserFormatItemCodes[i + 1] = list.codes.at(s.meanings[i]);
    }
    for (std::size_t i = 0; i < s.previews.size(); ++i)
        c.previews[i + 1] = s.previews[i];
    UpdateGeographicMandatory(c.format);
    return c;
}

TEST(UserFormatValidation, TableOfFormats)
{
    // Lists: S-JTSK 0 nepoužito 1 název 2 výška 3 Y 4 X; geographic 3 šířka 4 délka 5 šířka délka;
    // map 3 označení mapy 4 Z 5 J; UTM 5 zóna.
    struct Case {
        const char* what;
        FormatSetup setup;
        int code;
        std::string message;
    };
    // Each setup lists group, subgroup, meaning positions, previews, angle index and decimal index
    // in FormatSetup order; the UTM case passes without a zone item, and the next test shows the
    // note that comes with it.
    const Case cases[] = {
        {"S-JTSK name, Y, X", {2, 1, {1, 3, 4}, {"A", "742000.1", "1044000.2"}}, 0, "Konfigurace je nastavena korektně"},
        {"S-JTSK Y twice", {2, 1, {1, 3, 3, 4}, {"A", "1", "1", "2"}}, 5, "Jsou nastaveny duplicitní položky"},
        {"nothing chosen", {0, 0, {}, {}}, 1, "Není nastaven typ vstupních souřadnic"},
        {"plane without subgroup", {2, 0, {}, {}}, 1, "Není nastaven typ vstupních souřadnic"},
        {"too few items", {2, 1, {3}, {"1"}}, 2, "Typ vstupu vyžaduje větší počet položek"},
        {"latlon with latitude", {3, 0, {5, 3}, {"49.1 14.2", "49.1"}, 2}, 6,
         "Není jednoznačně určen formát šířka/délka"},
        {"map with designation only", {1, 0, {3, 1, 2}, {"M-33", "", ""}}, 3,
         "Nejsou nastaveny všechny povinné položky\r\nNanastaveno: Z souřadnice,J souřadnice"},
        {"UTM without zone", {2, 3, {3, 4}, {"450000", "5500000"}}, 0, "Konfigurace je nastavena korektně"},
        {"DMS with a decimal sign in the first four", {3, 0, {3, 4}, {"49.5 30 12.5", "14 20 30.1"}, 0}, 10,
         "Geografické souřadnice neodpovídají nastavenému formátu"},
        {"decimal degrees without the sign", {3, 0, {3, 4}, {"49 30", "14.5"}, 2}, 10,
         "Geografické souřadnice neodpovídají nastavenému formátu"},
        {"decimal degrees unreadable", {3, 0, {3, 4}, {"49.5x5.5", "14.5"}, 2}, 12,
         "Neodpovídá formát geografických souřadnic"},
        {"decimal comma read", {3, 0, {3, 4}, {"49,5", "14,5"}, 2, 1}, 0, "Konfigurace je nastavena korektně"},
        {"map readings not numbers", {1, 0, {3, 4, 5}, {"M-33-1", "1.2.3", "5"}}, 11,
         "Neodpovídá formát Z nebo J mapové souřadnice"},
        {"plane not numbers", {2, 1, {3, 4}, {"1.2.3", "5"}}, 13, "Neodpovídá formát rovinných souřadnic"},
        {"geocentric not numbers", {4, 0, {2, 3, 4}, {"1", "2", "x.1.1"}}, 14,
         "Neodpovídá formát geocentrických souřadnic"},
    };
    // UserFormatSet becomes true only for code 0 in these cases, so every refusal also leaves the
    // format unset.
    for (const Case& c : cases) {
        Candidate candidate = Make(c.setup);
        const ValidationResult result = ConfirmUserFormat(candidate.format, candidate.choices, candidate.previews, false);
        EXPECT_EQ(result.code, c.code) << c.what;
        EXPECT_EQ(result.Message(), c.message) << c.what;
        EXPECT_EQ(candidate.format.UserFormatSet, c.code == 0) << c.what;
    }
}

TEST(UserFormatConfirmation, UtmWithoutZoneGetsTheNoteAndMapsItemsToFields)
{
    // Name, Y and X as items 1 to 3 put the two plane codes in fields 2 and 3 and make 3 the last
    // item; UTM then counts two mandatory items, and zoneNote is set because no zone item was
    // chosen.
    Candidate c = Make({2, 3, {1, 3, 4}, {"A", "450000", "5500000"}});
    const ValidationResult result = ConfirmUserFormat(c.format, c.choices, c.previews, false);
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.zoneNote);
    EXPECT_EQ(c.format.UserFormatMandatoryCount[kFormatUtm], 2);
    EXPECT_EQ(c.format.UserFormatFieldOfCode[kCodePlaneFirst], 2);
    EXPECT_EQ(c.format.UserFormatFieldOfCode[kCodePlaneSecond], 3);
    EXPECT_EQ(c.format.UserFormatLastItem, 3);
}

TEST(UserFormatConfirmation, RefusalLeavesTheFormatAsItWas)
{
    // A duplicate Y refuses with code 5, and neither the chosen decimal comma nor the last item
    // reaches the format.
    Candidate c = Make({2, 1, {1, 3, 3, 4}, {}});
    c.choices.DecimalIndex = 1;
    const UserInputFormat before = c.format;
    EXPECT_EQ(ConfirmUserFormat(c.format, c.choices, c.previews, false).code, 5);
    EXPECT_EQ(c.format.UserFormatDecimalSign, before.UserFormatDecimalSign);
    EXPECT_EQ(c.format.UserFormatLastItem, before.UserFormatLastItem);
}

TEST(UserFormatConfirmation, FixedWidthNeedsConfirmedColumns)
{
    // Fixed widths chosen without confirmed columns clear a format that was marked as set before.
    Candidate c = Make({2, 1, {3, 4}, {"1", "2"}});
    c.choices.SeparatorIndex = kSeparatorFixed;
    c.format.UserFormatSet = true;
    const ValidationResult result = ConfirmUserFormat(c.format, c.choices, c.previews, false);
    EXPECT_EQ(result.Message(), "Není nastavena konfigurace pro pevnou délku položek");
    EXPECT_FALSE(c.format.UserFormatSet);
}

TEST(UserFormatConfirmation, DbfColumnsMustCoverMandatoryItemsOnce)
{
    // With true, dBase columns are checked: column 2 given only to item 2 leaves mandatory items
    // uncovered (code 8), and giving item 3 the same column is a duplicate (code 9).
    Candidate c = Make({2, 1, {1, 3, 4, 5}, {"A", "742000", "1044000", "popis"}});
    c.format.UserFormatDbfColumns[2] = 2;
    EXPECT_EQ(ConfirmUserFormat(c.format, c.choices, c.previews, true).code, 8);
    c.format.UserFormatDbfColumns[3] = 2;
    EXPECT_EQ(ConfirmUserFormat(c.format, c.choices, c.previews, true).code, 9);
    c.format.UserFormatDbfColumns[3] = 3;
    c.format.UserFormatDbfColumns[1] = 1;
    c.format.UserFormatDbfColumns[4] = 1;  // name and description from one column are allowed
    // Once each item has its own column except name and description, which share column 1, the
    // codes map to their columns.
    ASSERT_EQ(ConfirmUserFormat(c.format, c.choices, c.previews, true).code, 0);
    EXPECT_EQ(c.format.UserFormatDbfColumnOfCode[kCodePlaneFirst], 2);
    EXPECT_EQ(c.format.UserFormatDbfColumnOfCode[kCodeDescription], 1);
}

TEST(UserFormatSettings, BlankSeparatorsAndHeights)
{
    struct Case {
        int separator, blanks, height;
        std::string expectedSeparator;
        bool collapse;
        int heightKind;
        bool evrs, evrsNr;
    };
    // As the table shows, blank index 0 gives a two-blank separator with collapsing and indexes 1
    // and 2 give a single blank; height index 0 gives kind 0 and the others kind 1, indexes 2 and
    // 3 set EVRS, and only 2 also sets EvrsNr.
    const Case cases[] = {
        {kSeparatorBlanks, 0, 0, "  ", true, 0, false, false},
        {kSeparatorBlanks, 1, 1, " ", false, 1, false, false},
        {kSeparatorBlanks, 2, 2, " ", false, 1, true, true},
        {kSeparatorTab, 0, 3, "\t", false, 1, true, false},
        {kSeparatorSemicolon, 0, 1, ";", false, 1, false, false},
    };
    for (const Case& c : cases) {
        UserFormatChoices choices;
        choices.SeparatorIndex = c.separator;
        choices.BlankCountIndex = c.blanks;
        choices.HeightIndex = c.height;
        UserInputFormat format;
        StoreUserFormatSettings(choices, format);
        EXPECT_EQ(format.UserFormatSeparator, c.expectedSeparator);
        EXPECT_EQ(format.UserFormatCollapseBlanks, c.collapse);
        EXPECT_EQ(format.UserFormatHeightKind, c.heightKind);
        EXPECT_EQ(format.UserFormatHeightsEvrs, c.evrs);
        EXPECT_EQ(format.UserFormatHeightsEvrsNr, c.evrsNr);
    }
}

// An S-JTSK record with name, Y and X as items 1 to 3 (codes 1, 12 and 13), a semicolon separator
// and item 1 spanning to kFixedLineEnd; the mandatory arrays are copied from a default format so
// the record matches what a fresh format holds.
InputFormatRecord SampleRecord()
{
    InputFormatRecord r;
    r.Choices.HeaderIndex = 2;
    r.Choices.SeparatorIndex = kSeparatorSemicolon;
    r.Choices.GroupIndex = 2;
    r.Choices.SubgroupIndex = 1;
    r.Choices.GisXy = true;
    r.Choices.MeaningIndex[1] = 1;
    r.Choices.MeaningIndex[2] = 3;
    r.Choices.MeaningIndex[3] = 4;
    r.ItemCount = 3;
    r.Kind = kFormatJtsk;
    const UserInputFormat defaults;
    r.MandatoryCount = defaults.UserFormatMandatoryCount;
    r.MandatoryCodes = defaults.UserFormatMandatoryCodes;
    r.ItemCodes[1] = 1;
    r.ItemCodes[2] = 12;
    r.ItemCodes[3] = 13;
    r.FixedStarts[1] = 1;
    r.FixedEnds[1] = kFixedLineEnd;
    r.FormatSet = true;
    return r;
}

TEST(UffFile, SavedRecordIs516BytesAndLoadsBackEqual)
{
    test::TempDir dir;
    const InputFormatRecord record = SampleRecord();
    // Saving writes 516 bytes, the only size of 516, 515 and 517 that LoadUffFile accepts in the
    // size test below.
    ASSERT_EQ(SaveUffFile(dir.file("f.uff"), record), UffFileResult::Done);
    EXPECT_EQ(std::filesystem::file_size(dir.file("f.uff")), 516u);
    const std::string bytes = test::ReadFileBytes(dir.file("f.uff"));
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x05" "11.02"));
    EXPECT_EQ(bytes[84], kFormatJtsk);    // the kind
    EXPECT_EQ(bytes[296 + 4], 12);       // item 2's code
    EXPECT_EQ(bytes[489], 1);            // set when saved
    // The file is made read-only before loading, to show that loading works on it and leaves the
    // attribute set.
    ASSERT_TRUE(platform::SetReadOnly(dir.file("f.uff"), true));
    std::array<unsigned char, kUffRecordSize> loaded{};
    ASSERT_EQ(LoadUffFile(dir.file("f.uff"), loaded), UffFileResult::Done);
    EXPECT_TRUE(platform::IsReadOnly(dir.file("f.uff")));  // reading leaves the user's protection
    // The loaded bytes pass the check and decode to a record equal to the saved one, so encoding
    // and decoding round-trip.
    EXPECT_EQ(CheckInputFormatRecord(loaded, "11.02", false), UffCheck::Accepted);
    EXPECT_EQ(DecodeInputFormatRecord(loaded), record);
}

TEST(UffFile, RefusesOtherVersionsTypesAndValuesOutsideTheirLists)
{
    // patched copies the good record and overwrites bytes from the given offset, so each case
    // changes one field and leaves the rest valid.
    const auto good = EncodeInputFormatRecord(SampleRecord());
    auto patched = [&](int offset, std::vector<unsigned char> with) {
        auto bytes = good;
        std::copy(with.begin(), with.end(), bytes.begin() + offset);
        return bytes;
    };
    struct Case {
        const char* what;
        std::array<unsigned char, kUffRecordSize> bytes;
        bool dbf;
        UffCheck expected;
        std::string message;
    };
    // Only the part of the version before the dot has to match: 11.07 is accepted against 11.02,
    // while 10.02 is another version; a record for dBase is refused when a text format is loaded,
    // and the reverse.
    const Case cases[] = {
        {"minor version", patched(1, {'1', '1', '.', '0', '7'}), false, UffCheck::Accepted, ""},
        {"major version", patched(1, {'1', '0', '.', '0', '2'}), false, UffCheck::OtherVersion,
         "Parametry konfigurace neodpovídají verzi 11.xx"},
        {"for dBase", patched(490, {1}), false, UffCheck::ForDbf, "Konfigurační soubor je určen pro dBase formát"},
        {"for text", good, true, UffCheck::ForText, "Konfigurační soubor je určen pro textový formát"},
        {"separator 7", patched(12, {7}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
        {"header 11", patched(8, {11}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
        {"item count 13", patched(80, {13}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
        {"kind against group", patched(84, {6}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
        {"code against list", patched(300, {13}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
        {"fixed end 401", patched(440, {0x91, 0x01}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
        {"negative dBase column", patched(492, {0xFF, 0xFF, 0xFF, 0xFF}), false, UffCheck::Damaged,
         "Konfigurační soubor je poškozen"},
        {"flag 2", patched(488, {2}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
        {"mandatory code 40", patched(140, {40}), false, UffCheck::Damaged, "Konfigurační soubor je poškozen"},
    };
    // UffCheckMessage gives each result its text, and an empty text for an accepted record.
    for (const Case& c : cases) {
        const UffCheck check = CheckInputFormatRecord(c.bytes, "11.02", c.dbf);
        EXPECT_EQ(check, c.expected) << c.what;
        EXPECT_EQ(UffCheckMessage(check, "11.02"), c.message) << c.what;
    }
}

TEST(UffFile, FilesOfAnotherSizeAreRefused)
{
    test::TempDir dir;
    std::array<unsigned char, kUffRecordSize> bytes{};
    // An empty file and files one byte short or long are all refused for their size.
    for (std::size_t size : {0u, 515u, 517u}) {
        test::WriteFileBytes(dir.file("f.uff"), std::string(size, '\0'));
        EXPECT_EQ(LoadUffFile(dir.file("f.uff"), bytes), UffFileResult::WrongSize) << size;
    }
    // A file that does not exist gives CannotOpen rather than WrongSize.
    EXPECT_EQ(LoadUffFile(dir.file("none.uff"), bytes), UffFileResult::CannotOpen);
}

} // namespace
} // namespace zx

namespace zx {
namespace {

// Records laid out byte by byte from the file table by a separate script
// (python struct.pack_into at the table's offsets) load as they are.
TEST(UffFile, RecordsBuiltFromTheLayoutTableLoad)
{
    // Each record in the uff data folder is loaded and checked with the dBase flag it was made
    // for, then decoded, and some decoded fields are compared.
    const std::filesystem::path folder = std::filesystem::path(ZX_TEST_DATA_DIR) / "uff";
    struct Case {
        const char* file;
        bool dbf;
        int kind, items, separator;
    };
    for (const Case& c : {Case{"jtsk_csv.uff", false, kFormatJtsk, 4, kSeparatorSemicolon},
                          Case{"geo_fixed.uff", false, kFormatGeographic, 3, kSeparatorFixed},
                          Case{"utm_dbf.uff", true, kFormatUtm, 4, kSeparatorTab}}) {
        std::array<unsigned char, kUffRecordSize> bytes{};
        ASSERT_EQ(LoadUffFile(folder / c.file, bytes), UffFileResult::Done) << c.file;
        EXPECT_EQ(CheckInputFormatRecord(bytes, "11.02", c.dbf), UffCheck::Accepted) << c.file;
        const InputFormatRecord record = DecodeInputFormatRecord(bytes);
        EXPECT_EQ(record.Kind, c.kind) << c.file;
        EXPECT_EQ(record.ItemCount, c.items) << c.file;
        EXPECT_EQ(record.Choices.SeparatorIndex, c.separator) << c.file;
        // Encoding the decoded record again must give back the file's bytes unchanged, so no field
        // is lost or changed on the way.
        EXPECT_EQ(EncodeInputFormatRecord(record), bytes) << c.file;
    }
}

} // namespace
} // namespace zx
