#pragma once

// Whole files read and written at once, and the safe way to replace one: the
// new content is written beside the target and renamed over it only when it
// is complete, so a failed save never leaves the old file half overwritten.

#include <filesystem>
#include <string>
#include <string_view>

namespace zx {

// The text of the refusal to overwrite a read-only file.
inline constexpr const char* kReadOnlyTargetMessage = "Výstupní soubor je pouze pro čtení";

// The name the content is written under beside `target` until it is complete.
std::string PartFileName(const std::string& target);

// `path` with the extension appended unless its own is exactly that one.
std::filesystem::path WithExactExtension(const std::filesystem::path& path, const std::string& extension);

// False when the file cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& content);

// Refuses a read-only target untouched; otherwise writes the bytes beside it
// and renames them over it.  A failed write leaves neither a changed target
// nor a part file behind.  When false, `message` is the read-only refusal or
// `failure`; when true it is left as it was.
bool SaveWholeFile(const std::filesystem::path& target, std::string_view bytes, const std::string& failure,
                   std::string& message);

} // namespace zx
