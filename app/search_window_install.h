#pragma once

// The search window's place in the program: the map windows open it and
// take its results; its GPX export goes through the batch's GPX writer.

#include <filesystem>
#include <string>

namespace zx {

class TForm22;
class TForm29;
class TForm44;

void InstallSearchWindow(TForm44& form44, TForm22& form22, TForm29& form29);

// The current results as GPX waypoints in the encoding the user picks; a
// Czech message when the file could not be written (the target is then
// untouched).
std::string ExportSearchResultsGpx(const std::filesystem::path& file);

} // namespace zx
