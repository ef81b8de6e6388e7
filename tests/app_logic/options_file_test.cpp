/*
 * Checks the binary options file behind the options window. OptionsControlsToBuffer writes the
 * controls into a fixed-size record buffer and SaveOptionsFile writes that buffer to disk.
 * LoadOptionsIntoControls reads a file into the same buffer, validates it with ReadOptionsRecord
 * and fills the controls and height settings. The record holds a length-prefixed version text,
 * single-byte Booleans, 32-bit little-endian integers, 10-byte extended reals and two
 * length-prefixed Windows-1250 texts at fixed offsets. The buffer outlives one file: writing
 * changes only the fields it knows, a shorter file replaces only leading bytes, and a refused load
 * leaves buffer, controls and settings unchanged.
 */
#include "app/logic/options_controls.h"
#include "app/logic/options_file.h"
#include "core/extended_codec.h"
#include "core/settings.h"
#include "core/text_conversion.h"
#include "platform/file_attributes.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace zx {
namespace {

class OptionsFileTest : public test::StateResetTest<settings> {
protected:
    // Every control away from its default, so that a field that is not
    // stored, or stored in the wrong place, shows.
    static OptionsControls ChangedControls()
    {
        OptionsControls c;
        c.AllowSheetNameEdit = true;
        c.ClearOutputOnFailure = false;
        c.ShowMethodPicture = true;
        c.AnimateOrientationPoint = true;
        c.MarkZm10SheetsInVvp = true;
        c.HeightRadio = 2;
        c.WgsHeightsForAll = false;
        c.WgsHeightsForAllEnabled = true;
        c.NoPostCorrCoords = false;
        c.NoPostCorrHeight = false;
        c.PostCorrCoordIndex = 9;
        c.PostCorrHeightIndex = 12;
        c.PostCorrMinPoints = 20;
        c.FederalSmoNamesIn = true;
        c.FederalSmoNamesOut = true;
        c.DetectNonstandardSmoNames = true;
        c.KfmeCombinedLabels = false;
        c.GeoDecimalsIndex = 7;
        c.PlaneDecimalsIndex = 5;
        c.FerroIndex = 1;
        c.KfmeDatumIndex = 3;
        c.MapCoordMethod = 3;
        c.SheetInfoIndex = 2;
        c.TopoSegmentsIndex = 10;
        c.GeoidInterpolationIndex = 0;
        c.S42MethodIndex = 2;
        c.Zoom3DIndex = 10;
        c.CheckMapLimits = false;
        c.LimitEditsEnabled = false;
        c.MinZText = "-120.25";
        c.MaxZText = "950";
        c.MinJText = "-7";
        c.MaxJText = "777.5";
        c.PrintProtocolHeader = false;
        c.ProtocolTitle = "Převod bodů Žďár";
        c.ProtocolTitleEnabled = false;
        c.PrintInputValues = false;
        c.AskPointName = true;
        c.UniformPointName = "Kóta 512";
        c.UniformPointNameEnabled = false;
        c.NoRepeatHeader = false;
        return c;
    }

    // Copies the whole buffer, zero bytes included, so buffers and file contents compare byte for
    // byte.
    static std::string Bytes(const OptionsFileBuffer& b) { return std::string(b.begin(), b.end()); }

    // A record of the default controls under version "11.02", the base that the damage and version
    // tests edit.
    static OptionsFileBuffer DefaultFileBuffer()
    {
        OptionsFileBuffer b{};
        std::string message;
        EXPECT_TRUE(OptionsControlsToBuffer(b, OptionsControls{}, "11.02", message)) << message;
        return b;
    }

    // Each test gets its own temporary folder; files written under one name inside a loop only
    // overwrite one another.
    test::TempDir dir_;
};

TEST_F(OptionsFileTest, RecordLaysOutEveryFieldAtItsOffset)
{
    OptionsFileBuffer b{};
    std::string message;
    ASSERT_TRUE(OptionsControlsToBuffer(b, ChangedControls(), "11.02", message)) << message;

    // The version is a length-prefixed text: byte 0 holds 5, the count of bytes that follow.
    EXPECT_EQ(Bytes(b).substr(0, 6), std::string("\x05" "11.02"));
    // Booleans 6..22 in file order, then 224 and 225.
    const int flags[] = {1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(b[6 + i], flags[i]) << "byte " << 6 + i;
    EXPECT_EQ(b[224], 0);
    EXPECT_EQ(b[225], 0);
    struct IntField {
        std::size_t offset;
        std::int32_t value;
    };
    // Each value matches a control in ChangedControls. For example, 24 holds height type 2 from
    // HeightRadio, 28 the geographic decimals index 7 and 212 the 20 reference points; the list
    // jumps from 56 to 204 over the reals and texts.
    const IntField ints[] = {{24, 2}, {28, 7},  {32, 5},  {36, 1},  {40, 3},  {44, 3},  {48, 2},
                             {52, 10}, {56, 0}, {204, 12}, {208, 9}, {212, 20}, {216, 2}, {220, 10}};
    for (const IntField& f : ints)
        EXPECT_EQ(GetOptionsInt(b, f.offset), f.value) << "offset " << f.offset;
    // Value 2 sitting in the lowest byte of the field shows the integers are little-endian.
    EXPECT_EQ(b[24], 2);  // little-endian
    struct RealField {
        std::size_t offset;
        long double value;
    };
    // The limits come in the order Min J, Max J, Min Z, Max Z, each 10 bytes wide, and are
    // compared as encoded bytes rather than as numbers.
    const RealField reals[] = {{60, -7.0L}, {70, 777.5L}, {80, -120.25L}, {90, 950.0L}};
    for (const RealField& f : reals) {
        const Extended10 expected = EncodeExtended(f.value);
        EXPECT_EQ(0, std::memcmp(b.data() + f.offset, expected.data(), 10)) << "offset " << f.offset;
    }
    const std::string name = "Kóta 512";
    const std::string title = "Převod bodů Žďár";
    // Each text has a length byte followed by 50 bytes of room: the name at 100 and 101 to 150,
    // the title at 151 and 152 to 201. The literals are Windows-1250, so size() counts one byte
    // per character.
    EXPECT_EQ(b[100], name.size());
    EXPECT_EQ(Bytes(b).substr(101, name.size()), name);
    EXPECT_EQ(b[151], title.size());
    EXPECT_EQ(Bytes(b).substr(152, title.size()), title);
    EXPECT_EQ(static_cast<unsigned char>(title[1]), 0xF8u) << "texts are stored in Windows-1250";
}

TEST_F(OptionsFileTest, SavedControlsLoadBackUnchanged)
{
    for (const OptionsControls& original : {OptionsControls{}, ChangedControls()}) {
        OptionsFileBuffer saved{};
        std::string message;
        // The version is taken from the settings so that the load accepts it.
        ASSERT_TRUE(OptionsControlsToBuffer(saved, original, settings.ProgramVersion, message)) << message;
        const auto path = dir_.file("volby.cfg");
        ASSERT_TRUE(SaveOptionsFile(path, saved, message)) << message;
        EXPECT_EQ(message, "Konfigurační soubor volby.cfg byl uložen");
        EXPECT_EQ(test::ReadFileBytes(path), Bytes(saved));

        OptionsFileBuffer loaded{};
        // Controls start from the other set, so a field the load fails to write still holds a
        // different value and the comparison fails.
        OptionsControls controls = original == OptionsControls{} ? ChangedControls() : OptionsControls{};
        ASSERT_TRUE(LoadOptionsIntoControls(path, loaded, controls, false, message)) << message;
        EXPECT_EQ(message, "Konfigurační soubor volby.cfg byl načten");
        // After the load the buffer must hold exactly the file's bytes.
        EXPECT_EQ(Bytes(loaded), Bytes(saved));
        EXPECT_TRUE(controls == original) << "a control did not survive the round trip";
    }
}

TEST_F(OptionsFileTest, BytesTheRecordDoesNotReadSurviveLoadAndSave)
{
    // Reserved bytes and the characters past each text's length, as another
    // build or an earlier text may have left them.
    std::string file = Bytes(DefaultFileBuffer());
    // Each reserved byte gets a distinct nonzero value, so a byte that saving zeroes or moves
    // shows in the final comparison.
    for (std::size_t at : {23, 202, 203, 226, 227})
        file[at] = static_cast<char>(0xA0 + at % 16);
    // Length bytes shorter than the text after them: the load takes only the counted characters,
    // and the rest must stay in the buffer.
    file[100] = 2;
    file.replace(101, 5, "ABxyz");
    file[151] = 3;
    file.replace(152, 6, "PROxyz");
    const auto path = dir_.file("plan.cfg");
    test::WriteFileBytes(path, file);

    OptionsFileBuffer buffer{};
    OptionsControls controls;
    std::string message;
    ASSERT_TRUE(LoadOptionsIntoControls(path, buffer, controls, false, message)) << message;
    EXPECT_EQ(controls.UniformPointName, "AB");
    EXPECT_EQ(controls.ProtocolTitle, "PRO");
    // Saving from the same buffer writes the controls over their fields only, so the file written
    // again equals the edited one byte for byte.
    ASSERT_TRUE(OptionsControlsToBuffer(buffer, controls, settings.ProgramVersion, message)) << message;
    const auto again = dir_.file("again.cfg");
    ASSERT_TRUE(SaveOptionsFile(again, buffer, message)) << message;
    EXPECT_EQ(test::ReadFileBytes(again), file);
}

TEST_F(OptionsFileTest, TextsLongerThanTheFieldAreCut)
{
    OptionsControls c;
    c.ProtocolTitle = std::string(60, 'T');
    c.UniformPointName = std::string(51, 'N');
    OptionsFileBuffer b{};
    std::string message;
    ASSERT_TRUE(OptionsControlsToBuffer(b, c, "11.02", message));
    // 60 and 51 characters are cut to the 50 that fit; byte 202, right after the title's room,
    // stays zero.
    EXPECT_EQ(b[100], 50);
    EXPECT_EQ(b[151], 50);
    EXPECT_EQ(b[202], 0) << "the cut text must not spill into the next field";
    OptionsFileRecord r;
    // A record with cut texts still validates, and the title reads back as its first 50
    // characters.
    ASSERT_EQ(ReadOptionsRecord(r, b, "11.02"), OptionsRecordCheck::Valid);
    EXPECT_EQ(r.ProtocolTitle, std::string(50, 'T'));
}

TEST_F(OptionsFileTest, VersionIsComparedUpToItsFirstDot)
{
    struct Case {
        const char* stored;
        bool loads;
    };
    // The part before the first dot must equal 11, so any minor number loads. "1.102" has 1 before
    // its dot, "11" and the empty text have no dot, and "10.04" and "12.02" differ.
    const Case cases[] = {{"11.02", true}, {"11.01", true}, {"11.99", true}, {"10.04", false},
                          {"1.102", false}, {"11", false},   {"", false},     {"12.02", false}};
    for (const Case& c : cases) {
        std::string file = Bytes(DefaultFileBuffer());
        const std::string version = c.stored;
        // The length byte is rewritten together with the text, so a shorter version leaves the old
        // characters after it unread.
        file[0] = static_cast<char>(version.size());
        file.replace(1, version.size(), version);
        const auto path = dir_.file("verze.cfg");
        test::WriteFileBytes(path, file);

        OptionsFileBuffer buffer{};
        OptionsControls controls;
        std::string message;
        EXPECT_EQ(LoadOptionsIntoControls(path, buffer, controls, false, message), c.loads) << c.stored;
        if (!c.loads) {
            EXPECT_EQ(message, "Parametry neodpovídají verzi 11.xx") << c.stored;
            // A refused version leaves the buffer all zero, as it was before the call.
            EXPECT_EQ(Bytes(buffer), Bytes(OptionsFileBuffer{})) << c.stored;
        }
    }
}

TEST_F(OptionsFileTest, DamagedFileIsRefusedAndChangesNothing)
{
    using Damage = std::function<void(std::string&)>;
    // Writes a 32-bit value over four file bytes in little-endian order, the layout the record
    // uses.
    auto putInt = [](std::size_t at, std::int32_t value) {
        return Damage([at, value](std::string& f) {
            for (int i = 0; i < 4; ++i)
                f[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
        });
    };
    // Writes a value in the 10-byte extended format over one real field.
    auto putReal = [](std::size_t at, long double value) {
        return Damage([at, value](std::string& f) {
            const Extended10 e = EncodeExtended(value);
            f.replace(at, 10, std::string(e.begin(), e.end()));
        });
    };
    struct Case {
        const char* what;
        Damage damage;
    };
    // Every case breaks one rule the load checks. The file must not exceed the record size, and
    // length bytes must fit their fields: 5 for the version, 50 for each text. Booleans must be 0
    // or 1, the height type must be 1 to 4 and agree with the normal-height byte, and list indexes
    // must lie in their lists. Limits must be finite. The default record carries the normal-height
    // byte, so height type 2 disagrees with it.
    const Case cases[] = {
        // With this buffer the rest of the record reads as height type 0.
        {"only the version", [](std::string& f) { f.resize(6); }},
        {"version cut", [](std::string& f) { f.resize(3); }},
        {"one byte", [](std::string& f) { f.resize(1); }},
        {"empty", [](std::string& f) { f.clear(); }},
        {"a byte too long", [](std::string& f) { f.push_back('\0'); }},
        {"version length past its field", [](std::string& f) { f[0] = 6; }},
        {"name length past its field", [](std::string& f) { f[100] = 51; }},
        {"title length past its field", [](std::string& f) { f[151] = static_cast<char>(255); }},
        {"Boolean neither 0 nor 1", [](std::string& f) { f[6] = 2; }},
        {"last Boolean neither 0 nor 1", [](std::string& f) { f[225] = 7; }},
        {"height type 0", putInt(24, 0)},
        {"height type 5", putInt(24, 5)},
        {"ellipsoidal type with the normal-height byte", putInt(24, 2)},
        {"degree decimals index 8", putInt(28, 8)},
        {"plane decimals index 6", putInt(32, 6)},
        {"Ferro index 2", putInt(36, 2)},
        {"grid datum index -1", putInt(40, -1)},
        {"popup time index 6", putInt(48, 6)},
        {"topographic segments index 11", putInt(52, 11)},
        {"interpolation index 4", putInt(56, 4)},
        {"height post-correction index 13", putInt(204, 13)},
        {"coordinate post-correction index 10", putInt(208, 10)},
        {"reference points 21", putInt(212, 21)},
        {"S-42 method index 3", putInt(216, 3)},
        {"3D zoom index 11", putInt(220, 11)},
        {"limit not a number", putReal(60, std::numeric_limits<long double>::quiet_NaN())},
        {"infinite limit", putReal(90, std::numeric_limits<long double>::infinity())},
    };
    for (const Case& c : cases) {
        std::string file = Bytes(DefaultFileBuffer());
        c.damage(file);
        const auto path = dir_.file("vadny.cfg");
        test::WriteFileBytes(path, file);

        // State a user could have before loading: a changed window and
        // ellipsoidal heights, and a buffer from an earlier file.
        OptionsFileBuffer buffer{};
        // Byte 23 is reserved; a nonzero value there must survive the refused load.
        buffer[23] = 0x5A;
        const OptionsFileBuffer bufferBefore = buffer;
        OptionsControls controls = ChangedControls();
        // Normal heights off differ from the normal heights the default record asks for, so
        // writing the height flags before refusing would show.
        settings.NormalHeightInput = false;
        settings.HeightFromSrtm = false;
        const Settings settingsBefore = settings;

        std::string message;
        // The last argument true reports the elevation grid present, as in the terrain-height test
        // below.
        EXPECT_FALSE(LoadOptionsIntoControls(path, buffer, controls, true, message)) << c.what;
        EXPECT_EQ(message, "Konfigurační soubor vadny.cfg je poškozený nebo neúplný") << c.what;
        EXPECT_EQ(Bytes(buffer), Bytes(bufferBefore)) << c.what;
        EXPECT_TRUE(controls == ChangedControls()) << c.what;
        EXPECT_EQ(settings.NormalHeightInput, settingsBefore.NormalHeightInput) << c.what;
        EXPECT_EQ(settings.EvrsHeightInput, settingsBefore.EvrsHeightInput) << c.what;
        EXPECT_EQ(settings.EvrsNrHeightInput, settingsBefore.EvrsNrHeightInput) << c.what;
        EXPECT_EQ(settings.HeightFromSrtm, settingsBefore.HeightFromSrtm) << c.what;
    }
}

TEST_F(OptionsFileTest, ShorterFileFillsOnlyTheLeadingPart)
{
    // An older version wrote fewer fields: what the file holds replaces the
    // leading part of the buffer, the rest keeps what the last file left.
    struct Case {
        std::size_t length;
        int geoDecimals;      // at 28
        int postCorrHeight;   // at 204
        int zoom3D;           // at 220
    };
    const OptionsControls changed = ChangedControls();
    const OptionsControls plain;
    // The file is cut after the given byte count. At 227 every checked field lies inside it, so
    // all three come from the older plain record. At 220 the 3D zoom index is cut off and keeps
    // the changed value, and at 204 the height post-correction index goes too. At 32 the
    // geographic decimals index at 28 to 31 is still read; at 28 it is not.
    const Case cases[] = {
        {227, plain.GeoDecimalsIndex, plain.PostCorrHeightIndex, plain.Zoom3DIndex},
        {220, plain.GeoDecimalsIndex, plain.PostCorrHeightIndex, changed.Zoom3DIndex},
        {204, plain.GeoDecimalsIndex, changed.PostCorrHeightIndex, changed.Zoom3DIndex},
        {32, plain.GeoDecimalsIndex, changed.PostCorrHeightIndex, changed.Zoom3DIndex},
        {28, changed.GeoDecimalsIndex, changed.PostCorrHeightIndex, changed.Zoom3DIndex},
    };
    for (const Case& c : cases) {
        OptionsFileBuffer buffer{};
        std::string message;
        ASSERT_TRUE(OptionsControlsToBuffer(buffer, changed, "11.02", message)) << message;
        // Both records take the same height type, so that any cut leaves them agreeing.
        OptionsControls older;
        older.HeightRadio = changed.HeightRadio;
        OptionsFileBuffer olderBuffer{};
        // An older minor version, 11.01, still passes the version check.
        ASSERT_TRUE(OptionsControlsToBuffer(olderBuffer, older, "11.01", message)) << message;
        const std::string file = Bytes(olderBuffer).substr(0, c.length);
        const auto path = dir_.file("stary.cfg");
        test::WriteFileBytes(path, file);
        const std::string before = Bytes(buffer);

        OptionsControls controls;
        ASSERT_TRUE(LoadOptionsIntoControls(path, buffer, controls, false, message)) << c.length << ": " << message;
        EXPECT_EQ(message, "Konfigurační soubor stary.cfg byl načten") << c.length;
        // The buffer is the file's bytes followed by the tail of the changed record it held
        // before.
        EXPECT_EQ(Bytes(buffer), file + before.substr(c.length)) << c.length;
        EXPECT_EQ(controls.GeoDecimalsIndex, c.geoDecimals) << c.length;
        EXPECT_EQ(controls.PostCorrHeightIndex, c.postCorrHeight) << c.length;
        EXPECT_EQ(controls.Zoom3DIndex, c.zoom3D) << c.length;
    }
}

TEST_F(OptionsFileTest, MissingFileIsReportedAndChangesNothing)
{
    OptionsFileBuffer buffer{};
    OptionsControls controls;
    std::string message;
    // A file that cannot be opened gives its own message and leaves the controls at their
    // defaults.
    EXPECT_FALSE(LoadOptionsIntoControls(dir_.file("neni.cfg"), buffer, controls, false, message));
    EXPECT_EQ(message, "Konfigurační soubor neni.cfg nelze načíst");
    EXPECT_TRUE(controls == OptionsControls{});
}

TEST_F(OptionsFileTest, HeightTypeSetsTheHeightFlagsAtOnce)
{
    struct Case {
        int radio;
        bool normal, evrs, evrsNr, wgsBoxEnabled;
    };
    const Case cases[] = {
        {1, true, false, false, false},
        {2, false, true, true, true},  // "Elipsoidická" leaves the EVRS flags as they were
        {3, true, true, false, false},
        {4, true, true, true, false},
    };
    for (const Case& c : cases) {
        OptionsControls saved;
        saved.HeightRadio = c.radio;
        OptionsFileBuffer buffer{};
        std::string message;
        ASSERT_TRUE(OptionsControlsToBuffer(buffer, saved, "11.02", message));
        const auto path = dir_.file("vyska.cfg");
        ASSERT_TRUE(SaveOptionsFile(path, buffer, message));

        // Each flag starts where the load must change or keep it visibly: normal heights inverted,
        // both EVRS flags on, and HeightRadio 0, which no valid file holds.
        settings.NormalHeightInput = !c.normal;
        settings.EvrsHeightInput = true;
        settings.EvrsNrHeightInput = true;
        OptionsControls controls;
        controls.HeightRadio = 0;
        // Loading acts on settings as ClickHeightRadio does: radio 1 clears both EVRS flags and
        // radio 2 keeps them.
        ASSERT_TRUE(LoadOptionsIntoControls(path, buffer, controls, false, message)) << c.radio;
        EXPECT_EQ(controls.HeightRadio, c.radio);
        EXPECT_EQ(settings.NormalHeightInput, c.normal) << c.radio;
        EXPECT_EQ(settings.EvrsHeightInput, c.evrs) << c.radio;
        EXPECT_EQ(settings.EvrsNrHeightInput, c.evrsNr) << c.radio;
        EXPECT_EQ(controls.WgsHeightsForAllEnabled, c.wgsBoxEnabled) << c.radio;
    }
}

TEST_F(OptionsFileTest, TerrainHeightsFollowTheElevationGrid)
{
    OptionsControls saved;
    saved.HeightRadio = 2;  // ellipsoidal, then terrain heights asked for
    saved.HeightFromSrtm = true;
    OptionsFileBuffer savedBuffer{};
    std::string message;
    ASSERT_TRUE(OptionsControlsToBuffer(savedBuffer, saved, "11.02", message));
    const auto path = dir_.file("srtm.cfg");
    ASSERT_TRUE(SaveOptionsFile(path, savedBuffer, message));

    {
        SCOPED_TRACE("grid missing");
        settings = Settings{};
        OptionsFileBuffer buffer{};
        OptionsControls controls;
        // With the grid missing, terrain heights cannot be kept. The load clears and disables them
        // and falls back to radio 1 with normal heights. It also rewrites the height type and
        // normal-height byte in the buffer, which then differs from the file.
        ASSERT_TRUE(LoadOptionsIntoControls(path, buffer, controls, false, message));
        EXPECT_FALSE(controls.HeightFromSrtm);
        EXPECT_FALSE(controls.HeightFromSrtmEnabled);
        EXPECT_FALSE(settings.HeightFromSrtm);
        EXPECT_EQ(controls.HeightRadio, 1);
        EXPECT_TRUE(settings.NormalHeightInput);
        EXPECT_EQ(buffer[kOptionsNormalHeightOffset], 1);
        EXPECT_EQ(GetOptionsInt(buffer, kOptionsHeightTypeOffset), 1);
    }
    {
        SCOPED_TRACE("grid present");
        settings = Settings{};
        OptionsFileBuffer buffer{};
        OptionsControls controls;
        // The control starts enabled, and with the grid reported present the load keeps terrain
        // heights, disables the other radios and leaves the buffer equal to the file.
        controls.HeightFromSrtmEnabled = true;
        ASSERT_TRUE(LoadOptionsIntoControls(path, buffer, controls, true, message));
        EXPECT_TRUE(controls.HeightFromSrtm);
        EXPECT_TRUE(settings.HeightFromSrtm);
        EXPECT_FALSE(controls.OtherHeightRadiosEnabled);
        EXPECT_EQ(Bytes(buffer), Bytes(savedBuffer));
    }
}

TEST_F(OptionsFileTest, LimitTextsOnSaveAndLoad)
{
    OptionsControls c;
    c.MinZText = "abc";
    c.MinJText = "";
    OptionsFileBuffer b{};
    std::string message;
    ASSERT_TRUE(OptionsControlsToBuffer(b, c, "11.02", message));
    OptionsFileRecord r;
    ASSERT_EQ(ReadOptionsRecord(r, b, "11.02"), OptionsRecordCheck::Valid);
    // Unreadable or empty minimums are stored as -500, the same fallback ApplyOptionsControls
    // uses.
    EXPECT_EQ(r.MapLimitMinZ, -500.0L);
    EXPECT_EQ(r.MapLimitMinJ, -500.0L);

    // An empty Max limit stops the save before anything is written.
    for (auto field : {&OptionsControls::MaxZText, &OptionsControls::MaxJText}) {
        OptionsControls bad;
        bad.*field = "";
        OptionsFileBuffer untouched{};
        // A marker in byte 0 shows the refused write leaves the buffer alone.
        untouched[0] = 0x77;
        EXPECT_FALSE(OptionsControlsToBuffer(untouched, bad, "11.02", message));
        EXPECT_EQ(message, "'' není platné číslo");
        EXPECT_EQ(untouched[0], 0x77);
    }

    struct Case {
        long double value;
        const char* text;
    };
    // Limits are shown without trailing zeros, and whole values without a decimal point, so -500.0
    // prints as "-500" and 0.1 as "0.1".
    const Case texts[] = {{-500.0L, "-500"}, {1000.0L, "1000"}, {-120.25L, "-120.25"}, {0.1L, "0.1"}};
    for (const Case& t : texts)
        EXPECT_EQ(FormatLimitText(t.value), t.text);
}

TEST_F(OptionsFileTest, SaveSettlesTheExtensionAndNamesTheFile)
{
    struct Case {
        const char* chosen;
        const char* written;
        const char* shown;
    };
    // ".cfg" is added unless the name already ends in ".cfg" in lower case, so "plan.CFG" gets a
    // second extension. The message shows the name actually written.
    const Case cases[] = {
        {"plan", "plan.cfg", "plan.cfg"},
        {"plan.cfg", "plan.cfg", "plan.cfg"},
        {"plan.CFG", "plan.CFG.cfg", "plan.CFG.cfg"},
        {"plan.txt", "plan.txt.cfg", "plan.txt.cfg"},
        {"žluťoučký kůň", "žluťoučký kůň.cfg", "žluťoučký kůň.cfg"},
    };
    const OptionsFileBuffer buffer = DefaultFileBuffer();
    for (const Case& c : cases) {
        // File names are UTF-8; the literals here are Windows-1250.
        const auto chosen = dir_.file(Cp1250ToUtf8(c.chosen));
        const auto written = dir_.file(Cp1250ToUtf8(c.written));
        EXPECT_EQ(WithCfgExtension(chosen), written) << c.chosen;
        std::string message;
        ASSERT_TRUE(SaveOptionsFile(chosen, buffer, message)) << c.chosen;
        EXPECT_EQ(message, std::string("Konfigurační soubor ") + c.shown + " byl uložen");
        // Whatever the name, the full record of kOptionsFileSize bytes is written.
        EXPECT_EQ(test::ReadFileBytes(written).size(), kOptionsFileSize) << c.chosen;
    }
}

TEST_F(OptionsFileTest, ReadOnlyFilesLoadButAreNotOverwritten)
{
    const auto path = dir_.file("chraneny.cfg");
    const OptionsFileBuffer original = DefaultFileBuffer();
    std::string message;
    ASSERT_TRUE(SaveOptionsFile(path, original, message));
    // The file is made read-only only after a normal save has written it.
    ASSERT_TRUE(platform::SetReadOnly(path, true));

    OptionsFileBuffer other{};
    OptionsControls changed = ChangedControls();
    ASSERT_TRUE(OptionsControlsToBuffer(other, changed, "11.02", message));
    // Saving over it is refused with a read-only message, and the old bytes stay.
    EXPECT_FALSE(SaveOptionsFile(path, other, message));
    EXPECT_EQ(message, "Výstupní soubor je pouze pro čtení");
    EXPECT_EQ(test::ReadFileBytes(path), Bytes(original));

    OptionsFileBuffer loaded{};
    OptionsControls controls;
    // Loading needs only read access and leaves the attribute set.
    EXPECT_TRUE(LoadOptionsIntoControls(path, loaded, controls, false, message)) << message;
    EXPECT_TRUE(platform::IsReadOnly(path));  // reading leaves the user's protection
}

} // namespace
} // namespace zx
