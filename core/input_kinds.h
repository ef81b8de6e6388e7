#pragma once

// Input kinds of a conversion (InputMem::Kind) and the input system codes that
// label an input in the result display and the printed protocol.

namespace zx {

inline constexpr int kKindNone = 0;
inline constexpr int kKindGeoWgs84 = 1;
inline constexpr int kKindGeoBessel = 2;
inline constexpr int kKindGeoKrasovsky = 3;
inline constexpr int kKindGeoEtrs89 = 4;
inline constexpr int kKindS42 = 5;
inline constexpr int kKindUtm = 6;
inline constexpr int kKindXyzWgs84 = 7;
inline constexpr int kKindXyzBessel = 8;
inline constexpr int kKindXyzKrasovsky = 9;
inline constexpr int kKindXyzGrs80 = 10;
inline constexpr int kKindEtrsLaea = 11;
inline constexpr int kKindEtrsLcc = 12;
inline constexpr int kKindEtrsTm = 13;
inline constexpr int kKindMgrs = 14;
inline constexpr int kKindGeoref = 15;
inline constexpr int kKindJtsk = 50;
inline constexpr int kKindKfmeSquare = 51;
inline constexpr int kKindMapSheet = 99;

// InputSystemCode of an input kind; 0 for kind 0, for a map-sheet input (its
// code comes from the parsed designation, MapSheetInputSystemCode) and for a
// number that is no input kind.
int InputSystemCodeOfKind(int kind);

// InputSystemCode of a parsed map-sheet designation: the TOPO WGS84 parser
// kinds 11..13 become 46..48, the cadastral kinds 32..35 become 49..52, every
// other parser kind is its own code.
int MapSheetInputSystemCode(int parserKind);

} // namespace zx
