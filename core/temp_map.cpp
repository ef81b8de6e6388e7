#include "core/temp_map.h"

#include "core/settings.h"

namespace zx {

std::filesystem::path TempMapFolder()
{
    return std::filesystem::path(environment.ProgramDir) / kTempMapFolderName;
}

bool EnsureTempMap()
{
    std::error_code error;
    std::filesystem::create_directory(TempMapFolder(), error);
    return std::filesystem::is_directory(TempMapFolder(), error);
}

std::filesystem::path TempMapFile(const std::string& name)
{
    return TempMapFolder() / name;
}

} // namespace zx
