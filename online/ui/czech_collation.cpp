/*
 * Ranks texts in Czech collation with letter case ignored. One QCollator sort key is built per
 * text and the indices are sorted by key. The sorted indices are then walked to give dense ranks
 * that rise only where neighbouring keys differ.
 */
#include "online/ui/czech_collation.h"

#include "platform/text_qt.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace zx {

std::vector<int> CzechCollationRanks(const std::vector<std::string>& texts)
{
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One sort key per text: comparing keys is far cheaper than collating the texts again and again.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts)
        keys.push_back(collator.sortKey(Cp1250ToQString(text)));
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // std::sort is not stable, but texts with equal keys get the same rank, so their order among
    // themselves does not matter.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    // Ranks are dense: "Brno", "brno", "Cheb" get 0, 0, 1.
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && keys[order[k - 1]].compare(keys[order[k]]) != 0)
            ++rank;
        ranks[order[k]] = rank;
    }
    return ranks;
}

} // namespace zx
