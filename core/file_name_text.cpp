/*
 * Gives a path's bare file name in Windows-1250 for messages.
 */
#include "core/file_name_text.h"

#include "core/text_conversion.h"

namespace zx {

std::string FileNameShown(const std::filesystem::path& file) { return Utf8ToCp1250(file.filename().string()); }

} // namespace zx
