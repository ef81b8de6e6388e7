#pragma once

// The platform's open and save dialogs.  Titles and filters are Windows-1250;
// a filter is "description|pattern" as the windows write it
// ("konfigurační soubory (*.cfg)|*.cfg").  Chosen paths are native (UTF-8).

#include "platform/services.h"

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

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
    // A save asks before it replaces an existing file.  Off where the caller
    // asks its own question about the file (replace, append or cancel), which
    // a yes-or-no would only contradict, and where the file is written over
    // without a question.
    bool confirmOverwrite = true;
    // The files a save writes for the chosen name and the filter in use: the
    // name completed with the extension the program appends, or a set of
    // files.  The question is about these, not about the name as typed, which
    // may not exist while the completed one does.  Empty: the chosen name.
    std::function<std::vector<std::filesystem::path>(const std::filesystem::path& chosen, int filterIndex)>
        writtenFiles{};
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // False when the user cancels.
    virtual bool Choose(const FileDialogRequest& request, std::filesystem::path& chosen) = 0;
};

// The dialog alone; the program chooses its files through ChooseFile
// (core/file_choice.h), which asks before a save replaces a file.  With no
// service installed nobody can choose, which counts as cancel.
inline bool ShowFileDialog(const FileDialogRequest& request, std::filesystem::path& chosen)
{
    return services.fileDialog ? services.fileDialog->Choose(request, chosen) : false;
}

} // namespace zx::platform
