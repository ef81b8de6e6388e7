#pragma once

// The platform's open and save dialogs.  Titles and filters are Windows-1250;
// a filter is "description|pattern" as the windows write it
// ("konfigurační soubory (*.cfg)|*.cfg").  Chosen paths are native (UTF-8).

#include "platform/services.h"

#include <filesystem>
#include <string>

namespace zx::platform {

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // False when the user cancels.
    virtual bool Choose(const FileDialogRequest& request, std::filesystem::path& chosen) = 0;
    // The same, opened in a folder (empty: the dialog's own choice), telling
    // also which filter (counted from 1) the user chose.
    virtual bool ChooseInFolder(const FileDialogRequest& request, const std::filesystem::path& initialFolder,
                                std::filesystem::path& chosen, int& filterIndex)
    {
        (void)initialFolder;
        filterIndex = 1;
        return Choose(request, chosen);
    }
};

// With no service installed nobody can choose, which counts as cancel.
inline bool ChooseFile(const FileDialogRequest& request, std::filesystem::path& chosen)
{
    return services.fileDialog ? services.fileDialog->Choose(request, chosen) : false;
}

inline bool ChooseFileInFolder(const FileDialogRequest& request, const std::filesystem::path& initialFolder,
                               std::filesystem::path& chosen, int& filterIndex)
{
    return services.fileDialog ? services.fileDialog->ChooseInFolder(request, initialFolder, chosen, filterIndex)
                               : false;
}

} // namespace zx::platform
