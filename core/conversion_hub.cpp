#include "core/conversion_hub.h"

#include "core/angle_text.h"
#include "core/batch_flags.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/cr2005.h"
#include "core/egg97.h"
#include "core/egm2008.h"
#include "core/ellipsoid.h"
#include "core/epoch_date.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"
#include "core/evrs_height.h"
#include "core/gauss_kruger.h"
#include "core/geocentric_text.h"
#include "core/georef.h"
#include "core/height_rules.h"
#include "core/input_kinds.h"
#include "core/krovak.h"
#include "core/mgrs.h"
#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/post_correction.h"
#include "core/rounding.h"
#include "core/s42_plane.h"
#include "core/same_bits.h"
#include "core/settings.h"
#include "core/transverse_mercator.h"

#include <cctype>
#include <optional>

namespace zx {
namespace {

// Longitude shift of the S-42 geographic method 0, degrees.
constexpr long double kMethod0LongitudeShift = 0.0000000833L;
// The zone of the forced S-42 results and of their UTM-like form.
constexpr long double kS42Zone3 = 3.0L;

bool IsGeocentricKind(int kind) { return kind >= kKindXyzWgs84 && kind <= kKindXyzGrs80; }

struct Position {
    long double latitude = 0.0L, longitude = 0.0L;  // degrees
};

// A terrain height from the local grid in place of the typed one; a batch
// terrain height is a normal Bpv height whatever the file held.
void TerrainHeight(long double X, long double Y, HeightInput& heights)
{
    ConversionState& c = conversion;
    if (!environment.SrtmPresent || IsGeocentricKind(c.CurrentInput.Kind))
        return;
    if (!flags.BatchRunning && settings.HeightFromSrtm) {
        GetSrtmHeight(true, c.PointHeight, X, Y);
        if (conversionSeams.ShowTerrainHeight)
            conversionSeams.ShowTerrainHeight(FormatFixed(c.PointHeight, 8, 3));
    } else if (flags.BatchRunning && settings.BatchHeightFromSrtm) {
        heights.Normal = true;
        heights.Evrs = false;
        GetSrtmHeight(true, c.PointHeight, X, Y);
    }
}

void BesselPosition(long double X, long double Y)
{
    ConversionState& c = conversion;
    const InputMem& in = c.CurrentInput;
    if (in.Kind == kKindGeoBessel) {
        c.BesselLatitude = in.Value1;
        c.BesselLongitude = in.Value2;
    } else {
        JtskToBesselDeg(c.BesselLatitude, c.BesselLongitude, X, Y);
    }
    AssignDmsString(c.DmsTexts[1], c.BesselLatitude);
    AssignDmsString(c.DmsTexts[2], c.BesselLongitude);
}

// Gauss-Krüger x, y of a Krasovskij position (degrees) in the given zone.
void GkOf(long double& x, long double& y, long double latitude, long double longitude, long double zone)
{
    long double scale, convergence;
    KrasovskyGeoToGk(x, y, scale, latitude * kDegToRad, longitude * kDegToRad, zone, convergence);
}

// S-42 plane and geographic results, natural zone and zone 3.
void S42Results(const JtskChainStart& chain, const std::optional<Etrs89AtDefaultHeight>& atDefaultHeight,
                std::optional<S42AtDefaultHeight>& s42)
{
    ConversionState& c = conversion;
    const InputMem& in = c.CurrentInput;
    long double zoneLongitude;  // before the method-0 shift
    // The mapping-grid entry left the square centre in S-42 only when the grid
    // is laid on the Krasovskij ellipsoid; on any other datum its values are
    // not S-42 and the point goes the common way.
    if (in.Kind == kKindKfmeSquare && settings.KfmeDatum == 2) {
        c.S42X = in.Value7;
        c.S42Y = in.Value8;
        c.KrasovskyLatitude = in.Value5;
        c.KrasovskyLongitude = in.Value6;
        zoneLongitude = c.KrasovskyLongitude;
    } else {
        JtskToS42Gk(c.S42X, c.S42Y, chain, atDefaultHeight ? &*atDefaultHeight : nullptr, &s42);
        if (in.Kind == kKindGeoKrasovsky) {
            c.KrasovskyLatitude = in.Value1;
            c.KrasovskyLongitude = in.Value2;
            GkOf(c.S42X, c.S42Y, c.KrasovskyLatitude, c.KrasovskyLongitude,
                 GkZoneOfLongitude(c.KrasovskyLongitude * kDegToRad));
            zoneLongitude = c.KrasovskyLongitude;
        } else {
            long double zone, latitude, longitude, scale, convergence;
            GkToKrasovskyGeo(zone, latitude, longitude, c.S42X, c.S42Y, scale, convergence);
            c.KrasovskyLatitude = latitude * kRadToDeg;
            c.KrasovskyLongitude = longitude * kRadToDeg;
            zoneLongitude = c.KrasovskyLongitude;
            if (settings.S42Method == 0)
                c.KrasovskyLongitude -= kMethod0LongitudeShift;
        }
    }
    c.S42Zone = static_cast<int>(RoundToInt(GkZoneOfLongitude(zoneLongitude * kDegToRad)));
    if (c.S42Zone == 3) {
        c.S42Zone3X = c.S42X;
        c.S42Zone3Y = c.S42Y;
    } else {
        const long double latitude = c.KrasovskyLatitude;
        GkOf(c.S42Zone3X, c.S42Zone3Y, latitude, zoneLongitude, kS42Zone3);
    }
    GkZone3ToUtm33(c.S42Utm33North, c.S42Utm33East, c.S42Zone3X, c.S42Zone3Y);
}

// The ETRS89 position; hE comes in as the working height and leaves as the
// ETRS89 height.  When the point's chain ran at the default height, its
// position is the one the S-42 method 5 needs and is handed out.
void Etrs89Position(const JtskChainStart& chain, long double& hE, bool normalHeight,
                    std::optional<Etrs89AtDefaultHeight>& atDefaultHeight)
{
    ConversionState& c = conversion;
    const InputMem& in = c.CurrentInput;
    if (in.Kind != kKindGeoEtrs89) {
        long double latitude, longitude;
        const long double height = normalHeight ? c.PointHeight : hE;
        JtskBpvToEtrs89(latitude, longitude, hE, chain, height);
        if (SameBits(height, settings.DefaultHeight))
            atDefaultHeight = Etrs89AtDefaultHeight{latitude, longitude};
        PostTransformGeo(c.Etrs89Latitude, c.Etrs89Longitude, latitude, longitude);
    } else {
        c.Etrs89Latitude = in.Value1;
        c.Etrs89Longitude = in.Value2;
    }
    // A typed ETRS89 plane pair: its exact inverse, so that the pair comes back unchanged.
    long double latitude = c.Etrs89Latitude, longitude = c.Etrs89Longitude;
    bool inverted = false;
    switch (in.Kind) {
    case kKindEtrsLaea: inverted = LaeaToEtrs89Geo(latitude, longitude, in.Value2, in.Value1); break;
    case kKindEtrsLcc: inverted = LccToEtrs89Geo(latitude, longitude, in.Value2, in.Value1); break;
    case kKindEtrsTm: inverted = TransverseMercatorToGeographic(in.Text1, 2, latitude, in.Value2, in.Value1, longitude); break;
    default: break;
    }
    if (inverted) {
        c.Etrs89Latitude = latitude;
        c.Etrs89Longitude = longitude;
    }
}

// WGS84 at the output epoch; the chain's height is handed out for rule P.
Wgs84HeightOfEtrs89 Wgs84Position(long double hE)
{
    ConversionState& c = conversion;
    const InputMem& in = c.CurrentInput;
    long double latitude, longitude, height;
    Etrs89ToWgs84EpochB(latitude, longitude, height, c.Etrs89Latitude * kDegToRad, c.Etrs89Longitude * kDegToRad, hE);
    const Wgs84HeightOfEtrs89 chainHeight{c.Etrs89Latitude, c.Etrs89Longitude, hE, height};
    c.Wgs84Latitude = latitude * kRadToDeg;
    c.Wgs84Longitude = longitude * kRadToDeg;
    if (settings.InputEpoch != settings.OutputEpoch)
        return chainHeight;
    // Same epochs: a typed WGS84 position comes back exactly as typed.
    if (in.Kind == kKindGeoWgs84 || in.Kind == kKindMgrs || in.Kind == kKindGeoref) {
        c.Wgs84Latitude = in.Value1;
        c.Wgs84Longitude = in.Value2;
    } else if (in.Kind == kKindUtm) {
        c.Wgs84Latitude = in.Value5;
        c.Wgs84Longitude = in.Value6;
    }
    return chainHeight;
}

// Quasigeoid and geoid values; the height post-correction lowers the quasigeoid.
void GridValues(long double X, long double Y)
{
    ConversionState& c = conversion;
    QuasigeoidCR2005(c.QuasigeoidCr2005, c.Etrs89Latitude, c.Etrs89Longitude);
    QuasigeoidEGG97(c.QuasigeoidEgg97, c.Wgs84Latitude, c.Wgs84Longitude);
    GeoidEGM2008(c.GeoidEgm2008, c.Wgs84Latitude, c.Wgs84Longitude);
    PostTransformHeight(c.PostCorrHeightShift, X, Y);
    c.QuasigeoidCr2005 -= c.PostCorrHeightShift;
}

// UTM and the six MGRS texts.
void UtmAndMgrs()
{
    ConversionState& c = conversion;
    GeographicToTransverseMercator(1, 0, c.UtmEast, c.Wgs84Latitude, c.Wgs84Longitude, c.UtmNorth, c.UtmZoneText);
    const int zone = LeadingZoneNumber(c.UtmZoneText);
    if (zone == 33) {
        // The same projection: most of the republic lies in zone 33.
        c.UtmZone33East = c.UtmEast;
        c.UtmZone33North = c.UtmNorth;
    } else {
        std::string zone33Text;
        GeographicToTransverseMercator(1, 33, c.UtmZone33East, c.Wgs84Latitude, c.Wgs84Longitude, c.UtmZone33North,
                                       zone33Text);
    }
    // An MGRS input names whole metres; its easting needs no lift before truncation.
    const bool roundEasting = c.CurrentInput.Kind != kKindMgrs;
    if (!roundEasting) {
        c.UtmEast = RoundHalfEven(c.UtmEast);
        c.UtmNorth = RoundHalfEven(c.UtmNorth);
    }
    UtmToMgrsTexts(zone, roundEasting, c.Wgs84Latitude * kDegToRad, c.UtmEast, c.UtmNorth, c.MgrsTexts.items);
}

// The ETRS89 planes.
void EtrsPlanes()
{
    ConversionState& c = conversion;
    const InputMem& in = c.CurrentInput;
    const long double latitude = c.Etrs89Latitude * kDegToRad, longitude = c.Etrs89Longitude * kDegToRad;
    if (in.Kind == kKindEtrsLaea) {
        c.EtrsLaeaEast = in.Value1;
        c.EtrsLaeaNorth = in.Value2;
    } else {
        Etrs89GeoToLaea(c.EtrsLaeaNorth, c.EtrsLaeaEast, latitude, longitude);
    }
    if (in.Kind == kKindEtrsLcc) {
        c.EtrsLccEast = in.Value1;
        c.EtrsLccNorth = in.Value2;
    } else {
        Etrs89GeoToLcc(c.EtrsLccNorth, c.EtrsLccEast, latitude, longitude);
    }
    std::string zone33Text;
    if (in.Kind == kKindEtrsTm) {
        c.EtrsTmNorth = in.Value1;
        c.EtrsTmEast = in.Value2;
        c.EtrsTmZoneText = in.Text1;
        if (LeadingZoneNumber(in.Text1) == 33) {
            c.EtrsTmZone33North = in.Value1;
            c.EtrsTmZone33East = in.Value2;
            return;
        }
    } else {
        GeographicToTransverseMercator(2, 0, c.EtrsTmEast, c.Etrs89Latitude, c.Etrs89Longitude, c.EtrsTmNorth,
                                       c.EtrsTmZoneText);
        if (LeadingZoneNumber(c.EtrsTmZoneText) == 33) {
            c.EtrsTmZone33North = c.EtrsTmNorth;
            c.EtrsTmZone33East = c.EtrsTmEast;
            return;
        }
    }
    GeographicToTransverseMercator(2, 33, c.EtrsTmZone33East, c.Etrs89Latitude, c.Etrs89Longitude,
                                   c.EtrsTmZone33North, zone33Text);
}

// Geocentric: 1..4 at the point's heights, 5..8 the same positions at height 0.
void Geocentric()
{
    ConversionState& c = conversion;
    const struct {
        Position position;
        long double height;
    } rows[4] = {
        {{c.BesselLatitude, c.BesselLongitude}, c.BesselEllipsoidalHeight},
        {{c.KrasovskyLatitude, c.KrasovskyLongitude}, c.KrasovskyEllipsoidalHeight},
        {{c.Wgs84Latitude, c.Wgs84Longitude}, c.Wgs84EllipsoidalHeight},
        {{c.Etrs89Latitude, c.Etrs89Longitude}, c.Etrs89EllipsoidalHeight},
    };
    for (int k = 1; k <= 4; ++k) {
        const auto& row = rows[k - 1];
        const long double latitude = row.position.latitude * kDegToRad, longitude = row.position.longitude * kDegToRad;
        GeoToXyzTexts(k, c.GeocentricXyz[k], c.GeocentricXyz[k + 4], latitude, longitude, row.height);
    }
}

} // namespace

int LeadingZoneNumber(const std::string& zoneText)
{
    std::size_t k = 0;
    while (k < zoneText.size() && zoneText[k] == ' ')
        ++k;
    int zone = 0;
    for (int digits = 0; k < zoneText.size() && std::isdigit(static_cast<unsigned char>(zoneText[k])) && digits < 3;
         ++k, ++digits)
        zone = zone * 10 + (zoneText[k] - '0');
    return zone;
}

std::optional<S42AtDefaultHeight> ComputeAllOutputs(long double X, long double Y, const HeightInput& heights)
{
    ConversionState& c = conversion;
    c.Heights = heights;
    TerrainHeight(X, Y, c.Heights);
    const HeightInput& h = c.Heights;
    BesselPosition(X, Y);
    // The S-42 method 5 and the ETRS89 position run the same chain at their
    // own heights: the point first, so that the method 5 can take its
    // position when both heights are the default one.
    const JtskChainStart chain = StartJtskToEtrs89(X, Y);
    c.Jtsk05X = chain.x05;
    c.Jtsk05Y = chain.y05;
    long double hE = WorkingHeightRuleW(h);
    std::optional<Etrs89AtDefaultHeight> atDefaultHeight;
    Etrs89Position(chain, hE, h.Normal, atDefaultHeight);
    std::optional<S42AtDefaultHeight> s42;
    S42Results(chain, atDefaultHeight, s42);
    ApplyEvrsInputRuleE(h);
    const Wgs84HeightOfEtrs89 chainHeight = Wgs84Position(hE);
    ApplyMapSheetHeightRuleS(h);
    GridValues(X, Y);
    ApplyPointHeightsRuleP(h, &chainHeight);
    if (!flags.BatchRunning || batchFlags.BatchEvrsOutput)
        BpvToEvrsHeight(c.EvrsNrHeight, c.Evrs2007Height, c.Wgs84Latitude * kDegToRad, c.Wgs84Longitude * kDegToRad,
                        c.PointHeight);
    UtmAndMgrs();
    LatLonToGeoref(c.GeorefTexts.items, c.Wgs84Latitude, c.Wgs84Longitude);
    EtrsPlanes();
    if (conversionSeams.ComputeKfmeQuadrants)
        conversionSeams.ComputeKfmeQuadrants();
    Geocentric();
    AssignDmsString(c.DmsTexts[3], c.Wgs84Latitude);
    AssignDmsString(c.DmsTexts[4], c.Wgs84Longitude);
    AssignDmsString(c.DmsTexts[5], c.KrasovskyLatitude);
    AssignDmsString(c.DmsTexts[6], c.KrasovskyLongitude);
    AssignDmsString(c.DmsTexts[7], c.Etrs89Latitude);
    AssignDmsString(c.DmsTexts[8], c.Etrs89Longitude);
    if (flags.OutputMapSet && conversionSeams.ComputeMapZJ)
        conversionSeams.ComputeMapZJ(X, Y);
    return s42;
}

void TransfInitialization()
{
    conversion.CurrentInput.Kind = kKindNone;
    conversion.InputSystemCode = 0;
    InitEpochDates();
}

} // namespace zx
