/*
 * Sets up the program's services and its picture of the machine at startup.
 * InstallConversionServices fills the conversion seams with the sheet finder, the quadrant and
 * map-reading routines, and the file readers. ProbeEnvironment records the program folder, the
 * work folders, which helper program and data files lie beside the program, whether the network
 * answers and whether a printer exists. GetExcelVersion stores the major version of the
 * spreadsheet program, or 0.
 */
#include "app/logic/startup.h"

#include "app/logic/main_state.h"
#include "app/logic/protocol_input.h"
#include "core/conversion_seams.h"
#include "core/ident_bin_file.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/work_folders.h"
#include "core/temp_map.h"
#include "platform/environment_probe.h"
#include "sheets/kfme_quadrants.h"
#include "sheets/map_readings.h"
#include "sheets/set_map.h"
#include "sheets/sheet_finder.h"
#include "terrain/srtm_grid.h"

#include <charconv>
#include <filesystem>

namespace zx {
namespace {

bool FileExists(const std::string& path)
{
    std::error_code error;
    // The error_code overload gives false for a missing or unreadable path instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

void InstallConversionServices()
{
    conversionSeams.FindMapSheets = FindMapSheets;
    conversionSeams.ComputeKfmeQuadrants = ComputeKfmeQuadrants;
    conversionSeams.ComputeMapZJ = ComputeMapZJ;
    // The compute buttons show the protocol's height text in their panel's
    // height field once the conversion is done.
    conversionSeams.ShowTerrainHeight = [](const std::string& heightText) { ProtocolInput.HeightText = heightText; };
    InstallMapSheetConversion();
    InstallIdentBinFileReader();
    InstallSrtmGridReader();
}

std::string ProgramDirOf(const std::string& programPath)
{
    // A bare program name has an empty parent, so it becomes "." and then "./", while "/opt/z/zx"
    // gives "/opt/z/"; the trailing slash lets callers append file names directly.
    std::string folder = std::filesystem::path(programPath).parent_path().string();
    if (folder.empty())
        folder.assign(1, '.');
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

std::string MainWindowCaption()
{
    return ("ZEMETRAX " + settings.ProgramVersion).substr(0, 14) + " - transformace souřadnic";
}

void ProbeEnvironment(const std::string& programDir, const UserFolders& user)
{
    Environment& env = environment;
    env.ProgramDir = programDir;
    workFolders.HomeDir = user.Home;
    // Where neither folder takes files, the downloads try beside the program again.
    workFolders.TempMapDir = CreateTempMapFolder(programDir, user.Cache);
    env.ShapeOutputFolder = programDir;

    env.G7ToWinPath.clear();
    // The first name found wins; with neither file present the path stays empty.
    for (const char* name : {"g7towin.exe", "g7towin_cz.exe"}) {
        if (FileExists(programDir + name)) {
            env.G7ToWinPath = programDir + name;
            break;
        }
    }
    env.IdentBinPresent = FileExists(programDir + "Ident.bin");
    env.IdentBinPath = env.IdentBinPresent ? programDir + "Ident.bin" : std::string();
    // A grid of another size is no grid of the reader's layout: its heights would be wrong or missing.
    env.SrtmPresent = IsCompleteSrtmGrid(programDir + kSrtmFileName);
    env.SrtmFilePath = env.SrtmPresent ? programDir + kSrtmFileName : std::string();
    env.VideoGuidesPresent = FileExists(programDir + "Pruvodci/01.avi");

    // Both probes always run, and either one succeeding counts as online.
    const bool connected = platform::ConnectedState();
    const bool answered = platform::PingHost(kOnlineTestHost);
    env.OnlineAvailable = connected || answered;
    env.PrinterPresent = platform::PrinterCount() > 0;
}

int ParseSpreadsheetVersion(const std::string& text)
{
    // Without a '.' the whole text is parsed; "16.0" gives 16, while "x16" or "16a" give 0.
    const std::string major = text.substr(0, text.find('.'));
    int value = 0;
    const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), value);
    if (error != std::errc() || end != major.data() + major.size())
        return 0;
    return value;
}

void GetExcelVersion()
{
    // Reset first so a failed query leaves 0 rather than an earlier value.
    mainState.ExcelVersion = 0;
    std::string text;
    if (platform::SpreadsheetVersionText(text))
        mainState.ExcelVersion = ParseSpreadsheetVersion(text);
}

} // namespace zx
