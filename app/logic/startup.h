#pragma once

// What the main window learns about its surroundings when it is created:
// the program folder, the optional files beside the program, the external GPS
// program, the Internet, the printers and the spreadsheet application.  The
// results go into zx::environment (and mainState.ExcelVersion), which the
// windows created later read.

#include <string>

namespace zx {

// Host whose answer counts as a working Internet connection.
inline constexpr const char* kOnlineTestHost = "www.seznam.cz";

// Hands the conversion core the services of the map-sheet code and the
// identical-point file reader, which build on the core and so cannot be
// reached from it directly, and the place where a terrain height taken in
// place of the typed one is shown: the protocol's input (ProtocolInput), whose
// height text the compute buttons then show in their height field.
void InstallConversionServices();

// The folder of the program file, with a trailing separator.
std::string ProgramDirOf(const std::string& programPath);

// "ZEMETRAX " and the version, cut to 14 characters together, then
// " - transformace souřadnic".
std::string MainWindowCaption();

// The user's own folders, as the desktop names them.
struct UserFolders {
    std::string Home;
    std::string Cache;  // for files the program may lose between runs
};

// Probes everything beside the program and the machine: ProgramDir, TempMap
// (created beside the program, or in the user's cache folder where the
// program's folder cannot be written), HomeDir, ShapeOutputFolder,
// G7ToWinPath, Ident.bin, srtm_cz.bin, the first video guide,
// OnlineAvailable (connected state, or the ping answered: the ping is sent in
// every case) and PrinterPresent.
void ProbeEnvironment(const std::string& programDir, const UserFolders& user = {});

// The major version in a spreadsheet's version text ("16.0" gives 16, "9"
// gives 9); 0 for a text that is no number.
int ParseSpreadsheetVersion(const std::string& text);

// mainState.ExcelVersion from the installed spreadsheet application; 0 when
// none answers.  Never fails.
void GetExcelVersion();

} // namespace zx
