// The folders are layers: app, maps, mapdata, batch, then sheets, localparams,
// terrain and online side by side, widgets, core, platform.  A folder may
// include itself and the folders below it, never one above it or beside it,
// and only the Qt halves (app and the ui/ subfolders) include a ui/ header.
// Read from the source tree itself, so that a new include that runs up the
// layers fails here, naming the file and the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace zx::test {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kLayers = {
    {"app", 0},     {"maps", 1},    {"mapdata", 2}, {"batch", 3},   {"sheets", 4}, {"localparams", 4},
    {"terrain", 4}, {"online", 4}, {"widgets", 5}, {"core", 6},   {"platform", 7},
};

// The Qt implementation behind platform's plain interfaces is linked after
// core and uses its codecs and settings; the interfaces themselves do not.
bool MayUseCore(const std::string& file)
{
    return file.starts_with("platform/qt/") || file == "platform/text_qt.cpp";
}

fs::path SourceRoot() { return fs::weakly_canonical(fs::path(ZX_TEST_DATA_DIR) / ".." / ".." / ".."); }

TEST(IncludeLayers, NoFolderIncludesAFolderAboveOrBesideIt)
{
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::exists(root / "core" / "settings.h")) << root;
    const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/([^"]+)\")");
    int files = 0;
    for (const auto& [folder, level] : kLayers)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp")
                continue;
            ++files;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            const bool qtHalf = folder == "app" || file.starts_with(folder + "/ui/");
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                const auto target = kLayers.find(m[1].str());
                if (target == kLayers.end())
                    continue;
                const bool up = target->first != folder && target->second <= level &&
                                !(target->first == "core" && MayUseCore(file));
                EXPECT_FALSE(up) << file << ":" << number << " includes " << m[1] << "/" << m[2];
                EXPECT_TRUE(qtHalf || !m[2].str().starts_with("ui/"))
                    << file << ":" << number << " is plain C++ yet includes " << m[1] << "/" << m[2];
            }
        }
    EXPECT_GT(files, 500);
}

} // namespace
} // namespace zx::test
