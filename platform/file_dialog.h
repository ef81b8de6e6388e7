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
    std::filesystem::path initialFolder;  // empty: the dialog's own choice
    // When set, receives the number (from 1) of the filter chosen.
    int* chosenFilterIndex = nullptr;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // False when the user cancels.
    virtual bool Choose(const FileDialogRequest& request, std::filesystem::path& chosen) = 0;
};

// With no service installed nobody can choose, which counts as cancel.
inline bool ChooseFile(const FileDialogRequest& request, std::filesystem::path& chosen)
{
    return services.fileDialog ? services.fileDialog->Choose(request, chosen) : false;
}

} // namespace zx::platform
