/*
 * Turns typed input-panel texts into their cleaned or converted form, and picks captions and hints
 * from the page, system and settings. CleanJtskFieldText repeats CleanOnce until the text stops
 * changing. ConvertGeoNotation first reads both coordinates into decimal degrees and only then
 * writes the target fields, so an unreadable field stops it before any target changes. The label
 * functions read settings on each call.
 */
#include "app/logic/input_texts.h"

#include "app/logic/height_rule.h"
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/settings.h"

#include <algorithm>

namespace zx {
namespace {

std::string CleanOnce(const std::string& text, bool cartesian)
{
    std::string moved = text;
    // Only when the first '-' is the second character does the first character move to the end:
    // "5-" becomes "-5".
    if (moved.find('-') == 1)
        std::rotate(moved.begin(), moved.begin() + 1, moved.end());
    std::string cleaned;
    for (char c : moved) {
        if (c == ',')
            cleaned += '.';
        else if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            cleaned += c;
    }
    if (cartesian && (cleaned.empty() || cleaned[0] != '-'))
        cleaned.insert(cleaned.begin(), '-');
    return cleaned;
}

void FillEmpty(const std::string& degrees, std::string& part)
{
    if (!degrees.empty() && part.empty())
        part.assign(1, '0');
}

bool Read(const std::string& text, long double& value) { return ReadCoordinate(text, value); }

} // namespace

std::string CleanJtskFieldText(const std::string& text, bool cartesian)
{
    // Each pass can only shorten the text or settle it; a handful always suffices.
    constexpr int kMaxPasses = 16;
    std::string current = text;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        std::string next = CleanOnce(current, cartesian);
        if (next == current)
            break;
        current = std::move(next);
    }
    return current;
}

std::string CartesianFieldText(const std::string& text, bool cartesian)
{
    if (cartesian)
        return !text.empty() && text[0] == '-' ? text : "-" + text;
    if (!text.empty() && text[0] == '-')
        return text.substr(1);
    return text;
}

bool ConvertGeoNotation(GeographicInput& f, int from, int to)
{
    // Equal notations return before any field is touched, including the minute filling below.
    if (from == to)
        return false;
    // The two values in decimal degrees, from the source notation.
    long double values[2] = {0.0L, 0.0L};
    long double dmsDegrees[2] = {0.0L, 0.0L};
    long double dmsMinutes[2] = {0.0L, 0.0L};  // minutes + seconds/60, for the DMS -> DM step
    for (int c = 0; c < 2; ++c) {
        if (from == 1) {
            // Blank minutes and seconds become "0" only when degrees are typed, so "49" reads as
            // 49°0'0". The fields are written in place, which is why the source can change even
            // when the call returns false.
            FillEmpty(f.Dms[3 * c], f.Dms[3 * c + 1]);
            FillEmpty(f.Dms[3 * c], f.Dms[3 * c + 2]);
            long double d = 0.0L, m = 0.0L, s = 0.0L;
            if (!Read(f.Dms[3 * c], d) || !Read(f.Dms[3 * c + 1], m) || !Read(f.Dms[3 * c + 2], s))
                return false;
            // Example: 49°30'36" gives 49 + 0.5 + 0.01 = 49.51.
            values[c] = d + m / 60.0L + s / 3600.0L;
            dmsDegrees[c] = d;
            // Kept so that DMS to DM writes the typed degrees and 30 + 36/60 = 30.6 minutes
            // directly, instead of splitting 49.51 again.
            dmsMinutes[c] = m + s / 60.0L;
        } else if (from == 2) {
            FillEmpty(f.DegMin[2 * c], f.DegMin[2 * c + 1]);
            long double d = 0.0L, m = 0.0L;
            if (!Read(f.DegMin[2 * c], d) || !Read(f.DegMin[2 * c + 1], m))
                return false;
            values[c] = d + m / 60.0L;
        } else {
            // Only the decimal to degrees-and-minutes path rewrites commas in the source fields.
            if (to == 2) {
                for (char& ch : f.Decimal[c])
                    if (ch == ',')
                        ch = '.';
            }
            if (!Read(f.Decimal[c], values[c]))
                return false;
        }
    }
    for (int c = 0; c < 2; ++c) {
        if (to == 1) {
            std::string d, m, s;
            DegToDmsFields(3, d, m, s, values[c]);
            f.Dms[3 * c] = d;
            f.Dms[3 * c + 1] = m;
            f.Dms[3 * c + 2] = s;
        } else if (to == 2) {
            if (from == 1) {
                f.DegMin[2 * c] = FormatFixed(dmsDegrees[c], 2, 0);
                f.DegMin[2 * c + 1] = FormatGeneral(dmsMinutes[c]);
            } else {
                long double d = 0.0L, m = 0.0L, s = 0.0L;
                DegToDmsValues(d, m, s, values[c]);
                f.DegMin[2 * c] = FormatFixed(d, 2, 0);
                f.DegMin[2 * c + 1] = FormatGeneral(m + s / 60.0L);
            }
        } else {
            f.Decimal[c] = FormatGeneral(values[c]);
        }
    }
    return true;
}

std::string PlaneHeightLabel(PlaneInputPage page)
{
    // Order matters: the geocentric page comes first, then normal heights, then a single WGS84
    // caption for every page unless EllipsoidalPerSystem asks for each page's own ellipsoid.
    if (page == PlaneInputPage::Geocentric)
        return {};
    if (settings.NormalHeightInput)
        return "Nadm.výška [m]";
    if (!settings.EllipsoidalPerSystem)
        return "Hel(WGS84) [m]";
    switch (page) {
    case PlaneInputPage::Jtsk: return "Hel(Bessel) [m]";
    case PlaneInputPage::S42: return "Hel(Kras) [m]";
    case PlaneInputPage::Etrs: return "Hel(GRS80) [m]";
    case PlaneInputPage::Kfme:
        // KfmeDatum 1, 2 and 4 pick Bessel, Kras and GRS80; 3 or any other value gives WGS84.
        switch (settings.KfmeDatum) {
        case 1: return "Hel(Bessel) [m]";
        case 2: return "Hel(Kras) [m]";
        case 4: return "Hel(GRS80) [m]";
        default: return "Hel(WGS84) [m]";
        }
    default: return "Hel(WGS84) [m]";
    }
}

std::string GeographicHeightLabel(int datum)
{
    if (settings.NormalHeightInput)
        return "Nadm.výška [m]";
    // These datum codes differ from the KFME ones: 2 Bessel, 3 Kras, 4 GRS80, and 1 or any other
    // value WGS84.
    if (settings.EllipsoidalPerSystem) {
        switch (datum) {
        case 2: return "Hel(Bessel) [m]";
        case 3: return "Hel(Kras) [m]";
        case 4: return "Hel(GRS80) [m]";
        default: break;
        }
    }
    return "Hel(WGS84) [m]";
}

std::string ZoneEastingHint(int zoneItem)
{
    // Only item 1 gets the Z34 range; any other item gets Z33.
    return zoneItem == 1 ? "hodnota v intervalu 270000 - 350000 (Z34)" : "hodnota v intervalu 290000 - 790000 (Z33)";
}

EtrsFieldTexts EtrsSystemTexts(int system, int zoneItem)
{
    EtrsFieldTexts t;
    // System 3 alone shows the zone list and easting/northing captions. System 2 has its own
    // ranges, and system 1 or any other value takes the last pair.
    if (system == 3) {
        t.UpperLabel = "Yutm-East [m]";
        t.LowerLabel = "Xutm-North [m]";
        t.UpperHint = ZoneEastingHint(zoneItem);
        t.LowerHint = "hodnota v intervalu 5370000 - 5670000";
        t.ZoneVisible = true;
        return t;
    }
    t.UpperLabel = "Y-North [m]";
    t.LowerLabel = "X-East [m]";
    if (system == 2) {
        t.UpperHint = "hodnota v intervalu 2400000 - 2720000";
        t.LowerHint = "hodnota v intervalu 4140000 - 4600000";
    } else {
        t.UpperHint = "hodnota v intervalu 2800000 - 3120000";
        t.LowerHint = "hodnota v intervalu 4450000 - 4950000";
    }
    return t;
}

} // namespace zx
