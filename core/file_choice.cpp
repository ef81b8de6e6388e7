/*
 * Wraps the platform file dialog: ChooseFile shows it, asks ExistingWrittenFiles which files a
 * save would write already exist, and if any do, asks ConfirmReplace; a refusal reopens the dialog
 * on the chosen name and filter until the user confirms, picks a free name or cancels.
 */
#include "core/file_choice.h"

#include "core/file_name_text.h"
#include "platform/message_box.h"

#include <system_error>

namespace zx {

std::vector<std::filesystem::path> ExistingWrittenFiles(const platform::FileDialogRequest& request,
                                                        const std::filesystem::path& chosen, int filterIndex)
{
    // Without a writtenFiles callback, the save writes only the chosen file.
    const std::vector<std::filesystem::path> written =
        request.writtenFiles ? request.writtenFiles(chosen, filterIndex) : std::vector<std::filesystem::path>{chosen};
    std::vector<std::filesystem::path> existing;
    for (const std::filesystem::path& file : written) {
        // A file whose check fails counts as not existing.
        std::error_code error;
        if (std::filesystem::exists(file, error))
            existing.push_back(file);
    }
    return existing;
}

bool ConfirmReplace(const std::string& title, const std::vector<std::filesystem::path>& existing)
{
    std::string names;
    for (const std::filesystem::path& file : existing)
        names += (names.empty() ? "" : ", ") + FileNameShown(file);
    platform::MessageBoxRequest question;
    question.icon = platform::MessageIcon::Exclamation;
    question.title = title;
    question.text = existing.size() == 1 ? "Soubor " + names + " již existuje.\nChcete jej nahradit?"
                                         : "Soubory " + names + " již existují.\nChcete je nahradit?";
    question.buttons = {"&Ano", "&Ne"};
    // Button 1, "Ne", is both the default and the Esc button, so only an explicit "Ano" replaces.
    question.defaultButton = 1;
    question.cancelButton = 1;
    return platform::ShowMessageBox(question) == 0;
}

bool ChooseFile(const platform::FileDialogRequest& request, std::filesystem::path& chosen)
{
    platform::FileDialogRequest shown = request;
    for (;;) {
        if (!platform::ShowFileDialog(shown, chosen))
            return false;
        request.chosenFilterIndex = shown.chosenFilterIndex;
        if (!request.save || !request.confirmOverwrite)
            return true;
        // A dialog that reports no picked filter (0 or less) falls back to the filter it was
        // opened with.
        const int filterIndex = shown.chosenFilterIndex > 0 ? shown.chosenFilterIndex : shown.filterIndex;
        const std::vector<std::filesystem::path> existing = ExistingWrittenFiles(request, chosen, filterIndex);
        if (existing.empty() || ConfirmReplace(request.title, existing))
            return true;
        shown.initialFile = chosen;
        shown.filterIndex = filterIndex;
    }
}

} // namespace zx
