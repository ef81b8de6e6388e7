/*
 * Builds the Czech text that says why the terrain grid tools are off. It tells a grid file of the
 * wrong size apart from a missing one, and it names the file, its folder and where its layout is
 * described.
 */
#include "terrain/srtm_missing.h"

#include "core/text_conversion.h"
#include "terrain/srtm_grid.h"

#include <filesystem>

namespace zx {
namespace {

// 54455282 as "54 455 282".
std::string GroupedDigits(long long value)
{
    std::string digits = std::to_string(value);
    // For "54455282": a space goes in at 5, giving "54455 282", then at 2, giving "54 455 282".
    // Stopping before 0 keeps a leading space off, so "123456" becomes "123 456".
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

} // namespace

std::string SrtmGridMissingReason(const std::string& programDir)
{
    std::error_code error;
    const std::string path = programDir + kSrtmFileName;
    // The folder's name is native UTF-8, the text the program's own.
    const std::string folder = Utf8ToCp1250(programDir);
    // A regular file at the path is reported as the wrong size. Anything else, including a folder
    // or a failed query, is reported as a missing file.
    if (std::filesystem::is_regular_file(path, error))
        return "Nedostupné: soubor výšek terénu " + folder + kSrtmFileName + "\nnemá předepsanou velikost " +
               GroupedDigits(kSrtmFileBytes) + " bajtů.\n" + kFileLayoutInReadme;
    return std::string("Nedostupné: chybí soubor výšek terénu ") + kSrtmFileName + ".\nUložte jej do složky programu " +
           folder + ".\n" + kFileLayoutInReadme;
}

} // namespace zx
