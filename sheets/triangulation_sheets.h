#pragma once

// Triangulation sheets TL 1:100 000 to 1:500 (kinds 23 to 27) and the
// nomenclature of the TL 1:20 000 units, NTL (kind 28): axis-parallel sheets
// on a fixed S-JTSK grid.

namespace zx {

inline constexpr int kTriangulationColumnCount = 11;
inline constexpr int kTriangulationLayerCount = 7;
inline constexpr int kTriangulationBlockCount = 54;

// Roman numerals of the west Y of columns 1..11 and the south X of layers
// 1..7, in km; element i − 1 is column or layer i.
extern const char* const TriangulationColumnNumerals[kTriangulationColumnCount];
extern const char* const TriangulationLayerNumerals[kTriangulationLayerCount];

// The numbered 50 km blocks of the nomenclature, in table order.
struct TriangulationBlock {
    const char* Code;
    int West;   // Y, km
    int South;  // X, km
};
extern const TriangulationBlock TriangulationNomenclatureTable[kTriangulationBlockCount];

// Fills entries 23 to 28 of conversion.SheetListWork for the S-JTSK point.
void FindTriangulationSheets(long double X, long double Y);

} // namespace zx
