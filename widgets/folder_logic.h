#pragma once

// The folder browser's rules without a window: the "New folder" button's
// geometry, the path shown in the status line and the path of a new
// folder.

#include <string>

namespace zx {

enum TFolderFlag { ff_BrowseForComputer, ff_BrowseForPrinter, ff_DontGoBelowDomain, ff_ReturnFSanceStors, ff_ReturnOnlyFSDIRS, ff_StatusText };
using TFolderFlags = unsigned; // bit (1 << TFolderFlag)

constexpr TFolderFlags FolderFlag(TFolderFlag flag) { return 1u << flag; }

enum TFolderLocation {
    flDesktop, flDesktopExpanded, flPrograms, flControlPanel, flPrinters, flPersonal, flFavorites, flStartup, flRecent,
    flSendto, flRecycleBin, flStartMenu, flDesktopFolder, flMyComputer, flNetwork, flNetworkNeighborhood, flFonts, flTemplates
};

struct ButtonGeometry {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ButtonGeometry&) const = default;
};
ButtonGeometry NewFolderButtonGeometry(int pixelsPerInch, int clientHeight, int newFolderWidth, int captionHeight);

// A path cut to n characters with "..." for the left-out middle folders
// (separator "\\" as on the desktop the windows were laid out on, "/" here).
std::string ShortenPath(const std::string& path, int n, char separator = '\\');

// The path of a folder named name inside the selection: a "\" goes between
// them unless the name begins or the selection ends with one.
std::string NewFolderPath(const std::string& selection, const std::string& name, char separator = '\\');

} // namespace zx
