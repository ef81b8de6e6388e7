#pragma once

// The .uff file of a user input format: one raw little-endian record of 516
// bytes that begins with the program version.  Loading refuses a record of
// another major version, of the other file type or with a value outside its
// list, so that a damaged file can never set a format the parser would
// misread.

#include "batch/user_format.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>

namespace zx {

inline constexpr int kUffRecordSize = 516;

struct InputFormatRecord {
    std::string Version = "11.02";
    UserFormatChoices Choices;
    std::int32_t ItemCount = 0;
    std::int32_t Kind = 0;
    OneBasedArray<std::int32_t, kUserFormatKinds> MandatoryCount{};
    OneBasedArray<MandatoryCodeSet, kUserFormatKinds> MandatoryCodes{};
    OneBasedArray<std::int32_t, kUserFormatItems> ItemCodes{};
    OneBasedArray<std::int32_t, kUserFormatItems> FixedStarts{};
    OneBasedArray<std::int32_t, kUserFormatItems> FixedEnds{};
    bool FixedReady = false;
    bool FormatSet = false;
    bool IsDbf = false;
    OneBasedArray<std::int32_t, kUserFormatDbfItems> DbfColumns{};

    bool operator==(const InputFormatRecord&) const = default;
};

std::array<unsigned char, kUffRecordSize> EncodeInputFormatRecord(const InputFormatRecord& record);
InputFormatRecord DecodeInputFormatRecord(std::span<const unsigned char, kUffRecordSize> bytes);

enum class UffCheck { Accepted, OtherVersion, ForDbf, ForText, Damaged };

// programVersion "11.02": the versions must agree up to their first ".".
UffCheck CheckInputFormatRecord(std::span<const unsigned char, kUffRecordSize> bytes, const std::string& programVersion,
                                bool inputIsDbf);

// The Czech message of a refusal.
std::string UffCheckMessage(UffCheck check, const std::string& programVersion);

enum class UffFileResult { Done, CannotOpen, WriteFailed, WrongSize, ReadOnly };

// The file a save of the chosen name writes: ".uff" appended unless the name
// ends in exactly ".uff".
std::filesystem::path UffFileName(const std::filesystem::path& chosen);

UffFileResult SaveUffFile(const std::filesystem::path& file, const InputFormatRecord& record);
// A file of any other size than one record is refused.
UffFileResult LoadUffFile(const std::filesystem::path& file, std::array<unsigned char, kUffRecordSize>& bytes);

} // namespace zx
