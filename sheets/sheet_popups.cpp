/*
 * Maps a clicked row of the sheet lists to the Czech name of its map series for a popup. The main
 * list is matched by a fixed six-character prefix against a table, and a datum note is added when
 * the row's head carries the WGS84 marker. The SMO and cadastral lists are matched by row position
 * alone. An unmatched row or position yields an empty string.
 */
#include "sheets/sheet_popups.h"

#include <array>
#include <string_view>

namespace zx {

namespace {

// start is compared whole against the row's first six characters, trailing blanks included, so
// "TM1   " does not match a row starting "TM10  ".
struct PopupEntry {
    std::string_view start;
    const char* text;
};

constexpr std::array<PopupEntry, 19> kMainRows{{
    {"ZM200 ", "základní mapa 1:200 000"},
    {"ZM100 ", "základní mapa 1: 100 000"},
    {"ZM50  ", "základní mapa 1: 50 000"},
    {"ZM25  ", "základní mapa 1: 25 000"},
    {"ZM10  ", "základní mapa 1: 10 000"},
    {"TM100 ", "vojenská topografická mapa 1: 100 000"},
    {"TM50  ", "vojenská topografická mapa 1: 50 000"},
    {"TM25  ", "vojenská topografická mapa 1: 25 000"},
    {"TM10  ", "vojenská topografická mapa 1: 10 000"},
    {"TM5   ", "vojenská topografická mapa 1: 5 000"},
    {"TM2   ", "vojenská topografická mapa 1: 2 000"},
    {"TM1   ", "vojenská topografická mapa 1: 1 000"},
    {"TM0.5 ", "vojenská topografická mapa 1: 500"},
    {"TL100 ", "triangulační (základní) list 1: 100 000"},
    {"TL20  ", "triangulační list 1: 20 000"},
    {"TL2   ", "triangulační (mapový) list 1: 2 000"},
    {"TL1   ", "triangulační (mapový) list 1: 1 000"},
    {"TL0.5 ", "triangulační (mapový) list 1: 500"},
    {"NTL   ", "nomenklatura evidenčních jednotek (triang. listů) 1: 20 000"},
}};

// The WGS84 TOPO rows mark their head, the first 28 characters, so.
constexpr std::string_view kWgsMarker = " [WGS84]";
constexpr std::size_t kWgsHeadLength = 28;

constexpr std::array<const char*, 7> kSmoGroups{
    "státní mapa odvozená 1: 50 000",
    "státní mapa odvozená 1: 5 000",
    "základní (katastrální) mapa velkého měřítka 1: 2 000",
    "základní (katastrální) mapa velkého měřítka 1: 1 000",
    "základní (katastrální) mapa velkého měřítka 1: 500",
    "základní (katastrální) mapa velkého měřítka 1: 250",
    "základní (katastrální) mapa velkého měřítka 1: 200",
};

constexpr std::array<const char*, 3> kGusterberg{
    "sáhová katastrální mapa 1: 2880 - systém Gusterberg",
    "sáhová katastrální mapa 1: 1440 - systém Gusterberg",
    "sáhová katastrální mapa 1: 720 - systém Gusterberg",
};
constexpr std::array<const char*, 3> kSvatyStepan{
    "sáhová katastrální mapa 1: 2880 - systém Svatý Štěpán",
    "sáhová katastrální mapa 1: 1440 - systém Svatý Štěpán",
    "sáhová katastrální mapa 1: 720 - systém Svatý Štěpán",
};

} // namespace

std::string MainSheetListPopupText(const std::string& row)
{
    // A row shorter than six characters gives a shorter view, which equals no entry, so the result
    // is empty.
    const std::string_view start = std::string_view(row).substr(0, 6);
    for (const PopupEntry& entry : kMainRows) {
        if (entry.start != start)
            continue;
        std::string text = entry.text;
        // Only the first 28 characters are searched, so the marker standing later in the row does
        // not count.
        if (std::string_view(row).substr(0, kWgsHeadLength).find(kWgsMarker) != std::string_view::npos)
            text += " v systému WGS84";
        return text;
    }
    return {};
}

std::string SmoListPopupText(int position)
{
    // Positions 1, 4, 7, … 19 head the seven groups. Position 7 gives group 3, the 1:2000 text;
    // position 22 gives group 8, beyond the table, hence an empty string.
    if (position < 1 || (position - 1) % 3 != 0)
        return {};
    const int group = (position - 1) / 3 + 1;
    return group <= static_cast<int>(kSmoGroups.size()) ? kSmoGroups[static_cast<std::size_t>(group - 1)] : "";
}

std::string CadastralListPopupText(bool svatyStepan, int position)
{
    if (position != 2 && position != 5 && position != 8)
        return {};
    // Position 2 maps to index 0 (1:2880), 5 to 1 (1:1440) and 8 to 2 (1:720) in either table.
    const std::size_t group = static_cast<std::size_t>((position - 2) / 3);
    return svatyStepan ? kSvatyStepan[group] : kGusterberg[group];
}

} // namespace zx
