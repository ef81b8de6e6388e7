/*
 * Saves a picture under a name chosen in the save dialog as JPG, BMP or PNG. The dialog's three
 * filters are tied by their 1-based index to the extension CompletedPictureName appends, and the
 * same completion serves twice: it tells ChooseFile which file the replace question is about, and
 * it names the file then written. The remembered folder follows the chosen name even when writing
 * fails.
 */
#include "platform/qt/picture_save.h"

#include "core/dialog_folder.h"
#include "core/file_choice.h"
#include "core/image_files.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/image_qt.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace zx {

std::string CompletedPictureName(const std::string& name, int filterIndex)
{
    // Compared in capitals so that any case counts: "mapa.Png" stays as it is, "mapa" under filter
    // 2 becomes "mapa.bmp", and "mapa.txt" under filter 1 becomes "mapa.txt.jpg".
    std::string extension = std::filesystem::path(name).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension == ".JPG" || extension == ".BMP" || extension == ".PNG")
        return name;
    // Any index other than 1 or 2, including 0, gives PNG.
    return name + (filterIndex == 1 ? ".jpg" : filterIndex == 2 ? ".bmp" : ".png");
}

void SavePictureThroughDialog(const QImage& picture, const std::string& title, std::string& folder)
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = title;
    request.filter = "JPG soubory (*.jpg)|*.jpg|BMP soubory (*.bmp)|*.bmp|PNG soubory (*.png)|*.png";
    request.initialFolder = DialogStartFolder(folder);
    // ChooseFile asks about the completed name, so typing "mapa" under the JPG filter asks about
    // an existing "mapa.jpg".
    request.writtenFiles = [](const std::filesystem::path& name, int filterIndex) {
        return std::vector<std::filesystem::path>{CompletedPictureName(name.string(), filterIndex)};
    };
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    // Written by the dialog service through the mutable member while ChooseFile ran.
    const int filterIndex = request.chosenFilterIndex;
    const std::string name = CompletedPictureName(chosen.string(), filterIndex);
    std::string message;
    // Under the JPG and BMP filters the name's own extension decides the format, so "mapa.png"
    // typed under filter 1 still goes to SaveBitmapByExtension.
    const bool saved = filterIndex == 1 || filterIndex == 2
                           ? SaveBitmapByExtension(name, RasterFromQImage(picture), message)
                           : SaveImageAsPng(picture, name, message);
    // Taken from the completed name even when saving failed.
    folder = FolderOf(name);
    if (!saved)
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message);
}

} // namespace zx
