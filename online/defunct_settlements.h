#pragma once

// The built-in table of defunct settlements: drawn on the maps and merged
// into the geographic-names search.  Its text travels inside the program
// (models/defunct_settlements.txt, layout in models/README.md) and is read
// once, at first use.

#include <string>
#include <string_view>
#include <vector>

namespace zx {

struct DefunctSettlement {
    std::string Label;       // the name as stored, with the second name in parentheses
    std::string Name;        // the first name
    std::string SecondName;  // the name in parentheses (usually German); empty when none
    int Category = 0;        // 1..6, see DefunctCategoryText
    long double Y = 0.0L;    // S-JTSK metres, positive
    long double X = 0.0L;
    std::string District;
};

struct DefunctSettlementTable {
    std::vector<DefunctSettlement> Entries;  // in the table's order; empty when damaged
    std::string Error;                       // Czech message naming the line; empty when sound
};

// Entries, one a line: name[ (second name)] [category];Y;X;district.  Lines
// beginning with "#" and empty lines are skipped.  The text is UTF-8 and the
// entries come out in Windows-1250.  A single damaged line refuses the whole
// table, so that no settlement is drawn in a wrong place.
DefunctSettlementTable ParseDefunctSettlements(std::string_view utf8_text);

// The program's own table, read at its first use.
const DefunctSettlementTable& DefunctSettlements();

// Why the controls of the defunct settlements cannot work, naming the table:
// empty when the table has entries.
std::string DefunctSettlementsUnavailable(const DefunctSettlementTable& table);

// "zaniklá obec" ... "zaniklá hájovna" for the categories 1..6; empty otherwise.
std::string_view DefunctCategoryText(int category);

} // namespace zx
