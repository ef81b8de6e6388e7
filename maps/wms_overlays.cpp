/*
 * Turns the overlay settings and the view into an ordered list of WMS GetMap requests, then
 * fetches and draws them. WmsOverlayRequests calls one helper per layer group, and each helper
 * appends to the same vector, so the order of pushes is the drawing order. Layer lists are built
 * as comma-terminated strings, and the last comma is trimmed when the URL is made.
 * RunOverlayRequests walks the list once. For each request it tries the fallback when the first
 * answer fails, writes the layer flag, remaps palettes from the answer's own colours and draws a
 * follow-up picture after the main one.
 */
#include "maps/wms_overlays.h"

#include "core/image_files.h"
#include "core/rounding.h"
#include "core/service_catalogue.h"
#include "core/temp_map.h"
#include "core/text_conversion.h"
#include "core/web_access.h"
#include "maps/base_map_requests.h"

#include <algorithm>

namespace zx {

// Scales 0..100 to 0..255 and clamps: 40 gives 102, 120 gives 306 and so 255, and a negative value
// gives 0.
int OpacityOfPercent(long double percent)
{
    return static_cast<int>(std::clamp<long long>(RoundToInt(percent * 0.01L * 255), 0, 255));
}

namespace {

// Removes at most one trailing comma: "19,20,22," becomes "19,20,22", and an empty list stays
// empty.
std::string WithoutLastComma(std::string list)
{
    if (!list.empty() && list.back() == ',')
        list.pop_back();
    return list;
}

// Every list-based request passes through here, which is why the builders may end each item with a
// comma.
std::string Request(const std::string& service, const std::string& frame, const std::string& layers,
                    const char* suffix)
{
    return GetMapUrl(service, frame, WithoutLastComma(layers), suffix);
}

std::string ForestryService()
{
    return serviceCatalogue.ForestMaps + "/wms_oprl/service.svc/get?";
}

std::string RoadService(int part)
{
    return serviceCatalogue.RoadDataWms + "/arcgis/services/geoportal_rsd_wms" + std::to_string(part) +
           "/MapServer/WmsServer?";
}

std::string NatureService()
{
    return serviceCatalogue.NatureConservationMaps + "/arcgis/services/UzemniOchrana/ChranUzemi/MapServer/WmsServer?";
}

// The cadastral map's WMS 1.1.1 GetMap.  Its format for the service's own
// colours names a mode after a blank, which a URL cannot carry as it stands.
std::string CadastralMapRequest(const std::string& frame, const std::string& layers, const char* format)
{
    // Layers and format are URL-escaped, so "image/png; mode=24bit" travels with its blank and
    // semicolon encoded.
    return serviceCatalogue.CadastralServices + "/wms/wms.asp?" + frame +
           "service=WMS&VERSION=1.1.1&REQUEST=GetMap&SRS=EPSG:102067&LAYERS=" +
           UrlEscapeUnsafe(WithoutLastComma(layers)) + "&format=" + UrlEscapeUnsafe(format) + "&transparent=TRUE";
}

// Both bounds are inclusive: In(z, 11, 18) holds for zooms 11 through 18.
bool In(int zoom, int low, int high)
{
    return zoom >= low && zoom <= high;
}

// Answers go to wms.png in TempMap unless another file is named; flagJoins, options and palette
// keep their defaults.
OverlayRequest Plain(std::string url, int flag, const char* file = "wms.png")
{
    OverlayRequest r;
    r.url = std::move(url);
    r.file = file;
    r.flag = flag;
    return r;
}

OverlayRequest WithOpacity(std::string url, int flag, long double percent, const char* file = "wms.png")
{
    OverlayRequest r = Plain(std::move(url), flag, file);
    r.options.opacity = OpacityOfPercent(percent);
    return r;
}

// A layer drawn in the colour of its table row, or in the service's own colours.
OverlayRequest InRowColour(std::string url, int flag, int colour, const WmsSettings& s)
{
    OverlayRequest r = Plain(std::move(url), flag);
    // With the service's own colours chosen, the row colour is ignored and the answer is drawn as
    // received.
    if (!s.WmsOriginalColours) {
        r.options.singleColour = true;
        r.options.colour = colour;
    }
    return r;
}

// at() throws std::out_of_range for a map type outside the row.
int Column(const std::array<int, kMapTypeCount>& row, int mapType)
{
    return row.at(static_cast<std::size_t>(mapType));
}

void Orientation(std::vector<OverlayRequest>& out, const ViewGeometry& v, const std::string& frame,
                 const WmsSettings& s)
{
    // Every orientation request sets flag 16 without joining, so after a run the flag reflects
    // only the last of them that ran.
    const auto& o = s.WmsOrientationFlags;
    const long double p = s.OrientationOpacity;
    if (o[9])
        out.push_back(WithOpacity(Request(ArcGisWms("cenia_t_podklad"), frame, "2", kOverlayS1), 16, p));
    if (o[11])
        out.push_back(WithOpacity(
            Request(ForestryService(), frame, "Lesni_typ_plocha,Lesni_typ,Lesni_typ_popis", kOverlayS1), 16, p));
    if (o[0]) {
        // Below zoom 13 the water comes from the INSPIRE hydrography layers; from 13 up it comes
        // from the ZABAGED layers.
        const std::string url =
            v.Zoom < 13 ? Request(AgencyWms("WMS_INSPIRE_HY"), frame,
                                  "HY.PhysicalWaters.Waterbodies.StandingWater,HY.PhysicalWaters.Waterbodies.WaterCourse",
                                  kOverlayS3)
                        : Request(AgencyWms("WMS_ZABAGED_PUB"), frame,
                                  "GL_BH140A,GL_BH140B,GP_NF120,GL_BI020A,GL_BI020B,GL_BI030,GP_BH095,GB_BH170B,"
                                  "GB_BH170C,GL_BH180,GB_BB005",
                                  kOverlayS3);
        out.push_back(WithOpacity(url, 16, p));
    }
    if (o[1])
        out.push_back(WithOpacity(Request(AgencyWms("WMS_GEONAMES_PUB"), frame, "GN19,GN20", kOverlayS3), 16, p));
    // Items 2..7 map to these layer groups, merged into one request: items 2 and 4 give
    // "19,20,23,", trimmed to "19,20,23".
    static const char* const kTopographic[] = {"19,20,", "22,", "23,", "27,", "28,", "29,"};
    std::string list;
    for (int k = 2; k <= 7; ++k)
        if (o[static_cast<std::size_t>(k)])
            list += kTopographic[k - 2];
    if (!list.empty())
        out.push_back(WithOpacity(Request(ArcGisWms("cenia_t_podklad"), frame, list, kOverlayS2), 16, p));
    if (o[10]) {
        // Roads are saved as wms.bmp. Above zoom 13, a second road service is drawn over the
        // first.
        out.push_back(WithOpacity(Request(RoadService(1), frame, "1,2,3,4,5,6,7,8,9,10,11", kOverlayS1), 16, p,
                                  "wms.bmp"));
        if (v.Zoom > 13)
            out.push_back(WithOpacity(
                Request(RoadService(2), frame, "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", kOverlayS1), 16, p, "wms.bmp"));
    }
    if (o[8]) {
        OverlayRequest r = WithOpacity(Request(AgencyWms("WMS_ZABAGED_PUB"), frame, "GP_AL015", kOverlayS1), 16, p);
        // Buildings follow their own colour switch, not WmsOriginalColours.
        if (!s.BuildingsOriginalColours) {
            r.options.singleColour = true;
            r.options.colour = s.BuildingsColour;
        }
        out.push_back(r);
    }
}

void Admin(std::vector<OverlayRequest>& out, const ViewGeometry& v, const std::string& frame, const WmsSettings& s)
{
    const auto& a = s.Styles.AdminSwitch;
    const auto& colours = s.Styles.AdminColours;
    const int z = v.Zoom, t = v.MapType;
    // Switches 5 and 6 get their own requests in their row colours. flagJoins makes flag 3 the AND
    // of these and the boundary request.
    if (a[5] && In(z, 11, 18)) {
        OverlayRequest r = InRowColour(Request(AgencyWms("WMS_SPH_PUB"), frame, "GP_SPH_ZSJ", kOverlayS1), 3,
                                       Column(colours[5], t), s);
        r.flagJoins = true;
        out.push_back(r);
    }
    if (a[6] && In(z, 10, 18)) {
        OverlayRequest r = InRowColour(Request(AgencyWms("WMS_SPH_PUB"), frame, "GP_SPH_MC", kOverlayS1), 3,
                                       Column(colours[6], t), s);
        r.flagJoins = true;
        if (s.WmsAdminLabels)
            r.followUpUrl = Request(AgencyWms("WMS_SPH_PUB"), frame, "GT_SPH_MC", kOverlayS1);
        out.push_back(r);
    }
    std::string boundaries;
    if (a[4] && In(z, 11, 18))
        boundaries += "GP_SPH_KU,";
    if (a[3] && In(z, 11, 18))
        boundaries += "GP_SPH_OBEC,";
    // Districts, regions and the state use generalised _G layers at low zooms and full layers from
    // zoom 9. For example, a region switch at zoom 7 adds GP_SPH_KRAJ_G, and at zoom 10 it adds
    // GP_SPH_KRAJ.
    if (a[2] && In(z, 7, 8))
        boundaries += "GP_SPH_OKRES_G,";
    if (a[2] && In(z, 9, 18))
        boundaries += "GP_SPH_OKRES,";
    if (a[1] && In(z, 6, 8))
        boundaries += "GP_SPH_KRAJ_G,";
    if (a[1] && In(z, 9, 18))
        boundaries += "GP_SPH_KRAJ,";
    if (a[0] && In(z, 6, 8))
        boundaries += "GP_SPH_STAT_G,";
    if (a[0] && In(z, 9, 18))
        boundaries += "GP_SPH_STAT,";
    if (!boundaries.empty()) {
        OverlayRequest r = Plain(Request(AgencyWms("WMS_SPH_PUB"), frame, boundaries, kOverlayS1), 3);
        r.flagJoins = true;
        // Unless original colours are chosen, the boundaries are drawn opaque through the admin
        // palette remap. The remap is fed from rows 4 and 0 of the admin colours, in the view's
        // map-type column.
        if (!s.WmsOriginalColours) {
            r.options.opacity = 255;
            r.palette = OverlayPalette::Admin;
            r.paletteColours = {Column(colours[4], v.MapType), Column(colours[0], v.MapType)};
        }
        out.push_back(r);
    }
    // Labels carry flag 0, so their result touches no layer flag. District and region labels span
    // wider zoom ranges than their boundaries.
    if (s.WmsAdminLabels) {
        std::string labels;
        if (a[5] && In(z, 11, 18))
            labels += "GT_SPH_ZSJ,";
        if (a[4] && In(z, 11, 18))
            labels += "GT_SPH_KU,";
        if (a[3] && In(z, 11, 18))
            labels += "GT_SPH_OBEC,";
        if (a[2] && In(z, 7, 18))
            labels += "GT_SPH_OKRES,";
        if (a[1] && In(z, 6, 18))
            labels += "GT_SPH_KRAJ,";
        out.push_back(Plain(Request(AgencyWms("WMS_SPH_PUB"), frame, labels, kOverlayS1), 0));
    }
}

void Heights(std::vector<OverlayRequest>& out, const ViewGeometry& v, const std::string& frame,
             const WmsSettings& s)
{
    const auto& h = s.Styles.HeightSwitch;
    const auto& colours = s.Styles.HeightColours;
    const int z = v.Zoom, t = v.MapType;
    // The contours try the ZABAGED layers when the first answer fails to load.
    if (h[0] && In(z, 13, 18)) {
        OverlayRequest r = InRowColour(
            Request(AgencyWms("WMS_SM5V_PUB"), frame, "VSK_VRST_HLAVNI,VSK_VRST_ZESILENA,VSK_VRST_DOPLNKOVA,SM_POPVRSTV",
                    kOverlayS1),
            4, Column(colours[0], t), s);
        r.fallbackUrl = Request(AgencyWms("WMS_ZABAGED_PUB"), frame, "Vyskopis-vrstevnice,GB_CA030", kOverlayS1);
        out.push_back(r);
    }
    if (h[1] && In(z, 13, 18))
        out.push_back(InRowColour(Request(ArcGisWms("cenia_t_podklad"), frame, "16", kOverlayS2), 5,
                                  Column(colours[1], t), s));
    // This layer has no colour option and is drawn as received.
    if (h[2] && In(z, 9, 18))
        out.push_back(Plain(Request(ArcGisWms("cenia_t_podklad"), frame, "33", kOverlayS2), 6));
    if (h[3] && In(z, 13, 18))
        out.push_back(InRowColour(Request(ArcGisWms("cenia_t_podklad"), frame, "32", kOverlayS2), 7,
                                  Column(colours[3], t), s));
    const auto& g = s.Styles.SheetGridSwitch;
    // The three sheet grids share one request and flag 10: g[0] and g[2] give "18,10", while g[0]
    // and g[1] give "18,15,16,", trimmed.
    if ((g[0] || g[1] || g[2]) && In(z, 5, 18)) {
        std::string list;
        if (g[0])
            list += "18,";
        if (g[1])
            list += "15,16,";
        if (g[2])
            list += "10";
        out.push_back(Plain(Request(ArcGisWms("cenia_klady_map_ortofot"), frame, list, kOverlayS2), 10));
    }
}

void Cadastre(std::vector<OverlayRequest>& out, const ViewGeometry& v, const std::string& frame,
              const WmsSettings& s)
{
    const auto& c = s.Styles.CadastreSwitch;
    const int z = v.Zoom;
    // The _I layer variants are asked for only when the service's own colours are drawn over a
    // shown orthophoto background.
    const bool inverse = s.WmsOriginalColours && IsOrthophotoMapType(v.MapType) && !v.BaseMapHidden;
    const auto name = [inverse](const char* plain, const char* onOrtho) { return inverse ? onOrtho : plain; };
    std::string list;
    if (c[7] && In(z, 11, 18))
        list += "prehledka_kat_uz,";
    // Zoom ranges differ by layer: the cadastral area overview starts at 11, maps and parcel
    // borders at 15, and parcel numbers appear only at 17 and 18.
    if (In(z, 15, 18)) {
        if (c[0])
            list += name("RST_KN,", "RST_KN_I,");
        if (c[1])
            list += name("RST_KMD,", "RST_KMD_I,");
        if (c[4])
            list += name("RST_PK,", "RST_PK_I,");
        if (c[2])
            list += name("hranice_parcel,", "hranice_parcel_i,");
    }
    if (c[3] && In(z, 17, 18))
        list += name("parcelni_cisla,", "parcelni_cisla_i,");
    if (c[5] && In(z, 15, 18))
        list += "DEF_BUDOVY,";
    if (c[6] && In(z, 15, 18))
        list += "DEF_PARCELY,";
    // When no cadastral layer fits the zoom, no request is made and flag 9 keeps its value.
    if (list.empty())
        return;
    // With own colours the service is asked for a 24-bit PNG. Otherwise it returns a plain PNG
    // whose palette is remapped to rows 0, 7, 6, 5 and 4 of the cadastral colours, in the order
    // the header lists.
    OverlayRequest r =
        Plain(CadastralMapRequest(frame, list, s.WmsOriginalColours ? "image/png; mode=24bit" : "image/png"), 9);
    if (!s.WmsOriginalColours) {
        r.options.opacity = 255;
        r.palette = OverlayPalette::Cadastral;
        const auto& cc = s.Styles.CadastreColours;
        const int t = v.MapType;
        r.paletteColours = {Column(cc[0], t), Column(cc[7], t), Column(cc[6], t), Column(cc[5], t), Column(cc[4], t)};
    }
    out.push_back(r);
}

} // namespace

std::vector<OverlayRequest> WmsOverlayRequests(const ViewGeometry& v, const std::string& frame,
                                               const WmsSettings& s)
{
    std::vector<OverlayRequest> out;
    // Returns an empty list unless both WmsDataShown and WmsAnyOverlayOn are set.
    if (!s.WmsDataShown || !s.WmsAnyOverlayOn)
        return out;
    const WmsLayerStyles& st = s.Styles;
    const int z = v.Zoom;
    // Group order fixes the drawing order: orientation first, then protected areas, geomorphology,
    // streets, administrative units, heights and grids, cadastre, and geographic names on top.
    if (s.WmsOrientationOn)
        Orientation(out, v, frame, s);
    if (s.WmsProtectedAreasOn) {
        const auto& p = st.ProtectedAreaSwitch;
        // Switch 0 asks for layers 0 and 1, switch 2 for layer 2, and switch 1 for layers 3 and 4.
        std::string list = std::string(p[0] ? "0,1," : "") + (p[2] ? "2," : "") + (p[1] ? "3,4" : "");
        out.push_back(WithOpacity(Request(NatureService(), frame, list, kOverlayS1), 11, s.ProtectedAreasOpacity));
    }
    if (s.WmsGeomorphologyOn) {
        std::string list;
        // Switches run from 6 down to 0, and switch k asks for layer 7 − k: switches 0 and 6 give
        // "1,7,".
        for (int k = 6; k >= 0; --k)
            if (st.GeomorphologySwitch[static_cast<std::size_t>(k)])
                list += std::to_string(7 - k) + ",";
        out.push_back(Plain(Request(ArcGisWms("cenia_geomorfologie"), frame, list, kOverlayS2), 15));
    }
    // House numbers need zoom 16 or more, while street names start at 15. Map type 6 gets neither.
    const bool numbers = st.HouseNumbers && z > 15;
    if ((st.StreetNames || numbers) && In(z, 15, 18) && v.MapType != 6) {
        OverlayRequest r =
            Plain(Request(AgencyWms("WMS_ZABAGED_PUB"), frame,
                          std::string(st.StreetNames ? "GT_ULICE," : "") + (numbers ? "GB_AL016,GT_AL016" : ""),
                          kOverlayS1),
                  18);
        // The fallback asks another service for the same content: layer 0 for street names, layer
        // 1 for house numbers.
        r.fallbackUrl = Request(ArcGisWms("cenia_adresy_ulice"), frame,
                                std::string(st.StreetNames ? "0," : "") + (numbers ? "1" : ""), kOverlayS1);
        out.push_back(r);
    }
    const auto& a = st.AdminSwitch;
    if (std::any_of(a.begin(), a.end(), [](bool on) { return on; }))
        Admin(out, v, frame, s);
    const auto& h = st.HeightSwitch;
    const auto& g = st.SheetGridSwitch;
    if (std::any_of(h.begin(), h.end(), [](bool on) { return on; }) ||
        std::any_of(g.begin(), g.end(), [](bool on) { return on; }))
        Heights(out, v, frame, s);
    // Cadastre is always entered; it returns on its own when no layer applies.
    Cadastre(out, v, frame, s);
    if (st.GeonamesOn && In(z, 12, 18)) {
        std::string list;
        // Each ticked class k in 1..kGeonamesClassCount adds layer GNk; index 0 is not read.
        for (int k = 1; k <= kGeonamesClassCount; ++k)
            if (s.GeonamesClasses[static_cast<std::size_t>(k)])
                list += "GN" + std::to_string(k) + ",";
        out.push_back(Plain(Request(AgencyWms("WMS_GEONAMES_PUB"), frame, list, kOverlayS1), 14, "mapa.png"));
    }
    return out;
}

std::vector<OverlayRequest> LabelsOverlayRequests(const ViewGeometry& v, const std::string& frame)
{
    std::vector<OverlayRequest> out;
    // Only map types 2, 4 and 6 get labels. Zoom 12 and up asks for all 21 name classes; lower
    // zooms use layer 33 of the base service.
    if (v.MapType != 2 && v.MapType != 4 && v.MapType != 6)
        return out;
    if (v.Zoom > 11)
        out.push_back(Plain(Request(AgencyWms("WMS_GEONAMES_PUB"), frame,
                                    "GN1,GN2,GN3,GN4,GN5,GN6,GN7,GN8,GN9,GN10,GN11,GN12,GN13,GN14,GN15,GN16,GN17,"
                                    "GN18,GN19,GN20,GN21",
                                    kOverlayS1),
                            18, "mapa.png"));
    else
        out.push_back(Plain(Request(ArcGisWms("cenia_t_podklad"), frame, "33", kOverlayS2), 18, "mapa.png"));
    return out;
}

namespace {

// Downloads one answer; the picture it holds when it passes the checks.
bool Fetch(const std::string& url, const std::string& file, PngPicture& picture)
{
    // Stops at the first failing step: there is no validity check without a download, and no load
    // without a valid file.
    return TempMapDownload(url, file) && IsValidImageFile(TempMapFile(file)) &&
           LoadPngPicture(TempMapFile(file), picture);
}

} // namespace

void RunOverlayRequests(RasterImage& picture, const std::vector<OverlayRequest>& requests, LayerFlags& flags)
{
    // Requests run strictly in list order, and each answer is drawn before the next download
    // starts.
    for (const OverlayRequest& r : requests) {
        PngPicture answer;
        bool loaded = Fetch(r.url, r.file, answer);
        // The fallback is tried once, into the same file.
        if (!loaded && !r.fallbackUrl.empty())
            loaded = Fetch(r.fallbackUrl, r.file, answer);
        // The flag is written whether or not the answer loaded. A joining request ANDs with the
        // value already in flags, so a joined flag ends true only if it was true on entry and
        // every joining request loaded.
        if (r.flag > 0) {
            bool& flag = flags[static_cast<std::size_t>(r.flag)];
            flag = r.flagJoins ? flag && loaded : loaded;
        }
        if (!loaded)
            continue;
        OverlayOptions options = r.options;
        const std::vector<int>& c = r.paletteColours;
        // A palette map is built only when the colour count matches the palette kind: two for
        // Admin, five for Cadastral. Otherwise the answer draws with its plain options.
        if (r.palette == OverlayPalette::Admin && c.size() == 2)
            options.paletteMap = AdminPaletteMap(answer, c[0], c[1]);
        else if (r.palette == OverlayPalette::Cadastral && c.size() == 5)
            options.paletteMap = CadastralPaletteMap(answer, {c[0], c[1], c[2], c[3], c[4]});
        DrawOverlayPicture(picture, answer, options);
        // The follow-up draws with default options, and its failure changes nothing.
        if (!r.followUpUrl.empty()) {
            PngPicture labels;
            if (Fetch(r.followUpUrl, r.file, labels))
                DrawOverlayPicture(picture, labels, {});
        }
    }
}

} // namespace zx
