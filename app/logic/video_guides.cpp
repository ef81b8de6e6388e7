/*
 * Holds the twenty topic texts and each topic's description lines, and builds the path of a
 * topic's video file under the program folder. Each description is a fixed array of fifteen
 * pointers. Entries that are not given are null, and VideoGuideLines skips them along with empty
 * strings. Only topic 1 has entries, nine of them, so every other topic returns no lines.
 */
#include "app/logic/video_guides.h"

#include <cstdio>

namespace zx {

const std::array<const char*, kVideoGuideCount> VideoGuideTopics{
    "01 základní nedávkový výpočet",
    "02 uložení jednorázového výpočtu do souboru",
    "03 použití funkce pro přepočet mapových souřadnic",
    "04 dávkový převod ze souboru formátu GPX",
    "05 dávkový převod ze souboru s pevnou délkou položek I",
    "06 dávkový převod ze souboru s pevnou délkou položek II",
    "07 dávkový převod z tabulky DBF",
    "08 dávkový převod z bodového SHAPE formátu",
    "09 dávkový převod z polygonového SHAPE formátu",
    "10 výpočet lokálních transformačních parametrů",
    "11 funkce mapové obrazovky vypočtených bodů I",
    "12 funkce mapové obrazovky vypočtených bodů II",
    "13 měření vzdálenosti a určení nadmořské výšky v mapě",
    "14 zadání uživatelského popisu v mapových obrazovkách",
    "15 výběr identických bodů z obrazovky vypočtených bodů",
    "16 práce v obrazovce prostorové definice uživatelských bodů I",
    "17 práce v obrazovce prostorové definice uživatelských bodů II",
    "18 základní editace bodu v obrazovce prostorové definice",
    "19 datové vrstvy v obrazovce prostorové definice uživatelských bodů",
    "20 3D vizualizace",
};

namespace {

using Description = std::array<const char*, 15>;

// Only the first topic's description is known; the others show none.
const std::array<Description, kVideoGuideCount> kDescriptions{{
    {"- zadání vstupních souřadnic", "- výpočet", "- ukázka výstupních souřadnic", "- poloha bodu na orientační mapě",
     "- ukázka rozšířeného popisu výstupních map", "- ukázka výstupu kvadrantu mapovací sítě",
     "- ukázka výstupu informací o přírodních podmínkách", "- určení nadmořské výšky",
     "- zobrazení bodu v mapovém prostředí"},
}};

} // namespace

std::vector<std::string> VideoGuideLines(int topic)
{
    std::vector<std::string> lines;
    // A topic outside 1..20 returns the empty vector before kDescriptions is indexed.
    if (topic < 1 || topic > kVideoGuideCount)
        return lines;
    // topic - 1 maps the 1-based topic onto the 0-based array.
    for (const char* line : kDescriptions[static_cast<std::size_t>(topic - 1)])
        if (line && *line)
            lines.emplace_back(line);
    return lines;
}

std::filesystem::path VideoGuideFile(const std::filesystem::path& programDir, int topic)
{
    // %02d pads to two digits, so topic 7 gives programDir/Pruvodci/07.avi. No range check is made
    // here.
    char name[16];
    std::snprintf(name, sizeof name, "%02d.avi", topic);
    return programDir / "Pruvodci" / name;
}

} // namespace zx
