/*
 * Window-free rules for the folder browser: where the "New folder" button goes for a given screen
 * density, a path shortened for the status line by putting "..." in place of leading folders, and
 * the path of a new folder inside the selection.
 */
#include "widgets/folder_logic.h"

#include <algorithm>

namespace zx {

ButtonGeometry NewFolderButtonGeometry(int ppi, int clientHeight, int newFolderWidth, int captionHeight)
{
    switch (ppi) {
    case 72:
    case 96: return {12, clientHeight - 36, newFolderWidth, 23};
    case 120: return {15, clientHeight - 45, newFolderWidth * 5 / 4, 28};
    case 144: return {17, clientHeight - 56, newFolderWidth * 3 / 2, 35};
    case 192: return {20, clientHeight - 66, newFolderWidth * 2, 41};
    default: break;
    }
    // Densities not listed above scale the 96-ppi values by ppi/96 with integer division.
    return {ppi * 12 / 96, clientHeight - captionHeight - 17, newFolderWidth * ppi / 96, ppi * 23 / 96};
}

std::string ShortenPath(const std::string& path, int n, char separator)
{
    const std::size_t limit = static_cast<std::size_t>(std::max(n, 0));
    // A path that fits, a limit of five or less, or a path without any separator is only cut to
    // the limit.
    if (path.size() <= limit || n <= 5 || path.find(separator) == std::string::npos)
        return path.substr(0, limit);
    const std::size_t separators = path.size() > 2 ? static_cast<std::size_t>(std::count(path.begin() + 2, path.end(), separator)) : 0;
    if (separators <= 1)
        return path.substr(0, limit);
    std::string rest = path;
    std::string result;
    // A separator within the first two characters keeps two separators in front and removes those
    // two characters from the rest.
    if (rest.find(separator) < 2) {
        result = std::string(2, separator);
        rest.erase(0, 2);
    }
    const std::size_t first = rest.find(separator);
    result += rest.substr(0, first + 1) + "...";
    rest.erase(0, first + 1);
    // Drop leading folders while the text is too long; each pass drops one.
    for (std::size_t pass = 0; pass < path.size() && result.size() + rest.size() >= limit; ++pass) {
        const std::size_t next = rest.find(separator);
        if (next == std::string::npos)
            break;
        rest.erase(0, next + 1);
    }
    // The loop stops once result plus rest is at least one below the limit, which leaves room for
    // the joining separator: "C:\Program Files\App\Sub\file.txt" with n 20 gives
    // "C:\...\Sub\file.txt", 19 characters.
    if (result.size() + rest.size() >= limit)
        return (result + std::string(1, separator) + rest).substr(0, limit - 3) + "...";
    return result + std::string(1, separator) + rest;
}

std::string NewFolderPath(const std::string& selection, const std::string& name, char separator)
{
    const bool separated = (!name.empty() && name.front() == separator) || (!selection.empty() && selection.back() == separator);
    return selection + (separated ? "" : std::string(1, separator)) + name;
}

} // namespace zx
