// π and the degree/radian factors have one home, core/ellipsoid.h: no other
// source file may write their digits or build a factor of its own from π and
// 180 (or 648000 for arc seconds).  Copies drift apart in their last digits
// and move results.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace zx::test {
namespace {

bool IsIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The word at any place of the line, not as part of a longer name.
bool HasWord(const std::string& line, const std::string& word)
{
    for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !IsIdentifierCharacter(line[at - 1])) && (end == line.size() || !IsIdentifierCharacter(line[end])))
            return true;
    }
    return false;
}

// The whole number as a literal of its own (180, 180.0, 180.0L), not part of another number.
bool HasWholeNumber(const std::string& line, const std::string& number)
{
    for (std::size_t at = line.find(number); at != std::string::npos; at = line.find(number, at + 1)) {
        if (at > 0 && (IsIdentifierCharacter(line[at - 1]) || line[at - 1] == '.'))
            continue;
        std::size_t end = at + number.size();
        if (end < line.size() && line[end] == '.')
            while (++end < line.size() && line[end] == '0') {
            }
        if (end < line.size() && (line[end] == 'L' || line[end] == 'l'))
            ++end;
        if (end == line.size() || !IsIdentifierCharacter(line[end]))
            return true;
    }
    return false;
}

// The digits of π or of a degree factor, or a factor built from π and 180 (648000 for arc seconds).
bool WritesAngleConstant(const std::string& line)
{
    for (const char* digits : {"57.2957", "0.0174532", "3.14159", "1.5707963", "M_PI"})
        if (line.find(digits) != std::string::npos)
            return true;
    const bool pi = line.find("std::numbers::pi") != std::string::npos || line.find("pi_v<") != std::string::npos ||
                    HasWord(line, "kPi");
    return pi && (HasWholeNumber(line, "180") || HasWholeNumber(line, "648000"));
}

TEST(AngleConstants, OneHomeForEveryFolder)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(ZX_TEST_DATA_DIR) / ".." / ".." / "..";
    int files = 0;
    for (const char* folder : {"app", "batch", "bench", "core", "fuzz", "localparams", "mapdata", "maps", "online",
                               "platform", "sheets", "terrain", "tests", "widgets"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h")
                continue;
            if (fs::equivalent(path, root / "core" / "ellipsoid.h") || path.filename() == "angle_constants_home_test.cpp")
                continue;
            ++files;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                EXPECT_FALSE(WritesAngleConstant(line))
                    << fs::relative(path, root).string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 500);  // the folders were found
}

} // namespace
} // namespace zx::test
