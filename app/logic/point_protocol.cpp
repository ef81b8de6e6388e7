/*
 * Builds the Czech texts of a point's printed protocol. BuildProtocolInputText turns the protocol
 * input record and its system code into the input line and the height line kept in protocolTexts.
 * ComposeProtocolPage fills every cell of the page from the global conversion results, settings,
 * flags and the current point of mainState. The one-based tables below map system codes and page
 * rows to labels and sheet-list kinds. Nothing here converts anything, so both functions report
 * whatever the last conversion left.
 */
#include "app/logic/point_protocol.h"

#include "app/logic/main_state.h"
#include "core/conversion_state.h"
#include "core/settings.h"
#include "core/value_text.h"
#include "sheets/cadastral_sheets.h"

namespace zx {

ProtocolTexts protocolTexts;

// Indexed by input system code; codes 29..35 and 36..39 both contain "S-JTSK", "S-42" and "WGS84",
// the first group for plane and geocentric input, the second for geographic input.
const OneBasedArray<const char*, 52> ProtocolSystemNames{{
    "ZM 1:200000", "ZM 1:100000", "ZM 1:50000", "ZM 1:25000", "ZM 1:10000", "SMO 1:50000", "Topo 1:50000",
    "Topo 1:25000", "Topo 1:10000", "Topo 1:100000", "SMO 1:5000", "KM/ZMVM 1:2000", "KM/ZMVM 1:1000",
    "KM/ZMVM 1:500", "1:2880 [Gusterberg]", "1:2880 [Sv.Štěpán]", "Topo 1:5000", "Topo 1:2000", "Topo 1:1000",
    "Topo 1:500", "KM/ZMVM 1:250", "KM/ZMVM 1:200", "TL 1:100000", "TL 1:20000", "TL 1:2000", "TL 1:1000",
    "TL 1:500", "Nomenklatura TL", "S-JTSK", "S-42", "UTM", "Bessel", "Krasovskij", "WGS84", "GRS80", "S-JTSK",
    "S-42", "WGS84", "ETRS-89", "Kvadrant mapovací sítě", "ETRS-LAEA", "ETRS-LCC", "ETRS-TMzn", "MGRS", "GEOREF",
    "Topo 1:100000 [WGS84]", "Topo 1:50000 [WGS84]", "Topo 1:25000 [WGS84]", "1:1440 [Gusterberg]",
    "1:1440 [Sv.Štěpán]", "1:720 [Gusterberg]", "1:720 [Sv.Štěpán]",
}};

const OneBasedArray<const char*, kSheetKindCount> ProtocolMapRowLabels{{
    "ZM 1:200000", "ZM 1:100000", "ZM 1:50000", "ZM 1:25000", "ZM 1:10000", "Topo 1:100000", "Topo 1:50000",
    "Topo 1:25000", "Topo 1:10000", "Topo 1:5000", "Topo 1:2000", "Topo 1:1000", "Topo 1:500",
    "Topo 1:100000 [WGS84]", "Topo 1:50000 [WGS84]", "Topo 1:25000 [WGS84]", "SMO 1:50000", "SMO 1:5000",
    "KM/ZMVM 1:2000", "KM/ZMVM 1:1000", "KM/ZMVM 1:500", "KM/ZMVM 1:250", "KM/ZMVM 1:200", "1:2880 [Gusterberg]",
    "1:2880 [Sv.Štěpán]", "1:1440 [Gusterberg]", "1:1440 [Sv.Štěpán]", "1:720 [Gusterberg]", "1:720 [Sv.Štěpán]",
    "TL 1:100000", "TL 1:20000", "TL 1:2000", "TL 1:1000", "TL 1:500", "Nomenklatura TL",
}};

// Row n of the page reads sheet-list kind ProtocolMapRowKinds[n], so rows and kinds differ in
// order: row 6 "Topo 1:100000" reads kind 21, row 17 "SMO 1:50000" reads kind 22 and row 18 "SMO
// 1:5000" reads kind 6.
const OneBasedArray<int, kSheetKindCount> ProtocolMapRowKinds{{
    1, 2, 3, 4, 5, 21, 7, 8, 9, 17, 18, 19, 20, 29, 30, 31, 22, 6, 10, 11, 12, 13, 14, 15, 16, 32, 33, 34, 35,
    23, 24, 25, 26, 27, 28,
}};

namespace {

// The only map row whose designation is followed by the selected SMO-5 block; it is the row that
// reads kind 22.
constexpr int kSmoMapRow = 17;

// Out-of-range k gives an empty label instead of an out-of-bounds read, so an unset orientation,
// method or datum of 0 simply prints nothing.
template <class T, std::size_t N>
std::string Label(const OneBasedArray<T, N>& table, int k)
{
    return k >= 1 && k <= static_cast<int>(N) ? std::string(table[static_cast<std::size_t>(k)]) : std::string();
}

// Both letter tables are indexed by IProt::Orientation: orientation 3 prints "V=… [mm]  S=… [mm]".
const OneBasedArray<const char*, 4> kFirstLetters{{"Z", "Z", "V", "V"}};
const OneBasedArray<const char*, 4> kSecondLetters{{"J", "S", "S", "J"}};
const OneBasedArray<const char*, 3> kMethodLabels{{"1K", "2K", "koso"}};
const OneBasedArray<const char*, 4> kHeightLabels{{"Hel(WGS84)", "Hel(Bessel)", "Hel(Kras)", "Hel(GRS80)"}};
const OneBasedArray<const char*, 4> kDatumNames{{"WGS84", "Bessel", "Krasovskij", "GRS80"}};
const OneBasedArray<const char*, 3> kMethodNames{{"1 kolmice", "2 kolmice", "kosodélník"}};

// Every coordinate row of the protocol, also of the systems and zones the
// window is not showing, in the text the window gives it.
std::string Plane(long double value) { return PlaneText(value, settings.PlaneDecimals); }

// The epoch text with its date text in parentheses after it.
std::string Epoch(long double epoch, const std::string& date) { return EpochText(epoch, 7) + " (" + date + ")"; }

} // namespace

void BuildProtocolInputText(ProtocolTexts& texts, const IProt& p, int c, const std::string& smoNomenclature)
{
    const std::string name = Label(ProtocolSystemNames, c);
    std::string line1;
    // Codes 1..28 and 46..52 are map-sheet inputs and are shown as a designation followed by two
    // readings in millimetres.
    if ((c >= 1 && c <= 28) || (c >= 46 && c <= 52)) {
        line1 = "Mapové souřadnice " + name + ": " + p.Designation;
        // Only code 6 takes the SMO-5 block chosen on the designation page.
        if (c == 6)
            line1 += " (" + smoNomenclature + ")";
        line1 += "  " + Label(kFirstLetters, p.Orientation) + "=" + p.CoordText1 + " [mm]  " +
                 Label(kSecondLetters, p.Orientation) + "=" + p.CoordText2 + " [mm]  (" + Label(kMethodLabels, p.Method) +
                 ")";
    } else if (c == 29 || c == 30 || c == 31 || (c >= 41 && c <= 45)) {
        // Codes 44 and 45 (MGRS, GEOREF) are shown as their code text alone, with no coordinate
        // pair.
        if (c == 44 || c == 45)
            line1 = name + ": " + p.CodeText;
        else {
            // Code 29 is relabelled S-JTSK/05 when the typed pair was entered as S-JTSK/05.
            line1 = c == 29 && p.Jtsk05 ? std::string("Rovinné souřadnice S-JTSK/05: ")
                                        : "Rovinné souřadnice " + name + ": ";
            line1 += "  Y=" + p.CoordText1 + " [m]  X=" + p.CoordText2 + " [m]";
            // Only UTM (31) and ETRS-TMzn (43) carry a zone code.
            if (c == 31 || c == 43)
                line1 += "  Zóna: " + p.CodeText;
        }
    } else if (c >= 36 && c <= 39) {
        line1 = "Geografické souřadnice " + name + ":   Zem.šířka=" + p.LatitudeText + "  Zem.délka=" + p.LongitudeText;
    } else if (c == 40) {
        line1 = name + " (systém " + Label(kDatumNames, p.Datum) + "): " + p.CodeText;
    } else if (c >= 32 && c <= 35) {
        // Geocentric codes 32..35 put the three typed coordinates in the height line and return
        // early, so no height text is added; Xh comes from CoordText2 and Yh from CoordText1.
        texts.ProtocolInputLine = "Geocentrické pravoúhlé souřadnice (elipsoid " + name + "): ";
        texts.ProtocolHeightLine =
            "Xh= " + p.CoordText2 + " [m]  Yh= " + p.CoordText1 + " [m]  Zh= " + p.CoordText3 + " [m]";
        return;
    } else {
        // Codes 1..52 are all handled above, so only a code outside that range reaches this
        // branch, and it leaves both lines unchanged.
        return;
    }
    texts.ProtocolInputLine = line1;
    if (p.NormalHeight) {
        // EvrsNrInput counts only together with EvrsInput; EvrsNrInput alone still prints Bpv.
        const char* kind = p.EvrsInput && p.EvrsNrInput ? "nadmořská výška EVRS-NR: "
                           : p.EvrsInput                ? "nadmořská výška EVRS2007: "
                                                        : "nadmořská výška Bpv: ";
        texts.ProtocolHeightLine = kind + p.HeightText + " [m]";
    } else {
        // HeightEllipsoid 1..4 selects the label; any other value leaves an empty label between
        // the words and the colon.
        texts.ProtocolHeightLine = "elipsoidická výška " + Label(kHeightLabels, p.HeightEllipsoid) + ": " + p.HeightText + " [m]";
    }
}

ProtocolPage ComposeProtocolPage(const SheetListArray& sheetList, const ProtocolFieldTexts& fields,
                                 const std::string& selectedSmoSheet)
{
    const ConversionState& r = conversion;
    const Settings& s = settings;
    ProtocolPage page;

    for (int row = 1; row <= kSheetKindCount; ++row) {
        ProtocolMapRow& out = page.MapRows[static_cast<std::size_t>(row - 1)];
        out.Label = ProtocolMapRowLabels[static_cast<std::size_t>(row)];
        const int kind = ProtocolMapRowKinds[static_cast<std::size_t>(row)];
        const reclist& series = sheetList[static_cast<std::size_t>(kind)];
        // A series with no sheet gets the placeholder designation from NoSheetDesignation, and its
        // Z and J stay empty.
        if (series.Count <= 0) {
            out.Designation = NoSheetDesignation(kind);
            continue;
        }
        // Only the first sheet of a series is printed, even when the point lies on several.
        out.Designation = series.Names[1];
        if (row == kSmoMapRow)
            out.Designation += " (" + selectedSmoSheet + ")";
        // MapCoordMethod 1 picks the one-perpendicular readings and 2 the two-perpendicular
        // readings; any other value picks the rhomboid readings, and the block title at the end of
        // the loop follows the same rule.
        const long double z = s.MapCoordMethod == 1 ? series.Z1[1] : s.MapCoordMethod == 2 ? series.Z2[1] : series.ZK[1];
        const long double j = s.MapCoordMethod == 1 ? series.J1[1] : s.MapCoordMethod == 2 ? series.J2[1] : series.JK[1];
        out.Z = MapReadingText(z);
        out.J = MapReadingText(j);
    }
    page.MapBlockTitle = "Mapové souřadnice (" + Label(kMethodNames, s.MapCoordMethod >= 1 && s.MapCoordMethod <= 2 ? s.MapCoordMethod : 3) + ")";

    // With TOPO WGS input, the input epoch is the TOPO WGS epoch, so Epochs[0] and Epochs[2] then
    // hold the same text.
    page.Epochs[0] = flags.TopoWgsInput ? Epoch(s.TopoWgsEpoch, s.TopoWgsEpochText) : Epoch(s.InputEpoch, s.InputEpochText);
    page.Epochs[1] = Epoch(s.OutputEpoch, s.OutputEpochText);
    page.Epochs[2] = Epoch(s.TopoWgsEpoch, s.TopoWgsEpochText);

    // The S-42 third-zone and UTM/ETRS zone-33 rows carry fixed zone texts; the LAEA and LCC rows
    // put north in the first column and east in the second.
    page.PlaneRows = {{
        {"S-JTSK", Plane(mainState.CurrentJtskY), Plane(mainState.CurrentJtskX), ""},
        {"S-JTSK/05", Plane(r.Jtsk05Y), Plane(r.Jtsk05X), ""},
        {"S-42", Plane(r.S42Y), Plane(r.S42X), std::to_string(r.S42Zone)},
        {"S-42 (3.pás)", Plane(r.S42Zone3Y), Plane(r.S42Zone3X), "3"},
        {"UTM", Plane(r.UtmEast), Plane(r.UtmNorth), r.UtmZoneText},
        {"UTM (zóna 33)", Plane(r.UtmZone33East), Plane(r.UtmZone33North), "33U"},
        {"ETRS-LAEA", Plane(r.EtrsLaeaNorth), Plane(r.EtrsLaeaEast), ""},
        {"ETRS-LCC", Plane(r.EtrsLccNorth), Plane(r.EtrsLccEast), ""},
        {"ETRS-TMzn", Plane(r.EtrsTmEast), Plane(r.EtrsTmNorth), r.EtrsTmZoneText},
        {"ETRS-TMzn [Z33]", Plane(r.EtrsTmZone33East), Plane(r.EtrsTmZone33North), "33U"},
    }};
    // Entry 6 is the text that the main window's first MGRS precision item (1 m) shows, and GEOREF
    // entry 1 is the one its first GEOREF item shows.
    page.MgrsText = r.MgrsTexts[6];
    page.GeorefText = r.GeorefTexts[1];

    // DMS texts: Bessel 1-2, WGS84 3-4, Krasovskij 5-6, ETRS89 7-8.
    page.GeographicRows = {{
        {"S-JTSK", r.DmsTexts[1], r.DmsTexts[2], fields.EllipsoidalHeights[0]},
        {"S-42", r.DmsTexts[5], r.DmsTexts[6], fields.EllipsoidalHeights[1]},
        {"WGS84", r.DmsTexts[3], r.DmsTexts[4], fields.EllipsoidalHeights[2]},
        {"ETRS-89", r.DmsTexts[7], r.DmsTexts[8], fields.EllipsoidalHeights[3]},
    }};
    // Normal and EVRS-NR heights share one cell, e.g. "312.45/312.58 EVRS".
    page.Heights = {fields.BpvHeight + "/" + fields.EvrsNrHeight + " EVRS", fields.Cr2005, fields.Egg97, fields.Egm2008};

    static constexpr std::array<const char*, 4> kEllipsoids{"Bessel", "Krasovskij", "WGS84", "GRS80"};
    for (std::size_t k = 0; k < 4; ++k) {
        // Entries 1..4 of GeocentricXyz are the same entries FormatGeocentric shows when
        // atEllipsoid is false, in the order Bessel, Krasovskij, WGS84, GRS80.
        const ArXYZ& xyz = r.GeocentricXyz[k + 1];
        page.GeocentricRows[k] = {kEllipsoids[k], xyz.XText, xyz.YText, xyz.ZText};
    }

    // A KfmeDatum outside 1..4 falls back to 2; KfmeDatumNames is zero-based, hence datum − 1.
    const int datum = s.KfmeDatum >= 1 && s.KfmeDatum <= 4 ? s.KfmeDatum : 2;
    page.KfmeTitle = "Kvadrant středoevropské mapovací sítě (" + s.KfmeDatumNames[static_cast<std::size_t>(datum - 1)] + ")";
    page.KfmeText = r.KfmeText;
    page.Footer = "vytvořeno programem ZEMETRAX " + s.StartDateText;
    return page;
}

} // namespace zx
