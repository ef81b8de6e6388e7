#pragma once

// Texts of the main window's input panels that follow from what the user
// typed or chose: the cleaning of the S-JTSK fields, the "kartézský systém"
// sign, the conversion of typed geographic values between the three
// notations, and the captions and hints that follow the page and the height
// mode.  Texts are Windows-1250.

#include "app/logic/single_point.h"

#include <string>

namespace zx {

// An S-JTSK field after one change: a minus typed after the first digit comes
// to the front, commas become points, everything but digits, "." and "-" goes,
// and with cartesian set the text starts with "-" (an empty one too).  Applied
// until the text no longer changes, as the field's change handler runs again
// on its own write.
std::string CleanJtskFieldText(const std::string& text, bool cartesian);

// A field's text when "kartézský systém" is switched on (a "-" in front,
// never a second one) or off (a leading "-" removed from a non-empty text).
std::string CartesianFieldText(const std::string& text, bool cartesian);

// Converts the values shown in notation `from` into the fields of notation
// `to` (1 degrees/minutes/seconds, 2 degrees and minutes, 3 decimal).  False,
// with the target fields untouched, when a source field cannot be read; the
// source fields may still have had empty minutes filled with "0" and commas
// replaced, as the window writes them back.  from == to converts nothing.
bool ConvertGeoNotation(GeographicInput& fields, int from, int to);

// Caption of the plane panel's height label; empty on the geocentric page,
// which hides the label and the height field.
std::string PlaneHeightLabel(PlaneInputPage page);

// Caption of the geographic panel's height label for datum 1..4.
std::string GeographicHeightLabel(int datum);

// Range hints of the plane fields.
std::string ZoneEastingHint(int zoneItem);  // item 0 "33U", 1 "34U"
struct EtrsFieldTexts {
    std::string UpperLabel, LowerLabel, UpperHint, LowerHint;
    bool ZoneVisible = false;
};
EtrsFieldTexts EtrsSystemTexts(int system, int zoneItem);

} // namespace zx
