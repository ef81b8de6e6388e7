// The search window sorts by the program's own Czech order; it is the order
// of the Czech desktop collation (Qt's QCollator on ICU), so the window lists
// names as the desktop would, and as the SMO designation table does.

#include "core/czech_order.h"

#include "platform/text_qt.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zx {
namespace {

std::vector<int> DesktopRanks(const std::vector<std::string>& texts)
{
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> ranks;
    for (const std::string& text : texts) {
        int rank = 0;
        for (const std::string& other : texts)
            rank += collator.compare(Cp1250ToQString(other), Cp1250ToQString(text)) < 0;
        ranks.push_back(rank);
    }
    return ranks;
}

// The same ranks, counted as DesktopRanks counts them.
std::vector<int> OwnRanks(const std::vector<std::string>& texts)
{
    std::vector<int> ranks;
    for (const std::string& text : texts) {
        int rank = 0;
        for (const std::string& other : texts)
            rank += CompareCzechText(other, text) < 0;
        ranks.push_back(rank);
    }
    return ranks;
}

TEST(CzechOrderOfTheDesktop, AgreesOnATableOfNames)
{
    const std::vector<std::string> names = {
        "Žatec", "Chotěboř", "hradec", "Humpolec", "CHEB", "cheb", "Jihlava", "Ivančice", "Celákovice", "Česká Lípa",
        "Čáslav", "Cvikov", "Dačice", "Ďáblice", "Děčín", "Decin", "Déčín", "Hořice", "Horní Planá",
        "Hora Svaté Kateřiny",
        "Rakovník", "Řevnice", "Říčany", "Svitavy", "Šumperk", "Schwarzenberg", "Sedlec", "Týn", "Ťapka", "Třeboň",
        "Ústí nad Labem", "Usti", "Ůsti", "Zlín", "Žďár nad Sázavou", "Brumov - Bylnice", "Brumov", "Brumova",
        "Nové Město na Moravě", "Nové Mesto nad Váhom", "Nové Město", "0401", "0707", "1004", "A10", "A2", "1A",
        "Velká nad Veličkou", "Velka", "Velké Karlovice", "Velký Polom", "Frýdlant", "Frýdlant nad Ostravicí",
        "Aš", "As", "Ása", "Ústí", "Mostek", "Most", "Mosty u Jablunkova", "Lhota", "Horní Lhota", "Loket", "Ĺubica",
        "Ľubochňa", "Łódź", "Öhringen", "Ödenburg", "Úštěk", "Čchyně", "Chrudim", "Chýnov", "Ivanovice na Hané",
    };
    EXPECT_EQ(OwnRanks(names), DesktopRanks(names));
    // The window's ranks: a dense count, equal names (CHEB, cheb) sharing one.
    const std::vector<int> window = CzechOrderRanks(names);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = 0; j < names.size(); ++j) {
            const int c = CompareCzechText(names[i], names[j]);
            EXPECT_EQ((window[i] > window[j]) - (window[i] < window[j]), (c > 0) - (c < 0))
                << names[i] << " / " << names[j];
        }
}

} // namespace
} // namespace zx
