/*
 * Searches Nominatim across the seven longitude strips. Each strip's first page comes from
 * NominatimStripUrl, and later pages follow the answer's more_url through NominatimNextPageUrl,
 * which keeps only addresses under the geocoder's own base. ReadNominatimPage parses each page
 * into the shared OsmStore, skipping place ids already stored and stopping at the store's
 * capacity. A strip ends on a failed fetch, a page without more_url or places, a repeated
 * more_url, a full store, or ten pages in a row with nothing new. Only after all strips are the
 * WGS84 positions converted to S-JTSK; a stop request clears the store instead.
 */
#include "online/nominatim_search.h"

#include "core/service_catalogue.h"
#include "core/text_conversion.h"
#include "core/web_access.h"
#include "core/wgs84_to_jtsk.h"
#include "online/web_query.h"
#include "online/xml_answer.h"

#include <algorithm>
#include <cmath>

namespace zx {

namespace {

constexpr long double kPlaceHeight = 450.0L;  // ellipsoidal height taken for every place
// The service leaves out the places it has already given in a strip, so only
// a place of the neighbouring strip comes again; this many pages in a row
// without a new place mean a service that pages without end, and the search,
// which has no stop button, must not hang on it.
constexpr int kPagesWithoutNewPlace = 10;

// Reads four comma-separated numbers: the first three end at the next comma and the fourth takes
// the rest, so "48.1,48.2,14.3,14.4" fills all four. A missing comma or an unreadable or empty
// field gives false, and the values read so far stay in place.
bool ReadBox(std::string_view text, std::array<long double, 4>& values)
{
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t comma = k < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos || !ReadServiceNumber(text.substr(0, comma), values[k]))
            return false;
        text.remove_prefix(k < 3 ? comma + 1 : text.size());
    }
    return true;
}

// Removes only the first occurrence; a text without the part is left unchanged.
void EraseFirst(std::string& text, std::string_view part)
{
    if (const std::size_t at = text.find(part); at != std::string::npos)
        text.erase(at, part.size());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The scan resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void ConvertToJtsk(OsmPlace& place)
{
    // The answer gives only latitude and longitude, so every place is converted at the same
    // assumed height kPlaceHeight.
    const Wgs84OnJtsk p = Wgs84ToJtsk(place.Latitude, place.Longitude, kPlaceHeight);
    place.X = p.x;
    place.Y = p.y;
}

} // namespace

// Encoded commas are turned back into commas before the checks. The address is refused unless it
// is a web address under the geocoder's base followed by "/"; a kept one gets bounded=1 and the
// Czech country code appended.
std::string NominatimNextPageUrl(const std::string& moreUrl)
{
    std::string url = moreUrl;
    ReplaceAll(url, "%2C", ",");
    const std::string base = serviceCatalogue.Nominatim + "/";
    if (!IsWebAddress(url) || !url.starts_with(base))
        return {};
    return url + "&bounded=1&countrycodes=cz";
}

std::string NominatimStripUrl(std::string_view text, int strip)
{
    // Longitude left, latitude top, longitude right, latitude bottom: strip 14 gives
    // "14.000000001,51.2,15,48.5". The left edge is moved just past the meridian so that
    // neighbouring strips do not share their boundary line.
    const std::string viewbox = std::to_string(strip) + ".000000001,51.2," + std::to_string(strip + 1) + ",48.5";
    return QueryUrl(serviceCatalogue.Nominatim, "/search",
                    {{"viewbox", viewbox},
                     {"bounded", "1"},
                     {"format", "xml"},
                     {"countrycodes", "cz"},
                     {"accept-language", "cs,en-us"},
                     {"q", NominatimQueryText(text)}});
}

std::string NominatimQueryText(std::string_view text)
{
    const std::string plain = StripDiacritics(text);
    return plain + " " + plain + ",";
}

NominatimPage ReadNominatimPage(std::string_view answer, OsmStore& store)
{
    NominatimPage page;
    pugi::xml_document document;
    // A non-XML answer returns the defaults with no MoreUrl, which makes SearchNominatim end the
    // strip.
    page.Xml = ParseXmlAnswer(answer, document);
    if (!page.Xml)
        return page;
    // The cap is found in the raw answer text, not in any element.
    page.TooLarge = answer.find("is too large") != std::string_view::npos;
    // The first more_url attribute met wins; only "place" elements that carry a place_id are read
    // as places.
    ForEachElement(document, [&](const pugi::xml_node& node) {
        if (page.MoreUrl.empty() && node.attribute("more_url"))
            page.MoreUrl = node.attribute("more_url").value();
        if (LocalName(node) != "place" || !node.attribute("place_id"))
            return;
        // HasPlaces is set even when the store is full or the place is a duplicate, so a page of
        // known places still counts as having places; only Added tells whether anything new came.
        page.HasPlaces = true;
        if (int(store.Places.size()) >= OsmStore::kCapacity)
            return;
        OsmPlace place;
        place.PlaceId = Utf8ToCp1250(node.attribute("place_id").value());
        if (std::any_of(store.Places.begin(), store.Places.end(),
                        [&](const OsmPlace& p) { return p.PlaceId == place.PlaceId; }))
            return;
        std::array<long double, 4> box{};  // min lat, max lat, min lon, max lon
        // A place whose box, latitude or longitude does not read is dropped silently and does not
        // count in Added.
        if (!ReadBox(node.attribute("boundingbox").value(), box)
            || !ReadServiceNumber(node.attribute("lat").value(), place.Latitude)
            || !ReadServiceNumber(node.attribute("lon").value(), place.Longitude))
            return;
        // The ring runs max-lat/min-lon, max-lat/max-lon, min-lat/max-lon, min-lat/min-lon, and
        // closes on its first corner: five points for a rectangle.
        place.RingLatitude = {box[1], box[1], box[0], box[0], box[1]};
        place.RingLongitude = {box[2], box[3], box[3], box[2], box[2]};
        place.DisplayName = Utf8ToCp1250(node.attribute("display_name").value());
        EraseFirst(place.DisplayName, ", Česko");
        EraseFirst(place.DisplayName, ",Česko");
        place.Class = Utf8ToCp1250(node.attribute("class").value());
        place.Type = Utf8ToCp1250(node.attribute("type").value());
        store.Places.push_back(std::move(place));
        ++page.Added;
    });
    return page;
}

SearchOutcome SearchNominatim(std::string_view text, const SearchRun& run, OsmStore& store)
{
    SearchOutcome outcome;
    // The store is emptied first, so results of an earlier search never mix with this one.
    store.Places.clear();
    for (int strip = kNominatimFirstStrip; strip <= kNominatimLastStrip; ++strip) {
        // Strip 12 reports 0 %, strip 15 reports 50 % and strip 18 reports 100 %, each before that
        // strip's pages are fetched.
        if (run.Progress)
            run.Progress(int(std::nearbyint((strip - 12) * 100.0L / 6.0L)));
        std::string url = NominatimStripUrl(text, strip);
        std::string previousMore;
        int pagesWithoutNewPlace = 0;
        while (!url.empty()) {
            if (StopRequested(run)) {
                store.Places.clear();  // not converted: no half answer stays behind
                outcome.Aborted = true;
                return outcome;
            }
            std::string answer;
            // A failed fetch ends only this strip; the search goes on with the next one.
            if (!FetchSearchPage(url, run.Fresh, run, answer))
                break;
            const std::size_t before = store.Places.size();
            NominatimPage page = ReadNominatimPage(answer, store);
            // Overwritten by every page read, so only the last page decides TooMany.
            outcome.TooMany = page.TooLarge;
            url.clear();
            // A page without more_url ends the strip but keeps the places it brought; Failed is
            // cleared only by a page that carries a more_url.
            if (page.MoreUrl.empty())
                break;
            outcome.Failed = false;
            // An unchanged more_url means the service would keep sending the same page, so the
            // loop must end here rather than follow it.
            if (page.MoreUrl == previousMore) {
                store.Places.resize(before);  // the page repeats the previous one
                break;
            }
            previousMore = page.MoreUrl;
            // Any page with a new place resets the count; kPagesWithoutNewPlace pages in a row
            // without one end the strip.
            pagesWithoutNewPlace = page.Added == 0 ? pagesWithoutNewPlace + 1 : 0;
            if (!page.HasPlaces || int(store.Places.size()) >= OsmStore::kCapacity ||
                pagesWithoutNewPlace == kPagesWithoutNewPlace)
                break;
            // An address pointing elsewhere comes back empty, which ends the while loop.
            url = NominatimNextPageUrl(page.MoreUrl);
        }
    }
    // Conversion waits until every strip is read; an aborted search returns earlier with an empty
    // store, so no place is ever left half converted.
    for (OsmPlace& place : store.Places)
        ConvertToJtsk(place);
    return outcome;
}

} // namespace zx
