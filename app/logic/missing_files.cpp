#include "app/logic/missing_files.h"

#include "terrain/srtm_grid.h"

#include <filesystem>

namespace zx {
namespace {

constexpr const char* kReadmeSection = "Popis souboru je v README programu, oddíl „What the program does not do (yet)“.";

// 54455282 as "54 455 282".
std::string GroupedDigits(long long value)
{
    std::string digits = std::to_string(value);
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

} // namespace

std::string MissingFileReason(ProgramFile file, bool present, const std::string& programDir)
{
    if (present)
        return {};
    if (file == ProgramFile::IdentBin)
        return std::string("Nedostupné: chybí databáze identických bodů Ident.bin.\nUložte ji do složky programu ") +
               programDir + ".\n" + kReadmeSection;
    std::error_code error;
    const std::string path = programDir + kSrtmFileName;
    if (std::filesystem::is_regular_file(path, error))
        return "Nedostupné: soubor výšek terénu " + path + "\nnemá předepsanou velikost " +
               GroupedDigits(kSrtmFileBytes) + " bajtů.\n" + kReadmeSection;
    return std::string("Nedostupné: chybí soubor výšek terénu ") + kSrtmFileName +
           ".\nUložte jej do složky programu " + programDir + ".\n" + kReadmeSection;
}

std::string ToolHint(const std::string& own, const std::string& reason)
{
    if (reason.empty())
        return own;
    return own.empty() ? reason : own + "\n" + reason;
}

} // namespace zx
