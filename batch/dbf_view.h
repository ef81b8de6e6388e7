#pragma once

// What the previews of a dBase table share: the choice between translated and
// stored texts of a batch input table, and the lines that list the fields of
// one record.

#include "batch/dbf_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zx {

struct InputDbfView {
    // Texts of the dBase input translated from the page the table declares.
    bool Translate = false;
    bool operator==(const InputDbfView&) const = default;
};

extern InputDbfView inputDbfView;

// Whether a table's texts are to be translated: its language driver byte is
// 31.  Reading leaves the file as it is (its read-only attribute too).
bool DetectDbfTranslation(const std::filesystem::path& file);

inline constexpr int kDbfListedFields = 100;
inline constexpr const char* kDbfFieldListTitle = "    Pořadí      Název           Hodnota";

// One line per field of the current record (at most the first 100): the
// field number, the name and the value.
std::vector<std::string> DbfFieldLines(const DbfTable& table);

} // namespace zx
