#pragma once

// The identical-point editor without its window: the grid texts of a record,
// the edits of the shown point with their checks, the values computed from
// them and the record that "Uložit" writes.  The transformations follow
// settings.LocalParamMode, which the editor keeps at 0 (the standard
// transformations) while it is open.

#include "core/ident_bin.h"

#include <array>
#include <string>

namespace zx {

inline constexpr int kIdentGridColumns = 9;
inline constexpr const char* kBadCoordinates = "Chybné nebo chybějící souřadnice";
inline constexpr const char* kCoordinatesOutOfLimits = "Souřadnice mimo povolený limit";

// Title row of the grid.
const std::array<std::string, kIdentGridColumns>& IdentGridTitles();

// Cell text of a record: identifier; type; Y, X "%11.3f"; Bpv "%7.3f"; B and L
// as degree-minute-second texts; h "%7.3f"; "Ano" usable, "Ne" cancelled.
std::string IdentGridText(const IdentBinRecord& record, int column);

// The texts of "Hodnoty identického bodu".
struct IdentPointEdits {
    std::string Id, Type;
    bool Cancelled = false;  // "neplatný bod"
    std::string Y, X, Bpv;
    std::string BDeg, BMin, BSec, LDeg, LMin, LSec;
    std::string h;
};

// The edits of a grid row.
IdentPointEdits IdentPointEditsOf(const IdentBinRecord& record);

// The values the edits give (B and L in degrees).
struct IdentPointValues {
    long double Y = 0, X = 0, Bpv = 0, B = 0, L = 0, h = 0;
};

// All ten edits must read as numbers, degrees and minutes without ".", else
// kBadCoordinates; then 48.5 ≤ B ≤ 51.2, 12 ≤ L ≤ 19, 900000 ≤ X ≤ 1300000,
// 400000 ≤ Y ≤ 950000, 115 ≤ Bpv ≤ 1602, 150 ≤ h ≤ 1650, else kCoordinatesOutOfLimits.
bool ValidateIdentPointEdits(const IdentPointEdits& edits, IdentPointValues& values, std::string& message);

// "Hodnoty vypočtené": B′, L′, h′ from the S-JTSK edits; Y′, X′, Bpv′ from the
// ETRS89 edits; Mxy and dNV in cm.
struct IdentComputedTexts {
    std::string BDeg, BMin, BSec, LDeg, LMin, LSec, h;
    std::string Y, X, Bpv;
    std::string Mxy, dNV;
};

// Degree and minute edits shorter than two characters get a leading "0"
// (written back).  False, with nothing computed, when an edit does not read as a number.
bool ComputeIdentPointChecks(IdentPointEdits& edits, IdentComputedTexts& computed);

// The derived fields (X′ … Mxy) of a record from its given values.
void ComputeIdentDerivedValues(IdentBinRecord& record);

// The record that "Uložit" writes for the shown one: identifier and type
// kept, usable := not cancelled, the given values from the edits, the derived
// values recomputed.
IdentBinRecord IdentRecordFromEdits(const IdentBinRecord& shown, const IdentPointValues& values, bool cancelled);

} // namespace zx
