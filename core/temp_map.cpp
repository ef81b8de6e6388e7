/*
 * Chooses and prepares the folder for the query answer files. CreateTempMapFolder picks a writable
 * place at start. TempMapFolder prefers the stored choice over the program's folder, and
 * EnsureTempMap and TempMapFile use whatever TempMapFolder returns at each call.
 */
#include "core/temp_map.h"

#include "core/settings.h"
#include "core/work_folders.h"

#include <fstream>

namespace zx {

namespace {

// The folder exists (created when missing) and takes a new file.
bool WritableFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // Errors are collected in error instead of thrown; a failed creation shows up as is_directory
    // returning false.
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        return false;
    // A folder can exist and still refuse new files, so a one-byte probe file is written. The
    // stream's state after the write decides, and the probe is removed either way.
    const std::filesystem::path probe = folder / ".zemetrax_write_test";
    const bool written = static_cast<bool>(std::ofstream(probe, std::ios::binary) << 'x');
    std::filesystem::remove(probe, error);
    return written;
}

} // namespace

std::filesystem::path TempMapFolder()
{
    if (!workFolders.TempMapDir.empty())
        return workFolders.TempMapDir;
    return std::filesystem::path(environment.ProgramDir) / kTempMapFolderName;
}

std::string CreateTempMapFolder(const std::string& programDir, const std::string& cacheDir)
{
    const std::filesystem::path beside = std::filesystem::path(programDir) / kTempMapFolderName;
    if (WritableFolder(beside))
        return beside.string();
    if (cacheDir.empty())
        return {};
    const std::filesystem::path cached = std::filesystem::path(cacheDir) / kTempMapFolderName;
    // An empty string means neither place took a file.
    return WritableFolder(cached) ? cached.string() : std::string();
}

bool EnsureTempMap()
{
    std::error_code error;
    std::filesystem::create_directories(TempMapFolder(), error);
    return std::filesystem::is_directory(TempMapFolder(), error);
}

std::filesystem::path TempMapFile(const std::string& name)
{
    return TempMapFolder() / name;
}

} // namespace zx
