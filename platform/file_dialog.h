#pragma once

// The platform's open and save dialogs.  Titles and filters are Windows-1250;
// a filter is "description|pattern" as the windows write it
// ("konfigurační soubory (*.cfg)|*.cfg").  Chosen paths are native (UTF-8).

#include "core/file_name_text.h"
#include "platform/message_box.h"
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

// The files a save of `chosen` writes that exist already.
inline std::vector<std::filesystem::path> ExistingWrittenFiles(const FileDialogRequest& request,
                                                               const std::filesystem::path& chosen, int filterIndex)
{
    const std::vector<std::filesystem::path> written =
        request.writtenFiles ? request.writtenFiles(chosen, filterIndex) : std::vector<std::filesystem::path>{chosen};
    std::vector<std::filesystem::path> existing;
    for (const std::filesystem::path& file : written) {
        std::error_code error;
        if (std::filesystem::exists(file, error))
            existing.push_back(file);
    }
    return existing;
}

// The question before a save replaces existing files, titled as the dialog;
// true to replace.  "Ne", the default, is also Esc.
inline bool ConfirmReplace(const std::string& title, const std::vector<std::filesystem::path>& existing)
{
    std::string names;
    for (const std::filesystem::path& file : existing)
        names += (names.empty() ? "" : ", ") + FileNameShown(file);
    MessageBoxRequest question;
    question.icon = MessageIcon::Exclamation;
    question.title = title;
    question.text = existing.size() == 1 ? "Soubor " + names + " již existuje.\nChcete jej nahradit?"
                                         : "Soubory " + names + " již existují.\nChcete je nahradit?";
    question.buttons = {"&Ano", "&Ne"};
    question.defaultButton = 1;
    question.cancelButton = 1;
    return ShowMessageBox(question) == 0;
}

// A save that would replace existing files asks first; "Ne" opens the dialog
// again on the chosen name, so that the user may pick another one or cancel.
// With no service installed nobody can choose, which counts as cancel.
inline bool ChooseFile(const FileDialogRequest& request, std::filesystem::path& chosen)
{
    if (!services.fileDialog)
        return false;
    FileDialogRequest shown = request;
    for (;;) {
        if (!services.fileDialog->Choose(shown, chosen))
            return false;
        request.chosenFilterIndex = shown.chosenFilterIndex;
        if (!request.save || !request.confirmOverwrite)
            return true;
        const int filterIndex = shown.chosenFilterIndex > 0 ? shown.chosenFilterIndex : shown.filterIndex;
        const std::vector<std::filesystem::path> existing = ExistingWrittenFiles(request, chosen, filterIndex);
        if (existing.empty() || ConfirmReplace(request.title, existing))
            return true;
        shown.initialFile = chosen;
        shown.filterIndex = filterIndex;
    }
}

} // namespace zx::platform
