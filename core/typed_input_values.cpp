/*
 * Copies the values and texts of conversion.CurrentInput back into the fields of the shared
 * conversion state that match the input's kind. Geographic kinds fill a latitude, a longitude and
 * two DMS texts, and geocentric kinds fill one XYZ entry. S42 and UTM choose between a fixed-zone
 * pair and a plain pair. The function only overwrites these fields, so it has effect after the
 * computed values are in place.
 */
#include "core/typed_input_values.h"

#include "core/conversion_state.h"
#include "core/input_kinds.h"
#include "core/settings.h"

namespace zx {

void RestoreInputValues()
{
    ConversionState& c = conversion;
    const InputMem& in = c.CurrentInput;
    const bool sameEpochs = settings.InputEpoch == settings.OutputEpoch;
    // firstText indexes the DmsTexts of that datum: the latitude text sits at firstText, the
    // longitude text at firstText + 1.
    const auto geographic = [&](long double& lat, long double& lon, int firstText) {
        lat = in.Value1;
        lon = in.Value2;
        c.DmsTexts[firstText] = in.Text1;
        c.DmsTexts[firstText + 1] = in.Text2;
    };
    const auto geocentric = [&](int entry) {
        ArXYZ& xyz = c.GeocentricXyz[entry];
        xyz.X = in.Value1;
        xyz.Y = in.Value2;
        xyz.Z = in.Value3;
        xyz.XText = in.Text1;
        xyz.YText = in.Text2;
        xyz.ZText = in.Text3;
    };
    switch (in.Kind) {
    case kKindGeoWgs84:
        if (sameEpochs)
            geographic(c.Wgs84Latitude, c.Wgs84Longitude, 3);
        break;
    case kKindGeoBessel: geographic(c.BesselLatitude, c.BesselLongitude, 1); break;
    case kKindGeoKrasovsky: geographic(c.KrasovskyLatitude, c.KrasovskyLongitude, 5); break;
    case kKindGeoEtrs89: geographic(c.Etrs89Latitude, c.Etrs89Longitude, 7); break;
    case kKindS42: {
        // Read before the zone-3 fields change: an S42Y equal to S42Zone3Y shows that the plain
        // pair currently holds the zone-3 values.
        const bool naturalIsZone3 = c.S42Y == c.S42Zone3Y;
        // A Y below 4000000 is taken as zone 3; any other value replaces only the plain pair, and
        // only when that pair is not the zone-3 one.
        if (in.Value2 < 4000000.0L) {
            c.S42Zone3X = in.Value1;
            c.S42Zone3Y = in.Value2;
            if (naturalIsZone3) {
                c.S42X = in.Value1;
                c.S42Y = in.Value2;
            }
        } else if (!naturalIsZone3) {
            c.S42X = in.Value1;
            c.S42Y = in.Value2;
        }
        break;
    }
    case kKindUtm: {
        if (!sameEpochs)
            break;
        // The same test as for S42: the automatic UTM pair equals the zone-33 pair, so a typed 33U
        // value must update both.
        const bool automaticIsZone33 = c.UtmEast == c.UtmZone33East;
        if (in.Text1 == "33U") {
            c.UtmZone33North = in.Value1;
            c.UtmZone33East = in.Value2;
            if (automaticIsZone33) {
                c.UtmNorth = in.Value1;
                c.UtmEast = in.Value2;
            }
        } else if (!automaticIsZone33) {
            c.UtmNorth = in.Value1;
            c.UtmEast = in.Value2;
        }
        break;
    }
    case kKindXyzWgs84:
        if (sameEpochs)
            geocentric(3);
        break;
    case kKindXyzBessel: geocentric(1); break;
    case kKindXyzKrasovsky: geocentric(2); break;
    case kKindXyzGrs80: geocentric(4); break;
    default: break;
    }
}

} // namespace zx
