// The local parameter file: its number format, a file written after a
// computation read back, the files the reader must take and those it must
// refuse whole.

#include "core/ellipsoid.h"
#include "localparams/lpf_file.h"

#include "localparams/local_param_computation.h"
#include "platform/file_attributes.h"
#include "tests/localparams/ident_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zx::test {
namespace {

// Each value is written as a sign column, one digit, fourteen decimals, E, the exponent's sign and
// four exponent digits. The sign column holds a space for positive values and for negative zero.
TEST(LpfFile, NumbersInTheScientificFormOfAnExtendedReal)
{
    // The last case needs the exponent range of long double, since 1e-4000 is far below the
    // smallest double.
    const std::pair<long double, const char*> cases[] = {
        {125.0L, " 1.25000000000000E+0002"},
        {-572.203L, "-5.72203000000000E+0002"},
        {0.0L, " 0.00000000000000E+0000"},
        {-0.0L, " 0.00000000000000E+0000"},
        {-3.5393e-6L, "-3.53930000000000E-0006"},
        {2.41105677849e-5L, " 2.41105677849000E-0005"},
        {9.999999999999999e10L, " 1.00000000000000E+0011"},  // rounds up into the next decade
        {1e-4000L, " 1.00000000000000E-4000"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(FormatLpfReal(value), text);
}

// Builds file content from a computation over the fixture. The frame takes every point's X and Y,
// and computed sets 1 to 4 become file sets 0 to 3.
LpfContent ComputedContent(int points)
{
    std::vector<IdentPoint> list = IdentFixture(points, 8);
    LocalParamComputation c;
    // This helper returns a value, so it may use EXPECT but not ASSERT. A failed computation is
    // reported and the content is still returned.
    EXPECT_EQ(ComputeLocalParameters(list, CentreAt(kFixtureCentreX, kFixtureCentreY, 450), 4, c),
              LocalParamOutcome::Computed);
    LpfContent content;
    for (const IdentPoint& p : list)
        content.Frame.push_back({p.X, p.Y});
    for (int d = 1; d <= 4; ++d)
        content.Sets[static_cast<std::size_t>(d - 1)] = c.Sets[static_cast<std::size_t>(d)];
    return content;
}

TEST(LpfFile, WrittenAfterAComputationReadsBackToFifteenDigits)
{
    TempDir dir;
    const LpfContent written = ComputedContent(12);
    std::string message;
    ASSERT_TRUE(SaveLpfFile(dir.file("Brno sever.LPF"), written, message));
    // Not exactly ".lpf": the extension is appended.
    const auto saved = dir.file("Brno sever.LPF.lpf");
    // The message names the file as saved, with the appended extension.
    EXPECT_EQ(message, "Soubor lokálních parametrů Brno sever.LPF.lpf byl uložen");
    const std::string bytes = ReadFileBytes(saved);
    // One FRAME line, twelve frame lines, and four sets of one name line and seven values each: 1
    // + 12 + 4 × 8 = 45 lines.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1 + 12 + 32);
    // There are as many carriage returns as line feeds, so every line ends with CR LF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 1 + 12 + 32);
    EXPECT_TRUE(bytes.starts_with("FRAME[12]\r\n"));

    LpfContent read;
    // If the file just written cannot be read, the failure message is printed.
    ASSERT_TRUE(LoadLpfFile(saved, read, message)) << message;
    ASSERT_EQ(read.Frame.size(), 12u);
    // Frame coordinates come back to within half a millimetre.
    EXPECT_NEAR(read.Frame[3].X, written.Frame[3].X, 0.0005L);
    for (std::size_t d = 0; d < 4; ++d) {
        const LocalParamSet& a = written.Sets[d];
        const LocalParamSet& b = read.Sets[d];
        // Every value and the derived rxSeconds must agree to a relative 1e-14, about the fifteen
        // significant digits the format writes.
        for (auto [x, y] : {std::pair{a.tx, b.tx}, {a.ty, b.ty}, {a.tz, b.tz}, {a.rx, b.rx}, {a.ry, b.ry},
                            {a.rz, b.rz}, {a.s, b.s}, {a.rxSeconds, b.rxSeconds}})
            EXPECT_NEAR(y, x, std::fabs(x) * 1e-14L);
    }
}

// Four direction blocks, each a name line and seven values, with tx as the first value and s as
// the seventh. The values mix padded exponents, lower-case e and plain decimals, and one name has
// a doubled space; the reader must accept all of these.
const char* kSets =
    "ETRS89 [2000] -> JTSK\r\n-5.72E+0002\r\n-85.3\r\n-461.9\r\n2.4E-5\r\n7.4e-6\r\n2.5E-0005\r\n-3.5E-6\r\n"
    "JTSK -> ETRS89 [2000]\r\n572\r\n85\r\n461\r\n-2.4E-5\r\n-7.4e-6\r\n-2.5E-0005\r\n3.5E-6\r\n"
    "ETRS89 [2000]  -> JTSK/05\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"
    "JTSK05 -> ETRS89 [2000]\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n";

TEST(LpfFile, ReadsFilesWithAndWithoutFrame)
{
    struct Case {
        std::string text;
        std::size_t framePoints;
    };
    // A first line that is not FRAME is taken as a title and gives an empty frame. Line ends of LF
    // alone are accepted too.
    const Case cases[] = {
        {std::string("FRAME[2]\r\n740000.000  1045000.000\r\n741234.5  1046000.25\r\n") + kSets, 2},
        {std::string("FRAME[0]\r\n") + kSets, 0},
        {std::string("lokální sada Brno\r\n") + kSets, 0},  // an extra first line without FRAME
        {std::string("FRAME[1]\n740000.000  1045000.000\n") + kSets, 1},  // LF alone
    };
    for (const Case& c : cases) {
        LpfContent content;
        std::string message;
        ASSERT_TRUE(ParseLpfText(c.text, "X.LPF", content, message)) << message;
        EXPECT_EQ(content.Frame.size(), c.framePoints);
        EXPECT_EQ(content.Sets[0].tx, -572.0L);
        EXPECT_EQ(content.Sets[3].s, 14.0L);
        // rx is read in radians, and rxSeconds is the same angle in arc seconds: 2.4e-5 × 3600 ×
        // kRadToDeg, about 4.95.
        EXPECT_NEAR(content.Sets[0].rxSeconds, 2.4e-5L * 3600.0L * kRadToDeg, 1e-12L);
    }
    LpfContent content;
    std::string message;
    ASSERT_TRUE(ParseLpfText(std::string("FRAME[2]\r\n740000.000  1045000.000\r\n741234.5  1046000.25\r\n") + kSets,
                             "X.LPF", content, message));
    // A frame line gives the second coordinate first: "741234.5  1046000.25" is read as Y 741234.5
    // and X 1046000.25.
    EXPECT_EQ(content.Frame[1].Y, 741234.5L);
    EXPECT_EQ(content.Frame[1].X, 1046000.25L);
}

// A bad file changes nothing: not half of the sets, not the frame.
TEST(LpfFile, BadFilesAreRefusedWhole)
{
    // One point more than the 400 a frame may hold.
    std::string frame401 = "FRAME[401]\r\n";
    for (int i = 0; i < 401; ++i)
        frame401 += "740000.000  1045000.000\r\n";
    std::string truncated = std::string("FRAME[0]\r\n") + kSets;
    // Cutting the last 8 characters drops the final two values, 13 and 14, together with their
    // line ends.
    truncated.resize(truncated.size() - 8);
    std::string badValue = std::string("FRAME[0]\r\n") + kSets;
    badValue.replace(badValue.find("-85.3"), 5, "-85,3");
    const std::pair<std::string, std::string> cases[] = {
        // Beginning directly with a direction name: read one line late, the
        // next name meets a value.
        {kSets, "chybný údaj na řádku 9"},
        {frame401 + kSets, "rámec má více než 400 bodů"},
        {std::string("FRAME[x]\r\n") + kSets, "chybný údaj na řádku 1"},
        {std::string("FRAME[-1]\r\n") + kSets, "chybný údaj na řádku 1"},
        {std::string("FRAME[2]\r\n740000.000  1045000.000\r\n") + kSets, "chybný údaj na řádku 3"},
        {std::string("FRAME[1]\r\n740000.000\r\n") + kSets, "chybný údaj na řádku 2"},
        {badValue, "chybný údaj na řádku 4"},
        {truncated, "soubor je neúplný"},
        {"", "soubor je neúplný"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        LpfContent content;
        // The content is filled beforehand, so the checks below can show that a refused file
        // leaves it untouched.
        content.Frame = {{1, 2}};
        content.Sets[2].tz = 99;
        const LpfContent before = content;
        std::string message;
        EXPECT_FALSE(ParseLpfText(text, "CHYBA.LPF", content, message));
        // Every refusal has the same prefix, which names the file as passed, followed by the
        // reason.
        EXPECT_EQ(message, "Soubor lokálních parametrů CHYBA.LPF nelze načíst: " + reason);
        EXPECT_EQ(content.Frame, before.Frame);
        EXPECT_EQ(content.Sets, before.Sets);
    }
}

TEST(LpfFile, ReadOnlyTargetIsRefusedAndAReadOnlyInputIsRead)
{
    TempDir dir;
    const auto path = dir.file("sada.lpf");
    WriteFileBytes(path, std::string("FRAME[0]\r\n") + kSets);
    // The target already exists and is read-only before the save is tried.
    ASSERT_TRUE(platform::SetReadOnly(path, true));
    std::string message;
    EXPECT_FALSE(SaveLpfFile(path, ComputedContent(5), message));
    EXPECT_EQ(message, "Výstupní soubor je pouze pro čtení");
    LpfContent content;
    EXPECT_TRUE(LoadLpfFile(path, content, message)) << message;
    EXPECT_TRUE(platform::IsReadOnly(path));  // reading leaves the user's protection
    // A missing file gets the open-failure message, which names the file without its folder.
    EXPECT_FALSE(LoadLpfFile(dir.path() / std::filesystem::path(u8"není.lpf"), content, message));
    EXPECT_EQ(message, "Soubor lokálních parametrů není.lpf nelze otevřít");
}

} // namespace
} // namespace zx::test
