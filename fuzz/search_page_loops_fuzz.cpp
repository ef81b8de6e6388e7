// The page loops of the searches on arbitrary pages, served by the loopback
// stand-in with every service host pointed at it (nothing leaves the
// machine).  Input: a first line naming the loop (else the first byte
// chooses one), then the first page and, after the part marker, the page
// served for every later page.  No loop that keeps every row asks for more
// pages than fill its store.  After a dozen pages every answer is empty: each loop must then end
// within its next pages, whatever total the pages claimed.  One input in four
// stops the search after a few pages, after which no page may be asked for.
// The stores never outgrow their capacity.

#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "fuzz/scratch_file.h"
#include "fuzz/split_input.h"
#include "online/address_point_search.h"
#include "online/cadastral_search.h"
#include "online/geonames_search.h"
#include "online/municipality_parts.h"
#include "tests/support/http_stand_in.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Pages served from the input before the answers turn empty.
constexpr int kServedPages = 12;
// The pages a loop may still ask for once the answers are empty: one to see
// the empty page, one for the second group of the geographic names, one spare.
constexpr int kPagesAfterEmpty = 3;

struct Pages {
    std::mutex lock;
    std::string first, later;
    std::atomic<int> served{0};
};

Pages& Served()
{
    static Pages pages;
    return pages;
}

zx::test::StandInAnswer Answer(const zx::test::StandInQuery&)
{
    Pages& pages = Served();
    const int n = ++pages.served;
    zx::test::StandInAnswer answer;
    if (n <= kServedPages) {
        const std::lock_guard<std::mutex> guard(pages.lock);
        answer.body = n == 1 ? pages.first : pages.later;
    }
    return answer;
}

// The stand-in and a program folder of its own for the answer files, for the
// whole run; the folder is removed at the end.
struct Services {
    Services()
    {
        zx::environment.ProgramDir = folder.path().string() + "/";
        zx::webAccess.Limits.WaitTimeoutMs = 3000;
        for (std::string* host : {&zx::serviceCatalogue.CadastralDataPages, &zx::serviceCatalogue.GeographicNames,
                                  &zx::serviceCatalogue.GeoportalQueryProxy})
            *host = server.baseUrl();
        // The attributes of each address point are asked where nobody listens:
        // refused at once, so that a page of many rows stays quick.
        zx::serviceCatalogue.ZabagedWms = "http://127.0.0.1:1";
        for (const char* path : {"/vdp/ruian/katastralniuzemi/vyhledej", "/vdp/ruian/parcely/vyhledej", "/iqs3/iqs.aspx",
                                 "/Geoprohlizec_proxy/qshandler.ashx"})
            server.Serve(path, zx::test::StandInResponder(Answer));
    }
    zx::fuzz::ScratchFolder folder{"search_page_loops_fuzz"};
    zx::test::HttpStandIn server;
};

// A loop that drops rows by their name reads as far as the total says: only
// a full store or the empty pages end it.
constexpr int kAsTheTotalSays = std::numeric_limits<int>::max();

struct Loop {
    std::string_view name;
    int mostPages;  // the pages that fill its store
    std::function<void(const zx::SearchRun& run)> search;
};

template <class Store>
void CheckCapacity(const Store& store)
{
    if (store.Rows.size() > std::size_t(Store::kCapacity))
        __builtin_trap();
}

const std::vector<Loop>& Loops()
{
    static const std::vector<Loop> loops = {
        {"cadastral-areas", 25,
         [](const zx::SearchRun& run) {
             zx::CadastralAreaStore store;
             zx::SearchCadastralAreas("Lhota", run, store);
             CheckCapacity(store);
         }},
        {"parcels", 5,
         [](const zx::SearchRun& run) {
             const std::string code = "730955";
             zx::ParcelStore store;
             zx::SearchCadastralParcels("Libeň", &code, "12", "", run, store);
             CheckCapacity(store);
         }},
        {"geonames", kAsTheTotalSays,
         [](const zx::SearchRun& run) {
             zx::GeonamesStore store;
             zx::SearchGeoNames({"Lhota", false, false, 3}, run, store);
             CheckCapacity(store);
         }},
        {"query-service", kAsTheTotalSays,
         [](const zx::SearchRun& run) {
             zx::GeonamesStore store;
             zx::SearchGeoNamesQueryService({"AŠ", false, false, 3}, run, store);
             CheckCapacity(store);
         }},
        {"address-points", 5,
         [](const zx::SearchRun& run) {
             zx::AddressPointStore store;
             zx::SearchAddressPoints({"Dlouhá", "", "", "12"}, run, store);
             CheckCapacity(store);
         }},
        {"streets", 5,
         [](const zx::SearchRun& run) {
             zx::AddressPointStore store;
             zx::SearchAddressPoints({"Dlouhá", "", "", ""}, run, store);
             CheckCapacity(store);
         }},
        {"municipality-parts", kAsTheTotalSays,
         [](const zx::SearchRun& run) {
             zx::ObecBlock block;
             zx::SearchMunicipalityParts("Libeň", run, block);
             if (block.Parents.size() > std::size_t(zx::ObecBlock::kCapacity)
                 || block.Municipalities.size() > std::size_t(zx::ObecBlock::kCapacity))
                 __builtin_trap();
         }},
    };
    return loops;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Services services;
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view name = input.substr(0, lineEnd);
    const auto& loops = Loops();
    std::size_t chosen = data[0] % loops.size();
    for (std::size_t k = 0; k < loops.size(); ++k)
        if (loops[k].name == name)
            chosen = k;
    const Loop& loop = loops[chosen];
    const std::size_t pagesFrom = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
    const auto [first, later] = zx::fuzz::SplitInput(data + pagesFrom, size - pagesFrom);

    Pages& pages = Served();
    {
        const std::lock_guard<std::mutex> guard(pages.lock);
        pages.first.assign(first);
        pages.later.assign(later);
    }
    pages.served = 0;

    zx::SearchRun run;
    const bool stopping = size % 4 == 0;
    int servedAtStop = -1;
    // The stop is asked during every wait too: it comes once so many pages
    // were served, which no page asked later than the stop can change.
    const int stopAfter = 1 + int(size / 4 % 4);
    if (stopping)
        run.KeepGoing = [&] {
            if (pages.served < stopAfter)
                return true;
            servedAtStop = pages.served;
            return false;
        };
    loop.search(run);

    if (pages.served > std::min(loop.mostPages, kServedPages + kPagesAfterEmpty))
        __builtin_trap();  // a loop went on past empty pages or beyond its store
    if (run.Stopped && (servedAtStop < 0 || pages.served != servedAtStop))
        __builtin_trap();  // a page asked for after the stop
    if (run.Stopped != (servedAtStop >= 0))
        __builtin_trap();
    return 0;
}
