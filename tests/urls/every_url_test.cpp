// Every address the program builds, whether it fetches it or hands it to the
// browser, is one the client library sends: a URL its parser refuses never
// leaves the program, and the user sees only a layer or a search that fails.
// The sweep asks every builder for every address it can make: the base maps
// of both map windows at every zoom of their lists with their tiles, labels,
// relief, historical and comparison pictures; every overlay switch of the
// layer dialog at every map type and zoom, with the service's own colours and
// without, over a shown and a hidden base map; every search, information,
// address, cadastral and height request with typed texts that hold what could
// break an address; and the links to the browser.
#include "app/logic/web_links.h"
#include "core/cadastral_viewer.h"
#include "core/service_catalogue.h"
#include "core/text_conversion.h"
#include "core/text_trim.h"
#include "localparams/point_field_check.h"
#include "maps/base_map_requests.h"
#include "maps/click_actions.h"
#include "maps/tile_mosaic.h"
#include "maps/tile_ranges.h"
#include "maps/wms_overlays.h"
#include "maps/wms_settings.h"
#include "online/address_points.h"
#include "online/admin_units_query.h"
#include "online/cadastral_requests.h"
#include "online/cadastral_search.h"
#include "online/gazetteer_search.h"
#include "online/geonames_search.h"
#include "online/nature_requests.h"
#include "online/nominatim_search.h"
#include "online/search_text.h"
#include "terrain/web_heights.h"
#include "tests/support/state_reset.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zx {
namespace {

// Every address once, with the first builder that made it.
class UrlSweep {
public:
    void Add(const std::string& builder, const std::string& url)
    {
        ++made_;
        if (url.empty()) {
            empty_.push_back(builder);
            return;
        }
        urls_.emplace(url, builder);
    }
    std::size_t Size() const { return urls_.size(); }
    std::size_t Made() const { return made_; }
    const std::vector<std::string>& Empty() const { return empty_; }

    // The addresses the library's parser refuses, as it applies it before a
    // transfer: "builder: address", one a line.
    std::vector<std::string> Refused() const
    {
        std::vector<std::string> refused;
        for (const auto& [url, builder] : urls_) {
            const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
            const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
            if (code != CURLUE_OK)
                refused.push_back(builder + " (" + curl_url_strerror(code) + "): " + url);
        }
        return refused;
    }

private:
    std::map<std::string, std::string> urls_;
    std::vector<std::string> empty_;
    std::size_t made_ = 0;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The views of both map windows: the user map opens at the country's centre,
// the transformation map's two views lie where its points are, here near the
// republic's eastern and western ends.
struct WindowView {
    const char* name;
    long double centreY, centreX;
};
constexpr WindowView kWindowViews[] = {
    {"user map", CountryCentreY, CountryCentreX},
    {"transformation map, identical points", 468512.25L, 1161307.75L},
    {"transformation map, computed points", 889311.5L, 1006402.125L},
};

ViewGeometry ViewAt(const WindowView& window, int mapType, int zoom, bool baseMapHidden = false)
{
    ViewGeometry view;
    view.MapType = mapType;
    view.Zoom = zoom;
    view.CentreY = window.centreY;
    view.CentreX = window.centreX;
    view.BaseMapHidden = baseMapHidden;
    ComputeViewEdges(view);
    return view;
}

std::string FrameOf(const ViewGeometry& view)
{
    return GetMapFrame(view.Bounds, view.PictureWidth, view.PictureHeight + kPictureStrip);
}

std::string Where(const WindowView& window, int mapType, int zoom)
{
    return std::string(window.name) + ", map type " + std::to_string(mapType) + ", zoom " + std::to_string(zoom);
}

void AddTiles(UrlSweep& sweep, const std::string& builder, const TileRange& range,
              const std::function<std::string(int level, int row, int column)>& tile)
{
    if (!range.defined)
        return;
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            sweep.Add(builder, tile(range.level, row, column));
}

TileRange SurveyRange(int kind, int zoom, const ViewBounds& bounds)
{
    return kind == kSurvey3Mosaic ? CalcSurvey3TileRange(zoom, bounds) : CalcSurvey2TileRange(zoom, bounds);
}

void AddOverlays(UrlSweep& sweep, const std::string& where, const std::vector<OverlayRequest>& requests)
{
    for (const OverlayRequest& r : requests) {
        sweep.Add("overlay, " + where, r.url);
        if (!r.fallbackUrl.empty())
            sweep.Add("overlay fallback, " + where, r.fallbackUrl);
        if (!r.followUpUrl.empty())
            sweep.Add("overlay follow-up, " + where, r.followUpUrl);
    }
}

// The base picture of every map type at every zoom of the window's list, with
// its tiles and tile fallbacks; the labels, the relief, the historical picture
// with its tiles, the comparative layers and the comparison pictures.
void SweepBaseMaps(UrlSweep& sweep)
{
    for (const WindowView& window : kWindowViews) {
        for (int mapType = 0; mapType < kMapTypeCount; ++mapType) {
            for (int zoom = MinZoomByMapType[mapType]; zoom <= MaxZoomByMapType[mapType]; ++zoom) {
                const ViewGeometry view = ViewAt(window, mapType, zoom);
                const std::string frame = FrameOf(view), where = Where(window, mapType, zoom);
                const BaseMapRequest r = BaseMapRequestFor(mapType, zoom, frame, view.PictureWidth,
                                                           view.PictureHeight + kPictureStrip);
                switch (r.path) {
                case BaseMapPath::GetMap: sweep.Add("base map, " + where, r.url); break;
                case BaseMapPath::WmtsOrthophoto:
                    AddTiles(sweep, "orthophoto WMTS tile, " + where, CalcOrthoWmtsTileRange(zoom, view.Bounds),
                             [](int l, int row, int column) {
                                 return WmtsTileRequest(kOrthophotoMosaic, l, row, column);
                             });
                    break;
                case BaseMapPath::Rest1950s:
                    AddTiles(sweep, "1950s REST tile, " + where, CalcOrtho1950sTileRange(zoom, view.Bounds),
                             RestTileRequest);
                    break;
                }
                if (r.tileFallback != 0)
                    AddTiles(sweep, "survey WMTS tile, " + where, SurveyRange(r.tileFallback, zoom, view.Bounds),
                             [&r](int l, int row, int column) {
                                 return WmtsTileRequest(r.tileFallback, l, row, column);
                             });
                AddOverlays(sweep, "labels, " + where, LabelsOverlayRequests(view, frame));
                sweep.Add("relief, " + where, ReliefRequest(frame));
                // The blend's historical picture: the II. survey or its tiles,
                // or the 1950s tiles.
                sweep.Add("historical picture, " + where, HistoricalPictureRequest(frame));
                AddTiles(sweep, "historical survey tile, " + where, CalcSurvey2TileRange(zoom, view.Bounds),
                         [](int l, int row, int column) { return WmtsTileRequest(kSurvey2Mosaic, l, row, column); });
                AddTiles(sweep, "historical 1950s tile, " + where, CalcOrtho1950sTileRange(zoom, view.Bounds),
                         RestTileRequest);
                // Every choice of the comparative groups, and the current orthophoto.
                for (int groups = 0; groups < 32; ++groups) {
                    std::array<bool, 6> flags{};
                    for (std::size_t g = 0; g < 5; ++g)
                        flags[g] = (groups >> g) & 1;
                    sweep.Add("comparative layers, " + where, ComparativeLayersRequest(1, flags, frame));
                }
                sweep.Add("comparative orthophoto, " + where, ComparativeLayersRequest(2, {}, frame));
                sweep.Add("comparison orthophoto, " + where, ComparisonOrthophotoRequest(frame));
                sweep.Add("comparison map, " + where, ComparisonMapRequest(zoom, frame));
            }
        }
    }
}

// One switch of the layer dialog: its name and how it is set.
struct OverlaySwitch {
    std::string name;
    std::function<void(WmsSettings&)> set;
};

std::vector<OverlaySwitch> EveryOverlaySwitch()
{
    std::vector<OverlaySwitch> switches;
    const auto each = [&switches](const std::string& name, std::size_t count, auto member) {
        for (std::size_t k = 0; k < count; ++k)
            switches.push_back({name + " " + std::to_string(k), [member, k](WmsSettings& s) { member(s)[k] = true; }});
    };
    each("cadastre", 8, [](WmsSettings& s) -> auto& { return s.Styles.CadastreSwitch; });
    each("heights", 5, [](WmsSettings& s) -> auto& { return s.Styles.HeightSwitch; });
    each("administrative units", 7, [](WmsSettings& s) -> auto& { return s.Styles.AdminSwitch; });
    each("sheet grid", 3, [](WmsSettings& s) -> auto& { return s.Styles.SheetGridSwitch; });
    each("protected areas", 3, [](WmsSettings& s) -> auto& { return s.Styles.ProtectedAreaSwitch; });
    each("geomorphology", 7, [](WmsSettings& s) -> auto& { return s.Styles.GeomorphologySwitch; });
    each("orientation", 12, [](WmsSettings& s) -> auto& { return s.WmsOrientationFlags; });
    switches.push_back({"street names", [](WmsSettings& s) { s.Styles.StreetNames = true; }});
    switches.push_back({"house numbers", [](WmsSettings& s) { s.Styles.HouseNumbers = true; }});
    for (int k = 1; k <= kGeonamesClassCount; ++k)
        switches.push_back({"geographic names class " + std::to_string(k), [k](WmsSettings& s) {
                                s.Styles.GeonamesOn = true;
                                s.GeonamesClasses = {};
                                s.GeonamesClasses[static_cast<std::size_t>(k)] = true;
                            }});
    switches.push_back({"geographic names, every class", [](WmsSettings& s) { s.Styles.GeonamesOn = true; }});
    switches.push_back({"buildings in one colour", [](WmsSettings& s) {
                            s.WmsOrientationFlags[8] = true;
                            s.BuildingsOriginalColours = false;
                        }});
    switches.push_back({"administrative units without labels", [](WmsSettings& s) {
                            s.Styles.AdminSwitch.fill(true);
                            s.WmsAdminLabels = false;
                        }});
    switches.push_back({"every switch", [](WmsSettings& s) {
                            s.Styles.CadastreSwitch.fill(true);
                            s.Styles.HeightSwitch.fill(true);
                            s.Styles.AdminSwitch.fill(true);
                            s.Styles.SheetGridSwitch.fill(true);
                            s.Styles.ProtectedAreaSwitch.fill(true);
                            s.Styles.GeomorphologySwitch.fill(true);
                            s.WmsOrientationFlags.fill(true);
                            s.Styles.StreetNames = s.Styles.HouseNumbers = s.Styles.GeonamesOn = true;
                        }});
    return switches;
}

// Every overlay switch alone and all together, at every map type and zoom,
// with the service's own colours and without, over a shown and a hidden base
// map, in every view of both windows.
void SweepOverlays(UrlSweep& sweep)
{
    const std::vector<OverlaySwitch> switches = EveryOverlaySwitch();
    for (const WindowView& window : kWindowViews) {
        for (int mapType = 0; mapType < kMapTypeCount; ++mapType) {
            for (int zoom = MinZoomByMapType[mapType]; zoom <= MaxZoomByMapType[mapType]; ++zoom) {
                for (const bool hidden : {false, true}) {
                    const ViewGeometry view = ViewAt(window, mapType, zoom, hidden);
                    const std::string frame = FrameOf(view);
                    for (const bool ownColours : {false, true}) {
                        for (const OverlaySwitch& one : switches) {
                            WmsSettings s;
                            s.WmsDataShown = true;
                            s.WmsOriginalColours = ownColours;
                            one.set(s);
                            DeriveGroupSwitches(s);
                            AddOverlays(sweep,
                                        one.name + (ownColours ? ", own colours" : "") +
                                            (hidden ? ", base map hidden" : "") + ", " +
                                            Where(window, mapType, zoom),
                                        WmsOverlayRequests(view, frame, s));
                        }
                    }
                }
            }
        }
    }
}

// Typed texts: blanks inside and at the ends, Czech letters, quotes and what
// delimits an address or a query, an XML bracket, a tab pasted in.
const std::vector<std::string> kTypedTexts = {
    "Praha",
    "Nová Ves",
    "  Dlouhá  ",
    "Žďár nad Sázavou",
    "Aš",
    "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž",
    "\"U Tří lilií\"",
    "Na Příkopě 'Dolní'",
    "Rock & Roll",
    "Hlavní #3",
    "1+1 Kolonie",
    "100% Ústí",
    "čp. 12/3a",
    "a<b>c",
    "Horní\tDolní",
    "",
    "   ",
};

// Points typed or clicked across the republic and at its edges, with decimals.
const std::vector<std::pair<long double, long double>> kPoints = {  // X, Y
    {CountryCentreX, CountryCentreY}, {1004805.125L, 895712.875L}, {1161307.75L, 468512.25L},
    {935000.0L, 431000.5L},           {1227000.999L, 905000.001L}, {1045300.0L, 742400.0L},
};

// Every search, information, address, cadastral and height request.
void SweepTypedRequests(UrlSweep& sweep)
{
    for (const std::string& text : kTypedTexts) {
        const std::string on = " of \"" + text + "\"";
        for (const bool addresses : {true, false})
            sweep.Add("gazetteer search" + on, GazetteerUrl(text, addresses));
        for (const std::string& keyword : {text, PickSearchKeyword(text)})
            for (int group = 1; group <= 2; ++group)
                for (int page = 1; page <= 3; ++page)
                    sweep.Add("geographic names search" + on, GeoNamesPageUrl(keyword, group, page));
        for (int page = 1; page <= 2; ++page)
            sweep.Add("geographic names query service" + on, GeoNamesQueryServiceUrl(text, page));
        for (int strip = kNominatimFirstStrip; strip <= kNominatimLastStrip; ++strip)
            sweep.Add("OpenStreetMap search" + on, NominatimStripUrl(text, strip));
        // The next page as the geocoder writes it into its answer.
        sweep.Add("OpenStreetMap next page" + on,
                  NominatimNextPageUrl(serviceCatalogue.Nominatim +
                                       "/search.php?q=" + UrlEncodeCzech(NominatimQueryText(text)) +
                                       "&viewbox=12.000000001%2C51.2%2C13%2C48.5&exclude_place_ids=1234%2C5678"
                                       "&format=xml&accept-language=cs%2Cen-us"));
        for (int page = 1; page <= 2; ++page) {
            sweep.Add("cadastral area search" + on, CadastralAreaSearchUrl(text, page));
            sweep.Add("parcel search" + on, CadastralParcelSearchUrl("727181", text, text, page));
            sweep.Add("parcel search by area code" + on, CadastralParcelSearchUrl(text, "1234", "5", page));
        }
        for (const char* field : {"ORIENCIS", "DOMCIS"})
            for (int page = 1; page <= 2; ++page) {
                sweep.Add("address point search" + on, AddressPointQueryUrl(text, field, "12", page));
                sweep.Add("address point search by number" + on, AddressPointQueryUrl("Dlouhá", field, text, page));
            }
        for (const std::string& names : {text + " 12", PickMainNameWord(text), TrimBlanks(text) + "%", text})
            for (int group = 2; group <= 4; ++group)
                sweep.Add("address names" + on, AddressNamesUrl(names, 1, group));
        sweep.Add("territory page" + on, TerritoryPageUrl(text));
        sweep.Add("parcel page" + on, ParcelPageAddressOf(text));
        sweep.Add("geology legend" + on, NatureRequestUrl(NatureRequest::GeologyLegend, CountryCentreX,
                                                           CountryCentreY, text));
    }
    for (const auto& [x, y] : kPoints) {
        const std::string at = " at " + std::to_string(static_cast<double>(x)) + ", " +
                               std::to_string(static_cast<double>(y));
        for (int request = static_cast<int>(NatureRequest::Geomorphology);
             request <= static_cast<int>(NatureRequest::ForestTypology); ++request)
            sweep.Add("natural conditions " + std::to_string(request) + at,
                      NatureRequestUrl(static_cast<NatureRequest>(request), x, y, "4711"));
        sweep.Add("administrative units" + at, AdminUnitsRequestUrl(x, y));
        sweep.Add("parcel WFS" + at, ParcelWfsRequestUrl(x, y));
        sweep.Add("parcel information" + at, ParcelFeatureInfoRequestUrl(x, y));
        sweep.Add("building information" + at, BuildingFeatureInfoRequestUrl(x, y));
        sweep.Add("address attributes" + at, AddressAttributesUrl(x, y));
        sweep.Add("DMR 4G height" + at, Dmr4gIdentifyUrl(x, y));
        sweep.Add("contour height" + at, ZabagedContourUrl(y, x));
        sweep.Add("point field" + at, PointFieldRequestUrl(serviceCatalogue.PointFieldWms, y, x));
    }
    // The detail pages of found areas and parcels: the site's identifiers are letters and digits.
    sweep.Add("cadastral area page", CadastralSiteAddress("vdp/ruian/katastralniuzemi/727181"));
    sweep.Add("parcel detail page", CadastralSiteAddress("vdp/ruian/parcely/1863409101"));
    for (const auto& [latitude, longitude] : {std::pair{50.0833333333L, 14.4166666667L}, std::pair{48.55L, 12.09L},
                                              std::pair{51.0557L, 18.8599L}})
        sweep.Add("IZGARD height", IzgardUrl(latitude, longitude));
}

// The links handed to the browser.
void SweepLinks(UrlSweep& sweep)
{
    // UTM zone 33 east and north across the republic.
    for (const auto& [east, north] : {std::pair{458312.5L, 5547109.25L}, std::pair{291775.0L, 5559380.0L},
                                      std::pair{848021.75L, 5506640.5L}})
        sweep.Add("web map portal", WebMapPortalUrl(east, north));
    for (const auto& [x, y] : kPoints) {
        sweep.Add("cadastre viewer", CadastreViewerLink(x, y));
        sweep.Add("cadastral viewer", CadastralViewerUrl(static_cast<long long>(y), static_cast<long long>(x)));
        sweep.Add("map archive", MapArchiveUrl(x, y));
    }
}

class EveryUrlTest : public test::StateResetTest<serviceCatalogue> {};

TEST_F(EveryUrlTest, TheLibrarySendsEveryAddressTheProgramBuilds)
{
    UrlSweep sweep;
    SweepBaseMaps(sweep);
    const std::size_t baseMaps = sweep.Size();
    SweepOverlays(sweep);
    const std::size_t overlays = sweep.Size() - baseMaps;
    SweepTypedRequests(sweep);
    const std::size_t typed = sweep.Size() - baseMaps - overlays;
    SweepLinks(sweep);
    const std::size_t links = sweep.Size() - baseMaps - overlays - typed;

    RecordProperty("addresses", static_cast<int>(sweep.Size()));
    std::cout << "[ sweep    ] " << sweep.Size() << " addresses (" << baseMaps << " base maps and their pictures, "
              << overlays << " overlays, " << typed << " requests with typed text or points, " << links
              << " browser links) from " << sweep.Made() << " built\n";
    // Every group is really there: a sweep that asks nothing finds nothing.
    EXPECT_GT(baseMaps, 2000U);
    EXPECT_GT(overlays, 1000U);
    EXPECT_GT(typed, 500U);
    EXPECT_GE(links, 2 * kPoints.size() + 3);
    EXPECT_TRUE(sweep.Empty().empty()) << "a builder gave no address:\n" << Joined(sweep.Empty());

    const std::vector<std::string> refused = sweep.Refused();
    EXPECT_TRUE(refused.empty()) << refused.size() << " addresses are refused and never sent:\n" << Joined(refused);
}

} // namespace
} // namespace zx
