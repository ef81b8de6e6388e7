#include "terrain/srtm_missing.h"

#include "terrain/srtm_grid.h"

#include <filesystem>

namespace zx {
namespace {

// 54455282 as "54 455 282".
std::string GroupedDigits(long long value)
{
    std::string digits = std::to_string(value);
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

} // namespace

std::string SrtmGridMissingReason(const std::string& programDir)
{
    std::error_code error;
    const std::string path = programDir + kSrtmFileName;
    if (std::filesystem::is_regular_file(path, error))
        return "Nedostupné: soubor výšek terénu " + path + "\nnemá předepsanou velikost " +
               GroupedDigits(kSrtmFileBytes) + " bajtů.\n" + kFileLayoutInReadme;
    return std::string("Nedostupné: chybí soubor výšek terénu ") + kSrtmFileName + ".\nUložte jej do složky programu " +
           programDir + ".\n" + kFileLayoutInReadme;
}

} // namespace zx
