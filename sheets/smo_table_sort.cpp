#include "sheets/smo_table_sort.h"

#include "sheets/smo_towns.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zx {

namespace {

struct CollationKey {
    int primary = 0;    // letter, Czech letters with háček after their base
    int secondary = 0;  // the accent
};

// Windows-1250 letters with their base letter and accent rank.
CollationKey KeyOf(unsigned char c)
{
    struct Accented {
        unsigned char upper, lower;
        char base;
        int accent;
        bool ownLetter;  // a letter of its own in Czech order
    };
    static constexpr Accented kAccented[] = {
        {0xC1, 0xE1, 'A', 1, false}, {0xC4, 0xE4, 'A', 2, false}, {0xC8, 0xE8, 'C', 1, true},
        {0xCF, 0xEF, 'D', 1, false}, {0xC9, 0xE9, 'E', 1, false}, {0xCC, 0xEC, 'E', 2, false},
        {0xCD, 0xED, 'I', 1, false}, {0xC5, 0xE5, 'L', 1, false}, {0xBC, 0xBE, 'L', 2, false},
        {0xD2, 0xF2, 'N', 1, false}, {0xD3, 0xF3, 'O', 1, false}, {0xD4, 0xF4, 'O', 2, false},
        {0xD8, 0xF8, 'R', 1, true},  {0x8A, 0x9A, 'S', 1, true},  {0x8D, 0x9D, 'T', 1, false},
        {0xDA, 0xFA, 'U', 1, false}, {0xD9, 0xF9, 'U', 2, false}, {0xDD, 0xFD, 'Y', 1, false},
        {0x8E, 0x9E, 'Z', 1, true},
    };
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c < 0x80)
        return {c * 2, 0};
    for (const Accented& a : kAccented)
        if (c == a.upper || c == a.lower)
            return a.ownLetter ? CollationKey{a.base * 2 + 1, 0} : CollationKey{a.base * 2, a.accent};
    return {c * 2, 0};
}

} // namespace

std::vector<SmoTableRow> SmoDesignationRows()
{
    std::vector<SmoTableRow> rows;
    rows.reserve(kSmoTownCount);
    for (const SmoDesignationRow& r : kSmoDesignationTable)
        rows.push_back({r.CzechName, r.FederalName, r.Nomenclature, r.Abbreviation});
    return rows;
}

int CompareCzechText(const std::string& a, const std::string& b)
{
    int secondary = 0;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const CollationKey ka = KeyOf(static_cast<unsigned char>(a[i]));
        const CollationKey kb = KeyOf(static_cast<unsigned char>(b[i]));
        if (ka.primary != kb.primary)
            return ka.primary < kb.primary ? -1 : 1;
        if (secondary == 0 && ka.secondary != kb.secondary)
            secondary = ka.secondary < kb.secondary ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return secondary;
}

void SortSmoTableByColumn(std::vector<SmoTableRow>& rows, int column)
{
    if (column < 0 || column > 3)
        return;
    const std::size_t c = static_cast<std::size_t>(column);
    for (std::size_t a = 0; a + 1 < rows.size(); ++a)
        for (std::size_t d = a + 1; d < rows.size(); ++d)
            if (CompareCzechText(rows[a][c], rows[d][c]) > 0)
                std::swap(rows[a], rows[d]);
}

} // namespace zx
