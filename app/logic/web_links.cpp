/*
 * Builds the two browser addresses: the web map portal from UTM zone-33 coordinates, and the
 * cadastre viewer from S-JTSK coordinates rounded to whole metres.
 */
#include "app/logic/web_links.h"

#include "core/cadastral_viewer.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/text_conversion.h"

namespace zx {

std::string WebMapPortalUrl(long double utmZone33East, long double utmZone33North)
{
    // Example: an east value of 500000 m gives (500000 + 3700000) × 32 = 134400000, which is nine
    // digits.
    const std::string x = UrlEncodeCzech(FormatFixed((utmZone33East + 3700000.0L) * 32.0L, 9, 0));
    const std::string y = UrlEncodeCzech(FormatFixed((utmZone33North - 1300000.0L) * 32.0L, 9, 0));
    const std::string description = UrlEncodeCzech("poloha vypočtena programem ZEMETRAX");
    return std::string("http://") + kWebMapPortalHost + "/#mm=TtTcFP@ax=" + x + "@ay=" + y +
           "@at=ZEMETRAX@ad=" + description + "@x=" + x + "@y=" + y + "@z=13";
}

std::string CadastreViewerLink(long double jtskX, long double jtskY)
{
    // Y is passed first, then X, each rounded to an integer.
    return CadastralViewerUrl(RoundToInt(jtskY), RoundToInt(jtskX));
}

} // namespace zx
