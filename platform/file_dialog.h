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
    int filterIndex = 1;                // 1-based: the filter offered first
    mutable int chosenFilterIndex = 0;  // 1-based: the filter in use when a file was chosen
    std::filesystem::path initialFolder{};  // empty: the dialog's own choice
    // A file to offer: its name stands in the name box and the dialog opens in
    // its folder, not in initialFolder.  Empty: no name offered.
    std::filesystem::path initialFile{};
    // A save dialog asks before it lets an existing file be chosen.  Off where
    // the caller asks its own question about the file (replace, append or
    // cancel), which the dialog's yes-or-no would only contradict.
    bool confirmOverwrite = true;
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
