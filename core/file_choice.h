#pragma once

// The open and save dialogs as the program uses them: a save that would
// replace files the program writes asks about those files first.

#include "platform/file_dialog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zx {

// The files a save of `chosen` writes that exist already.
std::vector<std::filesystem::path> ExistingWrittenFiles(const platform::FileDialogRequest& request,
                                                        const std::filesystem::path& chosen, int filterIndex);

// The question before a save replaces existing files, titled as the dialog;
// true to replace.  "Ne", the default, is also Esc.
bool ConfirmReplace(const std::string& title, const std::vector<std::filesystem::path>& existing);

// A save that would replace existing files asks first; "Ne" opens the dialog
// again on the chosen name, so that the user may pick another one or cancel.
// False when the user cancels.
bool ChooseFile(const platform::FileDialogRequest& request, std::filesystem::path& chosen);

} // namespace zx
