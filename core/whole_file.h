#pragma once

// Whole files read and written at once, and the safe way to replace one: the
// new content is written beside the target and renamed over it only when it
// is complete, so a failed save never leaves the old file half overwritten.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// The text of the refusal to overwrite a read-only file.
inline constexpr const char* kReadOnlyTargetMessage = "Výstupní soubor je pouze pro čtení";

// The file a save of `target` replaces: the target itself, or the file a
// symbolic link names, so that the link stays a link.
std::filesystem::path ReplacedFile(const std::filesystem::path& target);

// The name the content is written under beside the replaced file until it is
// complete.
std::string PartFileName(const std::string& target);

// `path` with the extension appended unless its own is exactly that one.
std::filesystem::path WithExactExtension(const std::filesystem::path& path, const std::string& extension);

// False when the file cannot be opened or read.  Reading never changes the
// file, not even its attributes.  Only for files whose size is bounded where
// they come from (the downloads); a file the user hands over goes through
// ReadFileUpTo with its format's bound.
bool ReadWholeFile(const std::filesystem::path& path, std::string& content);

// Reads at most `mostBytes` + 1 bytes: a content longer than `mostBytes` tells
// the caller that the file is larger than its format allows, without the time
// and memory of reading it whole.  A fixed-size format passes its size and its
// own size check refuses the longer content.  False when the file cannot be
// opened or read.
bool ReadFileUpTo(const std::filesystem::path& path, std::size_t mostBytes, std::string& content);

// Puts complete files in place of their targets as one set: each part is
// flushed to disk and given the permissions of the file it replaces, and its
// owner and group where the user may set them, the old
// files are moved aside, and when any part cannot be put in place every target
// gets its old file back.  The parts are gone afterwards either way.  True
// when every target holds its new content.
bool PutPartsInPlace(const std::vector<std::filesystem::path>& parts,
                     const std::vector<std::filesystem::path>& targets);

// One part for one target.
bool PutPartInPlace(const std::filesystem::path& part, const std::filesystem::path& target);

// Refuses a read-only target untouched; otherwise writes the bytes beside it
// and puts them in its place.  A failed write leaves neither a changed target
// nor a part file behind.  When false, `message` is the read-only refusal or
// `failure`; when true it is left as it was.
bool SaveWholeFile(const std::filesystem::path& target, std::string_view bytes, const std::string& failure,
                   std::string& message);

// Saves what `encode` writes (a picture in its format) as SaveWholeFile does;
// content that cannot be encoded gets the message of a failed write,
// "Soubor <name> nelze uložit".
bool SaveEncodedFile(const std::filesystem::path& target, const std::function<bool(std::string&)>& encode,
                     std::string& message);

} // namespace zx
