/*
 * Holds the Czech message for each of the 21 conversion result codes, indexed by code, together
 * with a lookup that stays inside the table.
 */
#include "app/logic/result_codes.h"

namespace zx {

// Entries must stay in the order of the ResultCodes values; the array has kResultCodeCount
// elements, so a missing initializer would leave an empty message rather than fail to compile.
const std::array<std::string_view, kResultCodeCount> ResultMessages = {
    "                                                  ",
    "Chybné nebo chybějící souřadnice",
    "Chybné nebo neexistující označení TOPO mapy",
    "Chybné označení základní mapy",
    "Chybné nebo chybějící označení mapy",
    "Chybný sloupec nebo vrstva mapy SMO-5",
    "Chybný rozsah souřadnic S-42",
    "Zadaný bod leží mimo území ČR",
    "Souřadnice mimo rozsah UTM zóny",
    "Neexistující list mapy 1:2880",
    "Chybný rozsah redukovaných souřadnic",
    "Chybné nebo chybějící hodnoty",
    "Hodnoty mimo povolený rozsah",
    "Redukované souřadnice neodpovídají zadané mapě",
    "Souřadnice mimo povolený limit",
    "Geocentrické souřadnice neodpovídají území ČR",
    "Souřadnice mimo rozsah ETRS-LAEA",
    "Souřadnice mimo rozsah ETRS-LCC",
    "Souřadnice mimo rozsah ETRS-TMzn",
    "Kód MGRS neplatný nebo mimo území ČR",
    "Kód GEOREF neplatný nebo mimo území ČR",
};

std::string_view ResultMessage(int code)
{
    // For example −1 or 21 get this fixed text.
    if (code < 0 || code >= kResultCodeCount)
        return "Neznámý kód výsledku výpočtu";
    return ResultMessages[static_cast<std::size_t>(code)];
}

} // namespace zx
