/*
 * Converts identical-point database records to the texts of the grid and the edit dialog, and
 * back. Edited texts become numbers through ValidateIdentPointEdits. IdentRecordFromEdits copies
 * those numbers into a record and recomputes the derived fields with ComputeIdentDerivedValues.
 * ComputeIdentPointChecks shows the same cross-transformations as texts for the dialog.
 */
#include "localparams/ident_point_edits.h"

#include "core/angle_text.h"
#include "core/etrs_jtsk.h"
#include "core/number_text.h"
#include "core/text_trim.h"

#include <cmath>

namespace zx {

namespace {

std::string Fixed(long double value, int width, int decimals) { return FormatFixed(value, width, decimals); }

// Only one zero is added: "5" becomes "05", and an empty text becomes "0".
void PadToTwo(std::string& text)
{
    if (text.size() < 2)
        text.insert(0, "0");
}

// Degrees, minutes and seconds texts of an angle as the edits show them.
void SplitAngle(long double angle, std::string& deg, std::string& min, std::string& sec)
{
    DegToDmsFields4(deg, min, sec, angle);
    // Only the degree field is trimmed; minutes and seconds keep the form DegToDmsFields4 gives
    // them.
    deg = TrimBlanks(deg, " ");
}

bool ReadAngle(const std::string& deg, const std::string& min, const std::string& sec, long double& angle)
{
    long double d = 0, m = 0, s = 0;
    if (!TextToReal(deg, d) || !TextToReal(min, m) || !TextToReal(sec, s))
        return false;
    // For example 49, 5 and 3.12 give 49.0842°.
    angle = d + m / 60 + s / 3600;
    return true;
}

} // namespace

const std::array<std::string, kIdentGridColumns>& IdentGridTitles()
{
    static const std::array<std::string, kIdentGridColumns> titles{
        "ID", "typ", "Y-JTSK", "X-JTSK", "nadm. výška BpV", "zem. šířka ETRS-89", "zem. délka ETRS-89",
        "el. výška ETRS-89", "platný bod"};
    return titles;
}

std::string IdentGridText(const IdentBinRecord& r, int column)
{
    switch (column) {
    case 0: return r.Id;
    case 1: return r.Type;
    case 2: return Fixed(r.Y, 11, 3);
    case 3: return Fixed(r.X, 11, 3);
    case 4: return Fixed(r.H, 7, 3);
    case 5: return DegToDmsString(r.B);
    case 6: return DegToDmsString(r.L);
    case 7: return Fixed(r.h, 7, 3);
    case 8: return r.Usable ? "Ano" : "Ne";
    // Columns outside 0–8 give an empty text.
    default: return {};
    }
}

IdentPointEdits IdentPointEditsOf(const IdentBinRecord& r)
{
    IdentPointEdits e;
    e.Id = r.Id;
    e.Type = r.Type;
    e.Cancelled = !r.Usable;
    e.Y = TrimBlanks(Fixed(r.Y, 11, 3), " ");
    e.X = TrimBlanks(Fixed(r.X, 11, 3), " ");
    e.Bpv = TrimBlanks(Fixed(r.H, 7, 3), " ");
    SplitAngle(r.B, e.BDeg, e.BMin, e.BSec);
    SplitAngle(r.L, e.LDeg, e.LMin, e.LSec);
    e.h = TrimBlanks(Fixed(r.h, 7, 3), " ");
    return e;
}

bool ValidateIdentPointEdits(const IdentPointEdits& e, IdentPointValues& v, std::string& message)
{
    long double y = 0, x = 0, bpv = 0, h = 0, b = 0, l = 0;
    const bool numbers = TextToReal(e.Y, y) && TextToReal(e.X, x) && TextToReal(e.Bpv, bpv) && TextToReal(e.h, h) &&
                         ReadAngle(e.BDeg, e.BMin, e.BSec, b) && ReadAngle(e.LDeg, e.LMin, e.LSec, l);
    // Joining the four texts lets one search reject a decimal point in any degree or minute edit;
    // seconds may have decimals.
    const bool wholeParts = (e.BDeg + e.BMin + e.LDeg + e.LMin).find('.') == std::string::npos;
    if (!numbers || !wholeParts) {
        message = kBadCoordinates;
        return false;
    }
    // Checked only after every edit read as a number, so the message tells a bad text apart from a
    // value out of range.
    if (!(b >= 48.5L && b <= 51.2L && l >= 12 && l <= 19 && x >= 900000 && x <= 1300000 && y >= 400000 &&
          y <= 950000 && bpv >= 115 && bpv <= 1602 && h >= 150 && h <= 1650)) {
        message = kCoordinatesOutOfLimits;
        return false;
    }
    v = {y, x, bpv, b, l, h};
    return true;
}

bool ComputeIdentPointChecks(IdentPointEdits& e, IdentComputedTexts& c)
{
    long double y = 0, x = 0, bpv = 0, h = 0;
    // The four plain values are read before any padding, so their failure leaves the edits
    // untouched; a bad angle is found only after the padding has been written back.
    if (!TextToReal(e.Y, y) || !TextToReal(e.X, x) || !TextToReal(e.Bpv, bpv) || !TextToReal(e.h, h))
        return false;
    for (std::string* part : {&e.BDeg, &e.BMin, &e.LDeg, &e.LMin})
        PadToTwo(*part);
    long double b = 0, l = 0;
    if (!ReadAngle(e.BDeg, e.BMin, e.BSec, b) || !ReadAngle(e.LDeg, e.LMin, e.LSec, l))
        return false;

    long double bc = 0, lc = 0, hc = 0;
    JtskBpvToEtrs89(bc, lc, hc, x, y, bpv);
    DegToDmsFields4(c.BDeg, c.BMin, c.BSec, bc);
    DegToDmsFields4(c.LDeg, c.LMin, c.LSec, lc);
    c.h = Fixed(hc, 7, 3);

    long double xc = 0, yc = 0, bpvc = 0;
    Etrs89ToJtskBpv(xc, yc, bpvc, b, l, h);
    c.Y = Fixed(yc, 11, 3);
    c.X = Fixed(xc, 11, 3);
    c.Bpv = Fixed(bpvc, 7, 3);
    // Horizontal gap between the given and the computed S-JTSK position, metres to centimetres:
    // differences of 0.03 and 0.04 m give 5.000.
    c.Mxy = Fixed(std::sqrt((x - xc) * (x - xc) + (y - yc) * (y - yc)) * 100, 7, 3);
    c.dNV = Fixed((bpvc - bpv) * 100, 7, 3);
    return true;
}

void ComputeIdentDerivedValues(IdentBinRecord& r)
{
    JtskBpvToEtrs89(r.BT, r.LT, r.hT, r.X, r.Y, r.H);
    Etrs89ToJtskBpv(r.XT, r.YT, r.HT, r.B, r.L, r.h);
    // DeltaH stays in metres while Mxy is scaled to centimetres, matching the units of the quality
    // limits they are compared with.
    r.DeltaH = r.HT - r.H;
    r.Mxy = std::sqrt((r.X - r.XT) * (r.X - r.XT) + (r.Y - r.YT) * (r.Y - r.YT)) * 100;
}

IdentBinRecord IdentRecordFromEdits(const IdentBinRecord& shown, const IdentPointValues& v, bool cancelled)
{
    IdentBinRecord r = shown;
    // Every other field, such as Type, is copied from the shown record before the given values
    // overwrite their fields.
    r.Id = shown.Id.substr(0, kIdentBinIdLength);
    r.Usable = !cancelled;
    r.X = v.X;
    r.Y = v.Y;
    r.H = v.Bpv;
    r.B = v.B;
    r.L = v.L;
    r.h = v.h;
    ComputeIdentDerivedValues(r);
    return r;
}

} // namespace zx
