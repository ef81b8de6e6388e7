#pragma once

// The cadastral web site's pages as the stand-in serves them, written from
// the markers the searches read (UTF-8, as the site answers): result pages
// of 20 rows with their totals and detail links, and detail pages with the
// definition point.  Narrow literals of the tests are Windows-1250, so the
// site's own texts are written as u8 literals.

#include "core/c_format.h"
#include "tests/support/http_stand_in.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zx::test {

inline std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The totals, then rows alternating odd and even, each with its detail link.
inline std::string CadastralResultPage(int total, const std::vector<std::array<std::string, 3>>& rows,
                                       const std::string& detailPath)
{
    std::string page = U8(u8"<html><body>\r\n<div>Celkem záznamů: <b>") + std::to_string(total) + "</b></div>\r\n<table>";
    bool odd = true;
    for (const auto& [first, second, id] : rows) {
        page += std::string("<tr class=\"") + (odd ? "o" : "e") + "\"><td>" + first + "</td><td>" + second +
                U8(u8"</td><td><a href=\"/obce/1\" title=\"detail obce.\">Praha (Hlavní město Praha)</a></td>") +
                "<td><a href=\"/vdp/ruian/" + detailPath + "/" + id + "\">detail</a></td></tr>\r\n";
        odd = !odd;
    }
    return page + "</table></body></html>\r\n";
}

inline std::string CadastralDetailPage(long double y, long double x, const char8_t* landType)
{
    return "<html><table><tr><td>Druh pozemku:</td><td>" + U8(landType) +
           U8(u8"</td></tr>\r\n<tr><td>Definiční bod</td><td>Y: ") + FormatInC("%f", double(y)) +
           " X: " + FormatInC("%f", double(x)) + "</td></tr></table></html>";
}

inline int PageAsked(const StandInQuery& q, const std::string& key)
{
    return q.Param(key).empty() ? 1 : std::stoi(q.Param(key));
}

// n areas named "Lhota k" (codes 1000 + k), 20 to a page, each with its
// detail page; area 2 may carry another name.
inline void ServeCadastralAreas(HttpStandIn& server, int n, const std::string& secondName = "")
{
    server.Serve("/vdp/ruian/katastralniuzemi/vyhledej", [n, secondName](const StandInQuery& q) {
        const int page = PageAsked(q, "kug.page");
        std::vector<std::array<std::string, 3>> rows;
        for (int k = (page - 1) * 20 + 1; k <= std::min(n, page * 20); ++k)
            rows.push_back({std::to_string(1000 + k), k == 2 && !secondName.empty() ? secondName
                                                                                  : "Lhota " + std::to_string(k),
                            std::to_string(1000 + k)});
        StandInAnswer a;
        a.body = CadastralResultPage(n, rows, "katastralniuzemi");
        return a;
    });
    for (int k = 1; k <= n; ++k)
        server.Serve("/vdp/ruian/katastralniuzemi/" + std::to_string(1000 + k),
                     CadastralDetailPage(740000 + k, 1040000 + k, u8""));
}

// n parcels of the area code ("st. 12", then "k/1", of 100 + k m2), 20 to a
// page, each with its detail page; another area has none.
inline void ServeParcels(HttpStandIn& server, int n, const std::string& areaCode)
{
    server.Serve("/vdp/ruian/parcely/vyhledej", [n, areaCode](const StandInQuery& q) {
        const int page = PageAsked(q, "pag.page");
        std::vector<std::array<std::string, 3>> rows;
        for (int k = (page - 1) * 20 + 1; k <= std::min(n, page * 20); ++k)
            rows.push_back({k == 1 ? "st. 12" : std::to_string(k) + "/1", std::to_string(100 + k), std::to_string(5000 + k)});
        StandInAnswer a;
        a.body = q.Param("ku.kod") == areaCode ? CadastralResultPage(n, rows, "parcely")
                                               : CadastralResultPage(0, {}, "parcely");
        return a;
    });
    for (int k = 1; k <= n; ++k)
        server.Serve("/vdp/ruian/parcely/" + std::to_string(5000 + k),
                     CadastralDetailPage(741000 + k, 1041000 + k, u8"orná půda"));
}

} // namespace zx::test
