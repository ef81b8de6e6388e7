#pragma once

// The attribute choice for the dBase table beside a shapefile: which columns
// give a point's name, description and height, and whether the table's texts
// are translated from the code page it declares.  The shapefile readers of
// the batch conversion and of the user-point map read it; the dialog TForm34
// fills it.

#include "batch/dbf_table.h"
#include "core/one_based_array.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

struct ShpDbfChoice {
    std::string ShpDbfFileName;
    // Name, description, height: i = the i-th field, 0 = "nenačítat".
    OneBasedArray<std::int32_t, 3> ShpDbfColumns{};
    bool ShpDbfAttributes = false;
    bool ShpDbfTranslation = false;
    bool operator==(const ShpDbfChoice&) const = default;
};

extern ShpDbfChoice shpDbfChoice;

inline constexpr const char* kNoColumn = "nenačítat";

// ShpDbfTranslation := the table's language driver byte is 31.
void DetectShpDbfCodePage(const std::string& file);

// What the dialog shows after FillDbfFieldChoice.
struct DbfFieldChoiceView {
    bool opened = false;
    std::vector<std::string> choiceItems;  // "nenačítat" and the field names (with resetChoice)
    std::vector<std::string> fieldLines;   // the fields of the shown record
};

// Opens ShpDbfFileName into table (closing it first), with detect decides the
// translation anew, with resetChoice empties the choice, and lists the fields
// of record recordIndex (from 0).
DbfFieldChoiceView FillDbfFieldChoice(DbfTable& table, bool detect, bool resetChoice, int recordIndex);

// "Nastavit": false when one column is chosen for two purposes (the choice
// stays as it was); otherwise stores the choice.  Positions in the boxes:
// 0 "nenačítat", i the i-th field.
bool ApplyDbfFieldChoice(int name, int description, int height);
// "Storno".
void CancelDbfFieldChoice();

} // namespace zx
