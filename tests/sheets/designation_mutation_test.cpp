// Batch files can hand the parser any text.  Mutations of valid designations
// (truncations, deletions, replaced, inserted and appended characters, bytes
// 0x80..0xFF among them) must neither read out of bounds (the sanitizers
// watch) nor give a point for a text that does not name its sheet: whatever
// parses must be the sheet finder's own name of the sheet it lands on.

#include "core/conversion_state.h"
#include "sheets/designation_parser.h"
#include "sheets/map_readings.h"
#include "sheets/sheet_finder.h"
#include "sheets/sheet_state.h"
#include "tests/sheets/designation_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace zx::test {
namespace {

const char* const kSeeds[] = {
    "12", "12-1", "12-14", "12-142", "12-14-05", "24-23-17", "01-34-20",
    "BRNO", "BRNO 4-7", "BRNO 4-7/2", "BRNO 4-7/23", "BRNO 4-7/234", "BRNO 4-7/2341", "BRNO 4-7/2/3-5",
    "FRÝDLANT NAD OSTRAVICÍ 2-3", "ŽATEC 3-8", "BRUMOV - BYLNICE 3-4",
    "M-33-71", "M-33-71-A", "M-33-71-A-c", "M-33-71-A-c-2", "M-33-100-D-d-4", "M-34-97-B",
    "M-33-71-(123)", "M-33-71-(123)-4", "M-33-71-(123)-41", "M-33-71-(123)-412",
    "G-VS-XII-12-01", "S-ZS-IV-11-17", "G-VS-XII-12-01-1/3", "S-ZS-IV-11-17-4/8",
    "T-DCCC-MC", "T-620-1100", "T-621.25-1101.00", "T-621.875-1100.500", "T-621.5625-1100.2500", "T-0512",
};

// The sheet-list kind a parse stands for.
int ListKind(int parserKind, int inputSystemCode)
{
    if (parserKind == 6) {
        switch (inputSystemCode) {
        case 6: return 22;
        case 11: return 6;
        case 12: return 10;
        case 13: return 11;
        case 14: return 12;
        case 21: return 13;
        default: return 14;
        }
    }
    return parserKind == 10 ? 21 : parserKind;
}

// Names compare without blanks and case; TL names lose the "T-" of a
// designation, and the 1:5000 number of a TOPO sheet its leading zeros.
std::string Comparable(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    for (std::size_t zero; (zero = text.find("(0")) != std::string::npos;)
        text.erase(zero + 1, 1);
    text = UpperCaseCp1250(text);
    return text.rfind("T-", 0) == 0 ? text.substr(2) : text;
}

std::vector<std::string> Mutations()
{
    std::mt19937 random(1250);
    const std::string alphabet = "0123456789-/(). ABCDLMTGSabcdm\x8A\xC8\xDD\xE1\xFF\x80";
    auto any = [&]() -> char {
        if (random() % 3 == 0)
            return static_cast<char>(0x80 + random() % 0x80);
        return alphabet[random() % alphabet.size()];
    };
    std::vector<std::string> texts;
    for (const char* seed : kSeeds) {
        const std::string s = seed;
        for (std::size_t n = 0; n < s.size(); ++n)
            texts.push_back(s.substr(0, n));
        for (std::size_t i = 0; i < s.size(); ++i) {
            texts.push_back(s.substr(0, i) + s.substr(i + 1));
            for (int k = 0; k < 3; ++k) {
                std::string replaced = s;
                replaced[i] = any();
                texts.push_back(replaced);
                std::string inserted = s;
                inserted.insert(inserted.begin() + static_cast<std::ptrdiff_t>(i), any());
                texts.push_back(inserted);
            }
        }
        for (int k = 1; k <= 3; ++k) {
            std::string appended = s;
            for (int j = 0; j < k; ++j)
                appended += any();
            texts.push_back(appended);
        }
    }
    return texts;
}

TEST_F(DesignationTest, MutatedDesignationsNameTheirSheetOrFail)
{
    int accepted = 0, refused = 0;
    std::set<std::string> seen;
    for (const std::string& text : Mutations()) {
        if (!seen.insert(text).second)
            continue;
        designationState.SheetDesignation = text;
        designationState.ReadingZ = 100.0L;
        designationState.ReadingJ = 100.0L;
        designationState.WorkOrientation = 1;
        designationState.WorkMethod = 2;
        if (!ParseMapSheetName()) {
            EXPECT_NE(designationState.ParseCode, 0) << text;
            ++refused;
            continue;
        }
        const int kind = ListKind(sheetState.SheetKind, conversion.InputSystemCode);
        const std::string parsed = designationState.SheetDesignation;
        int code = 0;
        if (!LocateMapSheetPoint(code)) {
            EXPECT_TRUE(kind == 15 || kind == 16 || kind >= 32) << text << " code " << code;  // cadastral: no corners
            continue;
        }
        ++accepted;
        FindMapSheets(mapReadingsState.MapPointX, mapReadingsState.MapPointY);
        const reclist& entry = conversion.SheetListWork[kind];
        bool named = false;
        for (int slot = 1; slot <= entry.Count; ++slot) {
            const std::string listed = Comparable(entry.Names[slot]);
            const std::string typed = Comparable(parsed);
            // An unpublished ZM edge sheet is listed behind the sheet that replaces it.
            named = named || listed == typed ||
                    (listed.size() > typed.size() && listed.compare(listed.size() - typed.size(), typed.size(), typed) == 0 &&
                     listed[listed.size() - typed.size() - 1] == '+');
        }
        EXPECT_TRUE(named) << "'" << text << "' gave a point in " << (entry.Count ? entry.Names[1] : "no sheet");
    }
    EXPECT_GT(refused, 2500);
    EXPECT_GT(accepted, 80);
}

} // namespace
} // namespace zx::test
