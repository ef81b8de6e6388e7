/*
 * Runs the area and parcel searches on the land registry's data pages. ReadAllPages fetches
 * numbered result pages through a URL builder, ReadCadastralPage cuts each page into rows by the
 * alternating row-class markers, and the two Search functions then follow every row's detail page
 * through FetchDetail and ReadCadastralDetail to fill in its point. Progress runs from 0 to 50 %
 * while rows are read and from 50 to 100 % while details are fetched. Pages are converted from
 * UTF-8 to Windows-1250 before the Czech markers are searched. A stop request or a failed fetch at
 * any step makes the search fail.
 */
#include "online/cadastral_search.h"

#include "core/number_text.h"
#include "core/service_catalogue.h"
#include "core/text_conversion.h"
#include "core/text_trim.h"
#include "online/cadastral_requests.h"
#include "online/search_text.h"
#include "online/web_query.h"

#include <cctype>
#include <cmath>

namespace zx {

namespace {

// Rows per result page; with the total it decides how many pages are asked for.
constexpr int kPageRows = 20;
// Rows alternate between these two classes; the reader expects the first row to be odd and then
// toggles.
constexpr const char* kOddRow = "class=\"o\">";
constexpr const char* kEvenRow = "class=\"e\">";

// The text of the element after a marker: between the first ">" and the next "</".
std::string ElementAfter(std::string_view text, std::size_t at)
{
    // Example: "Celkem záznamů: <b>57</b>" gives "57"; without a closing "</" the rest of the text
    // is taken.
    const std::size_t open = text.find('>', at);
    if (open == std::string_view::npos)
        return {};
    const std::size_t close = text.find("</", open);
    return TrimBlanks(text.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
}

std::string CellUpTo(std::string_view text, std::size_t from)
{
    // Text from the given position up to the next "</", or to the end when there is none.
    const std::size_t end = text.find("</", from);
    return std::string(text.substr(from, end == std::string_view::npos ? end : end - from));
}

bool IsIdentifier(std::string_view text)
{
    // Only letters and digits pass, so no slash, quote or query part can enter a page address
    // built from the identifier.
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string Clean(std::string_view text) { return TrimBlanks(DecodeHtmlEntities(text)); }

// A number as the site writes it: blanks (also no-break ones) as thousands
// separators, a decimal comma or point.
bool ReadSiteNumber(std::string_view text, long double& value)
{
    std::string plain;
    for (char c : text) {
        // Example: "1 234,5" becomes "1234.5" and reads as 1234.5; the 0xA0 no-break space is a
        // single byte only because pages are read in Windows-1250.
        if (c == ' ' || c == '\t' || c == '\xA0')
            continue;
        plain += c == ',' ? '.' : c;
    }
    // Text made only of blanks reads as no number.
    return !plain.empty() && TextToReal(plain, value);
}

void Report(const SearchRun& run, long double percent)
{
    // The callback is optional; the percentage is rounded to the nearest whole number.
    if (run.Progress)
        run.Progress(int(std::nearbyint(percent)));
}

// Every page of a search: the rows in order until max rows are taken.  A
// first page without its total is no answer.  The site's total only says how
// many pages to ask for at most: a page without a row ends the reading, and
// the user may stop it before every page.
template <class MakeUrl>
CadastralStatus ReadAllPages(MakeUrl&& url, std::string_view detailPath, std::size_t max, const SearchRun& run,
                             int& total, std::vector<CadastralRow>& rows, CadastralSearchOutcome& outcome,
                             const std::function<void()>& onRow)
{
    rows.clear();
    std::string answer;
    // Page 1 is fetched here to learn the total before any row is kept.
    if (StopRequested(run) || !FetchSearchPage(url(1), false, run, answer))
        return kCadastralFailed;
    CadastralPage page = ReadCadastralPage(answer, detailPath);
    // A page without a total fails the search; a total of zero ends it as nothing found, with no
    // rows read.
    if (page.Total < 0)
        return kCadastralFailed;
    if (page.Total == 0)
        return kCadastralNothing;
    total = page.Total;
    // The page count comes from PagesToRead with the total, 20 rows a page and the row limit.
    const int pages = PagesToRead(total, kPageRows, int(max));
    for (int n = 1; n <= pages && rows.size() < max; ++n) {
        // Page 1 was already fetched and read above and is reused for the first pass.
        if (n > 1) {
            if (StopRequested(run) || !FetchSearchPage(url(n), false, run, answer))
                return kCadastralFailed;
            page = ReadCadastralPage(answer, detailPath);
        }
        // An empty page ends the reading even when the total promised more pages.
        if (page.Rows.empty())
            break;
        for (CadastralRow& row : page.Rows) {
            if (rows.size() >= max)
                break;
            rows.push_back(std::move(row));
            if (onRow)
                onRow();
        }
    }
    // Rows were left out only when the store is full and the site has more.
    outcome.TooMany = rows.size() >= max && std::size_t(total) > max;
    return kCadastralDone;
}

bool FetchDetail(const std::string& address, const SearchRun& run, long double& x, long double& y,
                 std::string& landType)
{
    std::string answer;
    // The address is checked before it is fetched; a row whose identifier was refused has no page
    // address and fails here, which fails the whole search.
    return IsCadastralSiteAddress(address) && FetchSearchPage(address, false, run, answer)
        && ReadCadastralDetail(answer, x, y, landType);
}

} // namespace

std::string CadastralAreaSearchUrl(std::string_view name, int page)
{
    QueryParams params{{"ob.nazev", ""}, {"ku.nazev", std::string(name)}, {"ku.kod", ""}, {"kug.sort", "NAZEV"},
                       {"search", "Vyhledat"}};
    // Page 1 is asked for without a page parameter.
    if (page > 1)
        params.push_back({"kug.page", std::to_string(page)});
    return QueryUrl(serviceCatalogue.CadastralDataPages, "/vdp/ruian/katastralniuzemi/vyhledej", params);
}

std::string CadastralParcelSearchUrl(const std::string& code, std::string_view number, std::string_view subdivision,
                                     int page)
{
    QueryParams params{{"ob.nazev", ""},
                       {"ku.kod", code},
                       {"pa.druhCislovaniPa", ""},
                       {"pa.kmCis", std::string(number)},
                       {"pa.podCis", std::string(subdivision)},
                       {"pag.sort", "PARCELA1"},
                       {"search", "Vyhledat"}};
    if (page > 1)
        params.push_back({"pag.page", std::to_string(page)});
    return QueryUrl(serviceCatalogue.CadastralDataPages, "/vdp/ruian/parcely/vyhledej", params);
}

CadastralPage ReadCadastralPage(std::string_view utf8Page, std::string_view detailPath)
{
    CadastralPage result;
    // The markers below are Czech text, so the page is converted first; every text read from it
    // comes out in Windows-1250.
    const std::string page = Utf8ToCp1250(utf8Page);
    const std::string_view text(page);
    // Both markers are scanned at every occurrence; a value that is negative, from 10 million up
    // or unreadable is ignored and leaves the total as it was.
    for (const char* marker : {"Celkem záznamů:", "Zobrazeny záznamy"}) {
        // The value read last counts, as on the site the total stands last.
        for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + 1)) {
            long double value = 0.0L;
            if (ReadSiteNumber(ElementAfter(text, at), value) && value >= 0.0L && value < 1e7L)
                result.Total = int(value);
        }
    }
    // Example: detailPath "parcely" looks for href="/vdp/ruian/parcely/ followed by the
    // identifier.
    const std::string detailMarker = "href=\"/vdp/ruian/" + std::string(detailPath) + "/";
    bool odd = true;
    std::size_t at = text.find(kOddRow);
    while (at != std::string_view::npos) {
        const std::size_t start = at + std::string_view(odd ? kOddRow : kEvenRow).size();
        odd = !odd;
        // A row runs from its own marker to the next marker of the other class; the last row runs
        // to the end of the page.
        std::size_t next = text.find(odd ? kOddRow : kEvenRow, start);
        const std::string_view row = text.substr(start, next == std::string_view::npos ? next : next - start);
        CadastralRow read;
        const std::size_t open = row.find('>');
        if (open != std::string_view::npos)
            read.First = Clean(CellUpTo(row, open + 1));
        const std::size_t boundary = row.find("</td><td>");
        if (boundary != std::string_view::npos)
            read.Second = Clean(CellUpTo(row, boundary + 9));
        if (const std::size_t m = row.find("detail obce.\">"); m != std::string_view::npos)
            read.Municipality = Clean(CellUpTo(row, m + 14));
        if (const std::size_t d = row.find(detailMarker); d != std::string_view::npos) {
            const std::size_t from = d + detailMarker.size();
            const std::size_t quote = row.find('"', from);
            // Without a closing quote the identifier is empty and is refused below.
            const std::string_view id = row.substr(from, quote == std::string_view::npos ? 0 : quote - from);
            if (IsIdentifier(id))
                read.Detail = std::string(id);
        }
        result.Rows.push_back(std::move(read));
        at = next;
    }
    return result;
}

bool ReadCadastralDetail(std::string_view utf8Page, long double& x, long double& y, std::string& landType)
{
    const std::string page = Utf8ToCp1250(utf8Page);
    const std::string_view text(page);
    // The land type is optional; when its label or cell is missing, landType keeps its previous
    // value.
    if (const std::size_t at = text.find("Druh pozemku:"); at != std::string_view::npos) {
        const std::size_t cell = text.find("<td>", at);
        if (cell != std::string_view::npos)
            landType = Clean(CellUpTo(text, cell + 4));
    }
    const std::size_t point = text.find("Definiční bod");
    if (point == std::string_view::npos)
        return false;
    // Y is searched for after "Definiční bod" and X after Y. Example: "Y: 742 100,55 X: 1 043
    // 210,12<" gives y 742100.55 and x 1043210.12.
    const std::size_t yAt = text.find("Y:", point);
    const std::size_t xAt = yAt == std::string_view::npos ? yAt : text.find("X:", yAt);
    if (xAt == std::string_view::npos)
        return false;
    const std::size_t xEnd = text.find('<', xAt);
    // y is written before x is read, so y can change even when the result is false.
    return ReadSiteNumber(TrimBlanks(text.substr(yAt + 2, xAt - yAt - 2)), y)
        && ReadSiteNumber(TrimBlanks(text.substr(xAt + 2, xEnd == std::string_view::npos ? xEnd : xEnd - xAt - 2)), x);
}

CadastralStatus ListCadastralAreaNames(std::string_view areaName, CadastralAreaList& list, const SearchRun& run)
{
    list.Areas.clear();
    std::vector<CadastralRow> rows;
    CadastralSearchOutcome ignored;
    const std::string name = TrimBlanks(areaName, " ");
    const CadastralStatus status =
        ReadAllPages([&](int n) { return CadastralAreaSearchUrl(name, n); }, "katastralniuzemi",
                     CadastralAreaStore::kCapacity, run, list.Total, rows, ignored, {});
    // First is the area's code and Second its name.
    for (const CadastralRow& row : rows)
        list.Areas.emplace_back(row.First, row.Second);
    return status;
}

CadastralSearchOutcome SearchCadastralAreas(std::string_view areaName, const SearchRun& run, CadastralAreaStore& store)
{
    CadastralSearchOutcome outcome;
    // The store is emptied and progress reset before anything is fetched.
    store.Rows.clear();
    store.Total = 0;
    Report(run, 0);
    std::vector<CadastralRow> rows;
    const std::string name = TrimBlanks(areaName, " ");
    int total = 0, read = 0;
    outcome.Status = ReadAllPages([&](int n) { return CadastralAreaSearchUrl(name, n); }, "katastralniuzemi",
                                  CadastralAreaStore::kCapacity, run, total, rows, outcome,
                                  [&] { Report(run, 50.0L * ++read / total); });
    store.Total = total;
    if (outcome.Status != kCadastralDone)
        return outcome;
    for (const CadastralRow& row : rows) {
        CadastralAreaRow area;
        area.Code = row.First;
        area.Name = row.Second;
        area.Municipality = row.Municipality;
        // A page address is built only from an identifier that passed IsIdentifier.
        area.Page = row.Detail.empty() ? std::string() : CadastralSiteAddress("vdp/ruian/katastralniuzemi/" + row.Detail);
        store.Rows.push_back(std::move(area));
    }
    for (std::size_t i = 0; i < store.Rows.size(); ++i) {
        // Area rows keep no land type, so the one read is thrown away.
        std::string ignored;
        CadastralAreaRow& area = store.Rows[i];
        // Details are fetched in row order; the first stop or failure ends the search as failed,
        // with the rows read so far left in the store.
        if (StopRequested(run) || !FetchDetail(area.Page, run, area.X, area.Y, ignored)) {
            outcome.Status = kCadastralFailed;
            return outcome;
        }
        Report(run, 50.0L * (i + 1) / total + 50.0L);
    }
    return outcome;
}

CadastralSearchOutcome SearchCadastralParcels(std::string_view areaName, const std::string* chosenCode,
                                        std::string_view number, std::string_view subdivision,
                                        const SearchRun& run, ParcelStore& store)
{
    CadastralSearchOutcome outcome;
    store.Rows.clear();
    store.Total = 0;
    Report(run, 0);
    std::string code;
    if (chosenCode) {
        code = *chosenCode;
    } else {
        // Any area whose name is the typed one gives the code, the first such area winning.
        CadastralAreaList list;
        const CadastralStatus listed = ListCadastralAreaNames(areaName, list, run);
        if (listed != kCadastralDone) {
            outcome.Status = listed;
            return outcome;
        }
        // The comparison is by upper case after trimming spaces; code stays as the first matching
        // area's code, and no exact match means nothing found.
        const std::string wanted = UpperCaseCp1250(TrimBlanks(areaName, " "));
        for (const auto& [areaCode, name] : list.Areas)
            if (code.empty() && UpperCaseCp1250(name) == wanted)
                code = areaCode;
        if (code.empty()) {
            outcome.Status = kCadastralNothing;
            return outcome;
        }
    }
    std::vector<CadastralRow> rows;
    int total = 0, read = 0;
    // Number and subdivision are trimmed of spaces and passed unchanged to every page request.
    const std::string no = TrimBlanks(number, " "), sub = TrimBlanks(subdivision, " ");
    outcome.Status = ReadAllPages([&](int n) { return CadastralParcelSearchUrl(code, no, sub, n); }, "parcely",
                                  ParcelStore::kCapacity, run, total, rows, outcome,
                                  [&] { Report(run, 50.0L * ++read / total); });
    store.Total = total;
    if (outcome.Status != kCadastralDone)
        return outcome;
    for (const CadastralRow& row : rows) {
        ParcelRow parcel;
        parcel.Number = row.First;
        parcel.Area = row.Second;
        parcel.Page = row.Detail.empty() ? std::string() : CadastralSiteAddress("vdp/ruian/parcely/" + row.Detail);
        store.Rows.push_back(std::move(parcel));
    }
    for (std::size_t u = 0; u < store.Rows.size(); ++u) {
        ParcelRow& parcel = store.Rows[u];
        if (StopRequested(run) || !FetchDetail(parcel.Page, run, parcel.X, parcel.Y, parcel.LandType)) {
            outcome.Status = kCadastralFailed;
            return outcome;
        }
        // A number containing "st." is marked "stavební", any other "pozemková".
        parcel.NumberingKind = parcel.Number.find("st.") != std::string::npos ? "stavební" : "pozemková";
        Report(run, 50.0L * (u + 1) / total + 50.0L);
    }
    return outcome;
}

} // namespace zx
