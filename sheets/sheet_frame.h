#pragma once

// The frame of a sheet named by its designation, for the set map of
// map-coordinate output (sheetState.SetMapFrame), and the frame builders of
// the SMO-derived and triangulation sheets.

#include <string>

namespace zx {

// Parses the designation, builds the sheet's four corners and stores them
// with a label (the designation without "G-", "S-" or "T-", "[G] " or "[Š] "
// in front of cadastral sheets, the suffix behind), the kind and the scale in
// SetMapFrame.  A 1:2880 name from the cadastral page carries its part
// letters, " (de)", which the parse leaves out.  False, with SetMapFrame left
// as it was, for a designation that does not parse or whose frame the program
// cannot build.  conversion.InputSystemCode is the same afterwards.
bool MapSheetFrameByName(const std::string& name, const std::string& suffix);

// The frame of the parsed SMO designation (town block, SMO-5 sheet or KM
// sheet, by conversion.InputSystemCode) into sheetState.SheetQuad.
void BuildSmoSheetFrame();

// The frame of the parsed triangulation sheet into sheetState.SheetQuad.
void TriangulationSheetQuad();

} // namespace zx
