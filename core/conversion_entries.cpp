/*
 * Turns each kind of typed input into an S-JTSK position and runs the shared conversion hub and
 * sheet finder on it. Each entry clears the sheet list and checks its input range. Most entries
 * then reach a geographic position and hand it to ConvertFromGeographic, which computes S-JTSK and
 * ends in ConvertFromJtsk. The hub runs through ComputePoint, reached from ConvertFromJtsk or, for
 * Gauss-Krüger S-42 input, directly; map sheet input goes through a seam instead. Results land in
 * the global conversion state, so entries write heights and input values there before the hub
 * reads them.
 */
#include "core/conversion_entries.h"

#include "core/conversion_hub.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/datum_chains.h"
#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"
#include "core/gauss_kruger.h"
#include "core/geocentric.h"
#include "core/georef.h"
#include "core/input_kinds.h"
#include "core/input_range_checks.h"
#include "core/jtsk05.h"
#include "core/jtsk_polynomials.h"
#include "core/kfme_square.h"
#include "core/krovak.h"
#include "core/mgrs.h"
#include "core/mgrs_text.h"
#include "core/post_correction.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "core/transverse_mercator.h"


namespace zx {

// Records whether the last S-JTSK entry was taken as JTSK05, and the S-JTSK pair converted from
// it.
ConversionEntryState entryState;

namespace {

// Rough ellipsoidal height differences in the republic: WGS84 − Bessel and
// WGS84 − Krasovskij.  They only place a point for a datum step whose height
// output is discarded or replaced.
constexpr long double kWgs84MinusBessel = 45.0L;
constexpr long double kWgs84MinusKrasovsky = 40.0L;
// Result code of a point outside the republic.
constexpr int kOutsideCode = 7;

void ClearCounts(SheetListArray& sheets)
{
    // Only the counts are reset, so readers of the list must go by Count, not by what the entries
    // still hold.
    for (reclist& entry : sheets)
        entry.Count = 0;
}

void RunSheetFinder(long double X, long double Y, const std::optional<S42AtDefaultHeight>& s42)
{
    // The sheet finder is an optional seam. Without it this step is skipped, and the sheets come
    // from SheetListWork as the hub left it.
    if (conversionSeams.FindMapSheets)
        conversionSeams.FindMapSheets(X, Y, s42);
}

// The hub and the sheet finder for an S-JTSK point, the sheets to the caller.
void ComputePoint(long double X, long double Y, SheetListArray& sheets, const HeightInput& heights,
                  SheetSearch search)
{
    // The hub's S-42 position at the default height, when it yields one, goes to the sheet finder
    // along with the S-JTSK pair.
    const std::optional<S42AtDefaultHeight> s42 = ComputeAllOutputs(X, Y, heights);
    if (search == SheetSearch::On)
        RunSheetFinder(X, Y, s42);
    // Copied even with the search off, so the caller receives the hub's sheet list either way.
    AssignListed(sheets, conversion.SheetListWork);
}

// Height output of a datum step from degrees.
template <typename Step>
long double HeightThrough(Step step, long double latitude, long double longitude, long double height)
{
    long double lat, lon, h;
    // Degrees in, radians to the step; the position outputs are discarded.
    step(lat, lon, h, latitude * kDegToRad, longitude * kDegToRad, height);
    return h;
}

// The WGS84 ellipsoidal height at the output epoch of a Bessel ellipsoidal height.
long double Wgs84HeightOfBessel(long double latitude, long double longitude, long double hBessel)
{
    long double lat, lon, h, latW, lonW, hW;
    // The output of this step feeds Etrs89ToWgs84EpochB, so it is taken as an ETRS89 position and
    // height.
    BesselToWgs84GeoJ05(lat, lon, h, latitude * kDegToRad, longitude * kDegToRad, hBessel);
    Etrs89ToWgs84EpochB(latW, lonW, hW, lat, lon, h);
    return hW;
}

// The height a datum step "to" gives for height H at the position a step
// "from" reaches with the height placed roughly (shift).
template <typename From, typename To>
long double HeightAtPlacedPosition(From from, To to, long double latitude, long double longitude, long double H,
                                   long double shift)
{
    long double lat, lon, h, latOut, lonOut, hOut;
    // The position comes from the first step run with the height lowered by the rough shift; the
    // second step then runs at that position with the unshifted H. For example, H 300 with shift
    // 45 places the point at 255.
    from(lat, lon, h, latitude * kDegToRad, longitude * kDegToRad, H - shift);
    to(latOut, lonOut, hOut, lat, lon, H);
    return hOut;
}

// Zone text for a UTM-like input without one in a batch run, by the easting.
void ChooseBatchZone(std::string& zoneText, long double east)
{
    // Only a batch run with an empty zone text gets a zone here; otherwise the text stays as
    // given.
    if (!flags.BatchRunning || !zoneText.empty())
        return;
    // For example, east 280000 gives 34U, while 300000 or 500000 gives 33U.
    zoneText = "33U";
    if (east < 290000.0L)
        zoneText = "34U";
    if (east > 350000.0L)
        zoneText = "33U";
    // The chosen zone also replaces the current input's first text.
    conversion.CurrentInput.Text1 = zoneText;
}

bool UtmRangeOk(const std::string& zoneText, long double north, long double east)
{
    // Northing must lie in 5370000..5670000 for any zone. Easting is bounded only for zones 33 and
    // 34, and other zone numbers pass. For example, zone 34 with east 300000 passes, but with
    // 400000 it fails.
    if (north < 5370000.0L || north > 5670000.0L)
        return false;
    switch (LeadingZoneNumber(zoneText)) {
    case 33: return east >= 290000.0L && east <= 790000.0L;
    case 34: return east >= 270000.0L && east <= 350000.0L;
    default: return true;
    }
}

// Bessel φ and λ east of Ferro (radians) of an S-42 position, by S42Method.
void S42ToBesselFerro(long double& phi, long double& lambdaF, long double latitude, long double longitude)
{
    // Values 0 and 1 pick their own paths; any other value takes the ETRS89 route.
    switch (settings.S42Method) {
    case 0: {
        // Křovák of the Krasovskij position as if it were Bessel, then the polynomial.
        long double x, y, scale, convergence, dLat, dLon;
        phi = latitude * kDegToRad;
        lambdaF = AddFerroOffset(longitude * kDegToRad);
        BesselToJtsk(x, y, scale, phi, lambdaF, convergence);
        // The polynomial's corrections at the projected point are subtracted from the Krasovskij
        // latitude and the Ferro longitude.
        JtskPolynomialCorrection(dLat, dLon, x, y);
        phi -= dLat;
        lambdaF -= dLon;
        return;
    }
    case 1: {
        long double gkX, gkY, scale, convergence, x, y, besselLongitude;
        // The Gauss-Krüger zone is chosen from the point's own longitude.
        KrasovskyGeoToGk(gkX, gkY, scale, latitude * kDegToRad, longitude * kDegToRad,
                         GkZoneOfLongitude(longitude * kDegToRad), convergence);
        S42GkToJtskPoly(x, y, phi, gkX, gkY, besselLongitude);
        // The polynomial returns a longitude without the Ferro offset, so the offset is added
        // here.
        lambdaF = AddFerroOffset(besselLongitude);
        return;
    }
    default: {
        long double latE, lonE, hE, x, y, scale, convergence;
        // The route goes through ETRS89 at the default height to S-JTSK, then back to Bessel φ and
        // λ by the inverse projection.
        S42ToEtrs89Geo(latE, lonE, hE, latitude * kDegToRad, longitude * kDegToRad, settings.DefaultHeight);
        Etrs89ToJtsk(x, y, latE * kRadToDeg, lonE * kRadToDeg, settings.DefaultHeight);
        JtskToBessel(phi, lambdaF, scale, x, y, convergence);
        return;
    }
    }
}

// The entries that end in the geographic one want only its plane position:
// its Bessel height and its code are dropped.
bool ThroughGeographic(int Datum, bool PerSystem, SheetListArray& Sheets, long double latitude, long double longitude,
                       long double H, long double& X, long double& Y, const HeightInput& heights,
                       SheetSearch search)
{
    // The S-JTSK pair still lands in X and Y; only the return value tells whether it is valid.
    long double hBessel;
    int code;
    return ConvertFromGeographic(Datum, PerSystem, Sheets, latitude, longitude, H, X, Y, hBessel, code, heights,
                                 search);
}

} // namespace

bool ConvertFromJtsk(bool ComputeHeights, bool PerSystem, bool Negated, long double X, long double Y, long double H,
                     long double Hell, SheetListArray& Sheets, const HeightInput& Heights, SheetSearch Search)
{
    // Cleared first, so a refused point leaves an empty list rather than the previous point's
    // sheets.
    ClearCounts(Sheets);
    // Negated input arrives as (−Y, −X). For example, X −700000 and Y −1100000 become X 1100000
    // and Y 700000.
    if (Negated) {
        const long double negatedEast = X;
        X = -Y;
        Y = -negatedEast;
    }
    if (!CheckJtskRange(X, Y))
        return false;
    ConversionState& c = conversion;
    // Reset on each call so a JTSK05 flag from the previous point does not linger.
    entryState.Jtsk05 = false;
    // An X above 5000000 is taken as JTSK05 and converted to S-JTSK in place, and the converted
    // pair is kept in entryState.
    if (X > 5000000.0L) {
        Jtsk05ToJtsk(X, Y, X, Y);
        entryState.JtskFromJtsk05X = X;
        entryState.JtskFromJtsk05Y = Y;
        entryState.Jtsk05 = true;
    }
    // Without height computation the given ellipsoidal height stands and PointHeight keeps its
    // value.
    if (!ComputeHeights) {
        c.Wgs84EllipsoidalHeight = Hell;
    } else {
        if (Heights.Normal)
            c.PointHeight = H;
        // With per-system heights, H is taken as a Bessel ellipsoidal height and carried to WGS84
        // at this point's Bessel position.
        if (PerSystem) {
            long double latitude, longitude;
            JtskToBesselDeg(latitude, longitude, X, Y);
            c.Wgs84EllipsoidalHeight = Wgs84HeightOfBessel(latitude, longitude, H);
        } else {
            c.Wgs84EllipsoidalHeight = Hell;
        }
    }
    ComputePoint(X, Y, Sheets, Heights, Search);
    return true;
}

bool ConvertFromGeographic(int Datum, bool PerSystem, SheetListArray& Sheets, long double Lat, long double Lon,
                           long double H, long double& X, long double& Y, long double& HBessel, int& Code,
                           const HeightInput& Heights, SheetSearch Search)
{
    ConversionState& c = conversion;
    // Starts as the outside code, so every early false reports it; only full success sets 0.
    Code = kOutsideCode;
    ClearCounts(Sheets);
    // By the switch below: 1 is WGS84, 2 Bessel, 3 S-42 and 4 ETRS89; anything else is refused.
    if (Datum < 1 || Datum > 4)
        return false;
    if (Heights.Normal)
        c.PointHeight = H;
    // Both heights start as H, and each datum case below replaces the one it can compute.
    c.Wgs84EllipsoidalHeight = H;
    HBessel = H;
    long double phi = Lat * kDegToRad;
    long double lambdaF = AddFerroOffset(Lon * kDegToRad);
    // The ETRS89 position and height that S-JTSK is taken from for WGS84 and ETRS89 input.
    long double etrsLatitude = Lat, etrsLongitude = Lon, etrsHeight = H;
    // A normal height is raised by the rough WGS84 − Bessel difference before the datum steps; for
    // example, H 300 becomes 345.
    const long double placedHeight = Heights.Normal ? H + kWgs84MinusBessel : H;

    switch (Datum) {
    // Bessel input is already φ and λ east of Ferro, so only a height is converted.
    case 2:
        if (PerSystem)
            c.Wgs84EllipsoidalHeight = Wgs84HeightOfBessel(Lat, Lon, H);
        else
            HBessel = HeightAtPlacedPosition(BesselToWgs84Geo, Wgs84ToBesselGeo, Lat, Lon, H, kWgs84MinusBessel);
        break;
    case 1: {
        long double latE, lonE, hE, lambda;
        // The longitude goes in radians without the Ferro offset, which is added after the step
        // back to Bessel.
        Wgs84ToEtrs89EpochA(latE, lonE, hE, phi, Lon * kDegToRad, placedHeight);
        Wgs84ToBesselGeoJ05(phi, lambda, HBessel, latE, lonE, hE);
        lambdaF = AddFerroOffset(lambda);
        // The ETRS89 result is kept for the direct ETRS89 to S-JTSK step after the switch.
        etrsLatitude = latE * kRadToDeg;
        etrsLongitude = lonE * kRadToDeg;
        etrsHeight = hE;
        break;
    }
    case 4: {
        const int kind = c.CurrentInput.Kind;
        // Set only for input kinds typed in ETRS89 or in a plane built on it; other kinds sent
        // here leave it unchanged.
        if (kind == kKindGeoEtrs89 || kind == kKindXyzGrs80 || kind == kKindEtrsLaea || kind == kKindEtrsLcc ||
            kind == kKindEtrsTm || kind == kKindKfmeSquare)
            c.Etrs89EllipsoidalHeight = H;
        long double lambda;
        // The step that takes case 1's ETRS89 result takes the typed position directly, with phi
        // as both input and output.
        Wgs84ToBesselGeoJ05(phi, lambda, HBessel, phi, Lon * kDegToRad, placedHeight);
        if (PerSystem)
            c.Wgs84EllipsoidalHeight = HeightThrough(Etrs89ToWgs84EpochB, Lat, Lon, H);
        else
            HBessel = HeightAtPlacedPosition(Grs80ToWgs84Geo, Wgs84ToBesselGeo, Lat, Lon, H, 0.0L);
        lambdaF = AddFerroOffset(lambda);
        break;
    }
    case 3:
        // The position goes from S-42 to Bessel by the method setting; the heights below use their
        // own steps.
        S42ToBesselFerro(phi, lambdaF, Lat, Lon);
        if (PerSystem) {
            c.Wgs84EllipsoidalHeight = HeightThrough(S42ToWgs84Geo, Lat, Lon, H);
            HBessel = HeightThrough(S42ToBesselGeoB, Lat, Lon, H);
        } else {
            HBessel = HeightAtPlacedPosition(S42ToWgs84Geo, Wgs84ToBesselGeo, Lat, Lon, H, kWgs84MinusKrasovsky);
        }
        break;
    }

    long double scale, convergence;
    // Křovák projection of the Bessel position, kept as the result for datums 2 and 3.
    BesselToJtsk(X, Y, scale, phi, lambdaF, convergence);
    // For WGS84 and ETRS89 input, the Křovák result is overwritten by the direct transformation
    // and its post-correction, so the Bessel path above only supplies HBessel.
    if (Datum == 1 || Datum == 4) {
        Etrs89ToJtsk(X, Y, etrsLatitude, etrsLongitude, etrsHeight);
        PostTransformJtsk(X, Y, X, Y);
    }
    // A point the S-JTSK entry refuses has no results: the caller must not
    // take the previous point's for it.
    if (!ConvertFromJtsk(false, false, false, X, Y, HBessel, c.Wgs84EllipsoidalHeight, Sheets, Heights, Search))
        return false;
    Code = 0;
    return true;
}

bool ConvertFromS42(bool PerSystem, long double& X, long double& Y, long double GkX, long double GkY, long double H,
                    SheetListArray& Sheets, const HeightInput& Heights, SheetSearch Search)
{
    ConversionState& c = conversion;
    // Starts as H and is replaced only for an ellipsoidal height with PerSystem.
    c.Wgs84EllipsoidalHeight = H;
    ClearCounts(Sheets);
    // X must lie in 5380000..5659000 and Y in either 3275000..3800000 or 4278305..4360000. For
    // example, Y 4300000 passes and Y 4000000 fails.
    const bool xOk = GkX >= 5380000.0L && GkX <= 5659000.0L;
    const bool yOk = (GkY >= 3275000.0L && GkY <= 3800000.0L) || (GkY >= 4278305.0L && GkY <= 4360000.0L);
    if (!xOk || !yOk)
        return false;
    // A normal height becomes the point height. Otherwise, with PerSystem, the Krasovskij height
    // is carried to WGS84 at the point's position; otherwise H stays as the WGS84 height.
    if (Heights.Normal) {
        c.PointHeight = H;
    } else if (PerSystem) {
        long double zone, latitude, longitude, scale, convergence;
        GkToKrasovskyGeo(zone, latitude, longitude, GkX, GkY, scale, convergence);
        c.Wgs84EllipsoidalHeight = HeightThrough(S42ToWgs84Geo, latitude * kRadToDeg, longitude * kRadToDeg, H);
    }
    // The pair goes to S-JTSK without the S-JTSK entry, so neither its range check nor its JTSK05
    // test runs here.
    S42GkToJtsk(X, Y, GkX, GkY);
    ComputePoint(X, Y, Sheets, Heights, Search);
    return true;
}

// ZoneText is a copy, so a batch default zone reaches the input only through CurrentInput.Text1.
bool ConvertFromUtm(int /*Reserved*/, std::string ZoneText, long double& X, long double North, long double East,
                    long double H, long double& Y, SheetListArray& Sheets, const HeightInput& Heights,
                    SheetSearch Search)
{
    ClearCounts(Sheets);
    ChooseBatchZone(ZoneText, East);
    if (!UtmRangeOk(ZoneText, North, East))
        return false;
    long double latitude, longitude;
    // The 1 here matches the WGS84 entry used below; the ETRS89 plane entry passes 2 and continues
    // as datum 4.
    if (!TransverseMercatorToGeographic(ZoneText, 1, latitude, East, North, longitude))
        return false;
    // Value5 and Value6 keep the geographic position of the input.
    conversion.CurrentInput.Value5 = latitude;
    conversion.CurrentInput.Value6 = longitude;
    conversion.Wgs84EllipsoidalHeight = H;
    // PerSystem is false, so the height goes to the geographic entry as a WGS84 height placed
    // roughly.
    return ThroughGeographic(1, false, Sheets, latitude, longitude, H, X, Y, Heights, Search);
}

bool ConvertFromEtrsPlane(int Kind, bool PerSystem, std::string ZoneText, long double C1, long double C2,
                          long double H, long double& X, long double& Y, SheetListArray& Sheets,
                          const HeightInput& Heights, SheetSearch Search)
{
    ClearCounts(Sheets);
    long double latitude = 0.0L, longitude = 0.0L;
    bool ok = false;
    // Kind 1 is LAEA, 2 LCC and 3 transverse Mercator, and any other kind is refused. As the UTM
    // check shows, C1 plays the northing and C2 the easting.
    switch (Kind) {
    case 1:
        // The && short-circuits, so the inverse projection runs only inside the box.
        ok = C2 >= 2800000.0L && C2 <= 3120000.0L && C1 >= 4450000.0L && C1 <= 4950000.0L &&
             LaeaToEtrs89Geo(latitude, longitude, C2, C1);
        break;
    case 2:
        ok = C2 >= 2400000.0L && C2 <= 2720000.0L && C1 >= 4140000.0L && C1 <= 4600000.0L &&
             LccToEtrs89Geo(latitude, longitude, C2, C1);
        break;
    case 3:
        ChooseBatchZone(ZoneText, C2);
        ok = UtmRangeOk(ZoneText, C1, C2) && TransverseMercatorToGeographic(ZoneText, 2, latitude, C2, C1, longitude);
        break;
    default: break;
    }
    if (!ok)
        return false;
    conversion.Wgs84EllipsoidalHeight = H;
    // Datum 4 passes PerSystem through, unlike the UTM entry.
    return ThroughGeographic(4, PerSystem, Sheets, latitude, longitude, H, X, Y, Heights, Search);
}

bool ConvertFromXyz(int Ellipsoid, long double& X, long double& Y, long double Xg, long double Yg, long double Zg,
                    SheetListArray& Sheets, const HeightInput& Heights, SheetSearch Search)
{
    long double latitude, longitude, h;
    // Geocentric to geographic on the chosen ellipsoid; the radians are converted to degrees next.
    if (!XyzToGeographic(Ellipsoid, latitude, longitude, h, Xg, Yg, Zg))
        return false;
    latitude *= kRadToDeg;
    longitude *= kRadToDeg;
    // Kept even when the range check below refuses the point.
    conversion.InputHeight = h;
    // The box is longitude 11.9..19.0°, latitude 48.5..51.2° and height 100..2000 m. A NaN fails
    // every comparison and so is refused.
    if (!(longitude >= 11.9L && longitude <= 19.0L && latitude >= 48.5L && latitude <= 51.2L && h >= 100.0L &&
          h <= 2000.0L))
        return false;
    // The ellipsoid numbers are the datum numbers; GRS80 stands for ETRS89.
    HeightInput ellipsoidal = Heights;
    // Cleared because h is ellipsoidal; PerSystem true then carries it to each datum's own height.
    ellipsoidal.Normal = false;
    return ThroughGeographic(Ellipsoid, true, Sheets, latitude, longitude, h, X, Y, ellipsoidal, Search);
}

bool ConvertFromMgrs(const std::string& Text, long double& X, long double& Y, long double H, SheetListArray& Sheets,
                     const HeightInput& Heights, SheetSearch Search)
{
    const std::string code = CompactMgrsText(Text);
    if (!CheckMgrsSquare(code))
        return false;
    int zone = 0;
    char hemisphere = 'N';
    long double east, north, latitude, longitude;
    if (!MgrsToUtm(code, zone, hemisphere, east, north))
        return false;
    // The zone text is the zone number with band U; for example, zone 33 gives "33U".
    if (!TransverseMercatorToGeographic(std::to_string(zone) + "U", 1, latitude, east, north, longitude))
        return false;
    // Unlike the UTM entry, the position lands in Value1 and Value2.
    conversion.CurrentInput.Value1 = latitude;
    conversion.CurrentInput.Value2 = longitude;
    conversion.Wgs84EllipsoidalHeight = H;
    return ThroughGeographic(1, false, Sheets, latitude, longitude, H, X, Y, Heights, Search);
}

bool ConvertFromGeoref(const std::string& Text, long double& X, long double& Y, long double H, SheetListArray& Sheets,
                       long double& Lat, long double& Lon, const HeightInput& Heights, SheetSearch Search)
{
    // Zeroed and stored in the input even on failure, so a refused code leaves zeros there rather
    // than the previous point's values.
    Lat = Lon = 0.0L;
    const bool ok = GeorefToLatLon(Text, Lat, Lon);
    conversion.CurrentInput.Value1 = Lat;
    conversion.CurrentInput.Value2 = Lon;
    if (!ok)
        return false;
    conversion.Wgs84EllipsoidalHeight = H;
    return ThroughGeographic(1, false, Sheets, Lat, Lon, H, X, Y, Heights, Search);
}

bool ConvertFromKfmeSquare(const std::string& Text, int Datum, bool PerSystem, long double H, SheetListArray& Sheets,
                           long double& X, long double& Y, const HeightInput& Heights, SheetSearch Search)
{
    // Grid datum (KfmeDatum numbering) -> datum of the geographic entry.
    constexpr int kEntryDatum[] = {0, 2, 3, 1, 4};
    // The main window does not test this entry's result but the sheet list:
    // a refused code must not leave the previous point's sheets there.
    ClearCounts(Sheets);
    // Checked before indexing kEntryDatum. For example, grid datum 3 maps to entry datum 1, and 4
    // maps to 4.
    if (Datum < 1 || Datum > 4)
        return false;
    long double latitude, longitude;
    if (!KfmeSquarePoint(Text, latitude, longitude))
        return false;
    InputMem& in = conversion.CurrentInput;
    in.Value5 = latitude;
    in.Value6 = longitude;
    long double scale, convergence;
    // Value7 and Value8 receive the Gauss-Krüger X and Y of the square's point in the zone of its
    // own longitude.
    KrasovskyGeoToGk(in.Value7, in.Value8, scale, latitude * kDegToRad, longitude * kDegToRad,
                     GkZoneOfLongitude(longitude * kDegToRad), convergence);
    // A false result here leaves Sheets cleared, which is what the main window tests.
    return ThroughGeographic(kEntryDatum[Datum], PerSystem, Sheets, latitude, longitude, H, X, Y, Heights, Search);
}

bool ConvertFromMapSheet(const std::string& Designation, bool WgsSheet, int Orientation, long double ReadingZ,
                         long double ReadingJ, long double H, int Method, SheetListArray& Sheets, long double& X,
                         long double& Y, int& Code, std::string* Message, const HeightInput& Heights,
                         SheetSearch Search)
{
    ConversionState& c = conversion;
    c.InputSystemCode = 0;
    // The sheet code places the frame corners by it before the hub runs.
    c.Heights = Heights;
    if (Heights.Normal)
        c.PointHeight = H;
    c.Wgs84EllipsoidalHeight = H;
    ClearCounts(Sheets);
    MapSheetPoint point;
    // Without the seam, the point stays refused with the unavailable code.
    point.Code = kMapSheetUnavailableCode;
    if (conversionSeams.ConvertMapSheetReadings)
        point = conversionSeams.ConvertMapSheetReadings(
            {Designation, WgsSheet, Orientation, ReadingZ, ReadingJ, Method, Heights, Search});
    // The message is passed on whether or not the readings converted.
    if (Message)
        *Message = point.Message;
    if (!point.Ok) {
        Code = point.Code;
        return false;
    }
    AssignListed(Sheets, c.SheetListWork);
    int sheetCount = 0;
    // Sheets are counted across all lists. With the search on, an empty total fails the entry with
    // the outside code, and X and Y keep their old values.
    for (const reclist& entry : Sheets)
        sheetCount += entry.Count;
    if (sheetCount == 0 && Search == SheetSearch::On) {
        Code = kOutsideCode;
        return false;
    }
    // X and Y are written only on success.
    X = point.X;
    Y = point.Y;
    Code = 0;
    return true;
}

} // namespace zx
