#pragma once

// Saving a window's picture as a JPG, BMP or PNG file chosen in the save dialog.

#include <QImage>

#include <string>

namespace zx {

// A name without one of the three picture extensions (any case) gets the one
// of the filter in use: 1 JPG, 2 BMP, any other PNG.
std::string CompletedPictureName(const std::string& name, int filterIndex);

// Asks for the file, starting in `folder` (ProgramDir while it is empty), and
// saves the picture: the JPG and BMP filters in the format of the name's
// extension, the PNG filter as PNG. The file's folder becomes the next start.
// A file that cannot be written is told in an error box.
void SavePictureThroughDialog(const QImage& picture, const std::string& title, std::string& folder);

} // namespace zx
