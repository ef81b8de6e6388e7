/*
 * Builds the URLs of the background maps from one shared GetMap frame. GetMapFrame turns the view
 * bounds into the BBOX, WIDTH and HEIGHT part. GetMapUrl joins a service root, that frame, the
 * projection, the escaped layer list and a format ending, and the small builders pick the service
 * and layers. BaseMapRequestFor chooses, by map type and zoom, between one GetMap, a tile mosaic
 * path with an empty URL, and the street map export, and sets the retry and fallback flags that
 * the fetch reads. The relief, comparative, historical and comparison requests reuse the same
 * frame, and no state is kept between calls.
 */
#include "maps/base_map_requests.h"

#include "core/c_format.h"
#include "core/service_catalogue.h"
#include "core/text_conversion.h"
#include "core/text_trim.h"

#include <cstdio>

namespace zx {

namespace {

std::string Coordinate(long double value)
{
    // A decimal comma would split the BBOX list: "." whatever the locale.
    return TrimBlanks(FixedInC(value, 10, 1));
}

// The tables end every entry with a comma, so only one trailing comma is dropped; an empty list
// stays empty.
std::string WithoutLastComma(std::string list)
{
    if (!list.empty() && list.back() == ',')
        list.pop_back();
    return list;
}

} // namespace

// The four numbers go in the order Y_left, X_bottom20, Y_right, X_top, each negated. The string
// ends with "&" because GetMapUrl appends "CRS=" straight after the frame.
std::string GetMapFrame(const ViewBounds& b, int width, int height)
{
    return "BBOX=" + Coordinate(-b.Y_left) + "," + Coordinate(-b.X_bottom20) + "," + Coordinate(-b.Y_right) + "," +
           Coordinate(-b.X_top) + "&WIDTH=" + std::to_string(width) + "&HEIGHT=" + std::to_string(height) + "&";
}

std::string AgencyWms(const std::string& service)
{
    return serviceCatalogue.CadastralGeoportalWms + "/" + service + "/service.svc/get?";
}

std::string ArcGisWms(const std::string& service)
{
    return serviceCatalogue.EnvironmentMaps + "/ArcGIS/services/CENIA/" + service + "/MapServer/WMSServer?";
}

std::string GetMapUrl(const std::string& service, const std::string& frame, const std::string& layers,
                      const char* ending)
{
    // Nothing is put between the frame and CRS, so the frame must carry its own separator. Only
    // the layers are escaped; the service, frame and ending go in as given.
    return service + frame + "CRS=EPSG:102067&Layers=" + UrlEscapeUnsafe(layers) + ending;
}

std::string ZabagedLayerList()
{
    return "GP_DB160,GL_DB060,GP_DB210,GB_DB030,GB_DB161,GL_DB090,GL_CA010,GL_CA011,GL_CA012,"
           "GP_AL015,GZ_KO,GZ_KA,GB_FUC34,GP_AL200,GB_AL018A,GB_AL018B,GL_AH010,GL_AL260,GL_AK150,"
           "GP_NF121,GP_NF122,GP_NF124,GP_NF125,GP_NF126,GP_NF127,GL_EX010,GB_AL016,GT_AL016,"
           "GZ_ME,GZ_CS,GZ_VD,GB_AM080,GB_AL018D,GB_AA010A,GB_AA010B,GB_AA040,GP_AL019,GB_AF010,"
           "GL_AF020,GP_AF030,GP_AM070,GP_AM020,GB_AJ050,GB_AJ051,GB_AL130,GB_AL090,GL_AK150,GP_NF123,"
           "GP_NF101,GP_NF102,GP_NF103,GP_NF104,GP_NF105,GP_NF106,GP_NF107,GP_NF108,GP_NF109,"
           "GB_EC030B,GL_EC035,GL_EC040,GP_EB030,"
           "GL_AP001A,GL_AP001B,GL_AP001C,GL_AP001D,GL_AP001E,GT_AP001,GL_AP011,GL_AP012,"
           "GL_AP002A,GL_AP002B,GT_ULICE,GL_AP010A,GL_AP010B,GL_AP010C,GL_AP003,"
           "GL_AN011,GL_AN012,GB_AQ127,GL_AQ010A,GL_AN010A,GL_AN010B,GL_AN050,GB_AQ126,GP_NF134,"
           "GP_NF129,GL_AQ130,GL_AQ040,GL_AQ043,GL_AQ041,"
           "GL_BH140A,GL_BH140B,GP_NF120,GL_BI020A,GL_BI020B,GL_BI030,GP_BH095,GB_BH170B,GB_BH170C,GL_BH180,"
           "GB_BB005,"
           "GP_NF131,GL_AT030,GL_AQ113,GP_NF132,GB_AT040,"
           "GL_FA000,GP_FA211,GP_FA212";
}

std::string StateMapLayerList(int zoom)
{
    // The base list serves every zoom. Each block ends with a comma, so appending needs no
    // separator, and the last comma is cut on return.
    std::string list =
        "SM_HRANPARCELY,SM_HRANPARCELYOVP,SM_CHMELNICE,SM_LESNIPOZEMEK,SM_ORNAPUDA,"
        "SM_OSTATNIPLOCHA,SM_SILNICEDAL,SM_OVOCNYSAD,SM_TRAVNIPOROST, SM_VINICE,"
        "SM_VODNITOK,SM_VODNINADRZ,SM_ZAMOKRPLOCHA,SM_ZAHRADA,SM_ZASTPLOCHNADV,"
        "GB_AT040,GL_AT030,SM_OSAZELKOLEJE,SM_BUDOVY,SM_VODNIDILO,"
        "GL_SH001_KU,GL_SH001_MC,GL_SH001_OBEC,GL_SH001_OKRES,GL_SH001_KRAJ,GL_SH001_STAT,"
        "SM_HRANCHU_P,SM_HRANOCHRPAS_P,GN1,BGN1,GN2,BGN2,GN3,BGN3,GN4,BGN4,GN5,BGN5,GN6,"
        "BGN6,GN7,BGN7,GN8,BGN8,GN9,BGN9,GN10,BGN10,GN11,BGN11,GN12,BGN12,GN13,BGN13,"
        "GN14,BGN14,GN15,BGN15,GN16,BGN16,GN17,BGN17,GN18,BGN18,GN19,BGN19,GN20,BGN20,GN21,BGN21,"
        "GB_CA030,GP_DB160,GL_DB060,GP_DB210,GB_DB030,GB_DB161,GB_DB162,GL_DB162,GL_DB090,"
        "VSK_VRST_HLAVNI,VSK_VRST_ZESILENA,VSK_VRST_DOPLNKOVA,SM_POPVRSTV,";
    // Zoom 14 adds this block alone, while zoom 15 and above add it and the next one.
    if (zoom > 13)
        list += "BP_Q_PBP,BP_Q_VBP,BP_Q_TBP,POPIS_PBP,SM_HRANVNIKRES,"
                "GT_DRUHNAZ_B,GT_DRUHNAZ_C,GT_DRUHNAZ_L,GT_DRUHNAZ_P,";
    if (zoom > 14)
        list += "SM_STP_HRBITOV,SM_STP_CHMELNICE,SM_STP_LESPUDA,SM_STP_MOCBAZ,SM_STP_NEPLODP,"
                "SM_STP_ORPUDA,SM_STP_PARK,SM_STP_RYBNIK,SM_STP_SAD,SM_STP_SVT,SM_STP_TEZBA,"
                "SM_STP_TTP,SM_STP_VINICE,SM_STP_ZAHRADA,SM_ZNACKABUDOVY,SM_ZNACKA_VD,SM_MOSTPROPUSTEK,"
                "SM_STOZARVYSSTAN,SM_KOSTELKAPLE,SM_LOZSLATRAS,SM_NEMKULTPAM, SM_PREDMALR,"
                "SM_PREDMALRSTRED,SM_SYNAGOGA,SM_SYMVODTOK,GT_ULICE,";
    return WithoutLastComma(list);
}

namespace {

std::string AgencyPng(const std::string& service, const std::string& layer, const std::string& frame)
{
    return GetMapUrl(AgencyWms(service), frame, layer, kPngGetMapEnding);
}

std::string AgencyJpeg(const std::string& service, const std::string& layers, const std::string& frame)
{
    return GetMapUrl(AgencyWms(service), frame, layers, kJpegGetMapEnding);
}

std::string ArcGisJpeg(const std::string& service, const std::string& layers, const std::string& frame)
{
    return GetMapUrl(ArcGisWms(service), frame, layers, kJpegGetMapEnding);
}

} // namespace

BaseMapRequest BaseMapRequestFor(int mapType, int zoom, const std::string& frame, int width, int height)
{
    BaseMapRequest r;
    // The file name follows the format of the branch below: types 0 to 2 ask for PNG, types 3 to
    // 10 for JPEG.
    r.file = mapType <= 2 ? "mapa.png" : "mapa.jpg";
    switch (mapType) {
    case 0:
        // Zoom bands choose the topographic service: 8 and below, 9–10, 11, 12–13, then 14 and up.
        // Zoom 12, for instance, gets GR_ZM25.
        if (zoom <= 8)
            r.url = AgencyPng("WMS_SM5V_PUB", "GR_CR4", frame);
        else if (zoom <= 10)
            r.url = AgencyPng("WMS_ZM200_PUB", "GR_ZM200", frame);
        else if (zoom == 11)
            r.url = AgencyPng("WMS_ZM50_PUB", "GR_ZM50", frame);
        else if (zoom <= 13)
            r.url = AgencyPng("WMS_ZM25_PUB", "GR_ZM25", frame);
        else
            r.url = AgencyPng("WMS_ZM10_PUB", "GR_ZM10", frame);
        break;
    case 1:
    case 2:
        // From zoom 9 the picture comes from the WMTS mosaic and url stays empty. Below that, one
        // WMS picture is asked for, and a blank answer is retried and at last turned white.
        if (zoom >= 9) {
            r.path = BaseMapPath::WmtsOrthophoto;
        } else {
            r.url = AgencyPng("WMS_ORTOFOTO_PUB", "GR_ORTFOTORGB", frame);
            r.blankRetries = true;
            r.blankIsWhite = true;
        }
        break;
    case 3:
    case 4:
        r.url = ArcGisJpeg("cenia_rt_II_vojenske_mapovani", "0", frame);
        // The survey's tile matrices end at zoom 14: no tile fallback above.
        r.tileFallback = zoom <= 14 ? kSurvey2Mosaic : 0;
        r.blankRetries = true;
        break;
    case 5:
        r.url = ArcGisJpeg("cenia_t_podklad",
                           "1,2,3,5,6,7,8,10,12,13,14,15,16,17,19,20,22,23,24,26,27,28,29,30,31,32,33,34", frame);
        break;
    case 6:
        r.url = AgencyJpeg("WMS_ZABAGED_PUB", ZabagedLayerList(), frame);
        break;
    case 7:
        r.path = BaseMapPath::Rest1950s;
        break;
    case 8:
        // Zoom 5 and below uses the cenia_nuts layers; every higher zoom uses cenia_rt_RETM.
        if (zoom <= 5)
            r.url = ArcGisJpeg("cenia_nuts",
                               "4,6,7,8,9,11,15,17,18,19,21,22,24,25,30,31,32,34,35,36,38,39,43,44,45,46,47,48,49,"
                               "54,55,56",
                               frame);
        else
            r.url = ArcGisJpeg("cenia_rt_RETM", "0,1,2,3,4,5", frame);
        break;
    case 9:
        r.url = ArcGisJpeg("cenia_rt_III_vojenske_mapovani", "0", frame);
        r.tileFallback = kSurvey3Mosaic;
        break;
    case 10:
        r.url = AgencyJpeg("WMS_SM5V_PUB", StateMapLayerList(zoom), frame);
        break;
    // Types above 10 and any other unmatched value get the street map export. Its frame already
    // carries BBOX, WIDTH and HEIGHT, and size repeats the pixel size with an escaped comma,
    // "800%2C620" for the full picture.
    default:
        // The whole picture, strip included, so that the points land on the map.
        r.url = serviceCatalogue.WorldStreetMap +
                "/ArcGIS/rest/services/World_Street_Map/MapServer/export?imageSR=102067" +
                "&format=jpg&layers=show:0&" + frame + "&transparent=true&dpi=96&f=image&size=" +
                std::to_string(width) + "%2C" + std::to_string(height) + "&bboxSR=102067";
        break;
    }
    return r;
}

std::string ReliefRequest(const std::string& frame)
{
    return AgencyWms("WMS_TEREN") + frame +
           "&CRS=EPSG:102067&Layers=GR_TEREN&version=1.3.0&service=WMS&format=image/png&TRANSPARENT=TRUE"
           "&request=GetMap&styles=";
}

std::string ComparativeLayersRequest(int variant, const std::array<bool, 6>& groupFlags, const std::string& frame)
{
    // Any variant other than 1, not only 2, returns the plain current orthophoto PNG and ignores
    // groupFlags.
    if (variant != 1)
        return AgencyPng("WMS_ORTOFOTO_PUB", "GR_ORTFOTORGB", frame);
    std::string list;
    // Groups are appended in the order 0, 3, 1, 2. Flag 4 adds one layer only inside group 0, so
    // without flag 0 it changes nothing.
    if (groupFlags[0]) {
        list += "GP_AL015,GZ_KO,GZ_KA,GB_FUC34,GP_AL200,GB_AL018A,GB_AL018B,GL_AH010,GL_AL260,GL_AK150,";
        if (groupFlags[4])
            list += "GP_NF121,";
        list += "GP_NF122,GP_NF124,GP_NF125,GP_NF126,GP_NF127,GL_EX010,GB_AL016,GT_AL016,"
                "GZ_ME,GZ_CS,GZ_VD,GB_AM080,GB_AL018D,GB_AA010A,GB_AA010B,GB_AA040,GP_AL019,GB_AF010,"
                "GL_AF020,GP_AF030,GP_AM070,GP_AM020,GB_AJ050,GB_AJ051,GB_AL130,GB_AL090,GL_AK150,GP_NF123,";
    }
    if (groupFlags[3])
        list += "GP_NF101,GP_NF102,GP_NF103,GP_NF104,GP_NF105,GP_NF106,GP_NF107,GP_NF108,GP_NF109,"
                "GB_EC030B,GL_EC035,GL_EC040,GP_EB030,";
    if (groupFlags[1])
        list += "GL_AP001A,GL_AP001B,GL_AP001C,GL_AP001D,GL_AP001E,GT_AP001,GL_AP011,GL_AP012,"
                "GL_AP002A,GL_AP002B,GT_ULICE,GL_AP010A,GL_AP010B,GL_AP010C,GL_AP003,"
                "GL_AN011,GL_AN012,GB_AQ127,GL_AQ010A,GL_AN010A,GL_AN010B,GL_AN050,GB_AQ126,GP_NF134,"
                "GP_NF129,GL_AQ130,GL_AQ040,GL_AQ043,GL_AQ041,";
    if (groupFlags[2])
        list += "GL_BH140A,GL_BH140B,GP_NF120,GL_BI020A,GL_BI020B,GL_BI030,GP_BH095,GB_BH170B,GB_BH170C,GL_BH180,"
                "GB_BB005,";
    // With every flag off the list is empty and Layers goes out with no value. This ending asks
    // for a transparent PNG, unlike kPngGetMapEnding.
    return GetMapUrl(AgencyWms("WMS_ZABAGED_PUB"), frame, WithoutLastComma(list),
                     "&version=1.3.0&service=WMS&format=image/png&transparent=TRUE&request=GetMap&styles=");
}

std::string HistoricalPictureRequest(const std::string& frame)
{
    return ArcGisJpeg("cenia_rt_II_vojenske_mapovani", "0", frame);
}

std::string ComparisonOrthophotoRequest(const std::string& frame)
{
    return AgencyPng("WMS_ORTOFOTO_PUB", "GR_ORTFOTORGB", frame);
}

std::string ComparisonMapRequest(int zoom, const std::string& frame)
{
    // Zoom 12 and 13 get ZM25; every other zoom, those below 12 included, gets ZM10.
    if (zoom == 12 || zoom == 13)
        return AgencyPng("WMS_ZM25_PUB", "GR_ZM25", frame);
    return AgencyPng("WMS_ZM10_PUB", "GR_ZM10", frame);
}

bool ComparisonAvailable(int mapType, int zoom)
{
    // Each type has its own closed zoom range: 10–17 for type 7, 10–15 for types 3 and 4, and
    // 10–14 for type 9. Zoom 16 on type 3 therefore returns false.
    switch (mapType) {
    case 7: return zoom >= 10 && zoom <= 17;
    case 3:
    case 4: return zoom >= 10 && zoom <= 15;
    case 9: return zoom >= 10 && zoom <= 14;
    default: return false;
    }
}

} // namespace zx
