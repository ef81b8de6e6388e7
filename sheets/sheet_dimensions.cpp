/*
 * Holds the rows of the sheet dimensions window. Each row gives a series name and the width and
 * height of its sheet in millimetres on paper. The sizes are stored as ready-made texts, so
 * approximate widths such as "~480 (proměnné)" appear exactly as written.
 */
#include "sheets/sheet_dimensions.h"

namespace zx {

// Rows follow the window's order, not the catalogue's kind numbers. There are 32 rows for 35 kinds
// because each cadastral scale has one row for both the Gusterberg and Svatý Štěpán systems. The
// KM sizes agree with sheet_frame: a 1:2000 sheet of 1250 × 1000 m is 1250·1000/2000 = 625 mm by
// 500 mm on paper.
const std::array<SheetDimensionRow, 32> SheetDimensionTable{{
    {"základní mapa 1:200 000", "~480 (proměnné)", "380"},
    {"základní mapa 1: 100 000", "~480 (proměnné)", "380"},
    {"základní mapa 1: 50 000", "~480 (proměnné)", "380"},
    {"základní mapa 1: 25 000", "~480 (proměnné)", "380"},
    {"základní mapa 1: 10 000", "~480 (proměnné)", "380"},
    {"státní mapa odvozená 1: 50 000", "500", "400"},
    {"státní mapa odvozená 1: 5 000", "500", "400"},
    {"základní (katastrální) mapa velkého měřítka 1: 2 000", "625", "500"},
    {"základní (katastrální) mapa velkého měřítka 1: 1 000", "625", "500"},
    {"základní (katastrální) mapa velkého měřítka 1: 500", "625", "500"},
    {"základní (katastrální) mapa velkého měřítka 1: 250", "625", "500"},
    {"základní (katastrální) mapa velkého měřítka 1: 200", "625", "500"},
    {"vojenská topografická mapa 1: 100 000 (WGS84)", "~360 (proměnné)", "370.7"},
    {"vojenská topografická mapa 1: 50 000 (WGS84)", "~360 (proměnné)", "370.7"},
    {"vojenská topografická mapa 1: 25 000 (WGS84)", "~360 (proměnné)", "370.7"},
    {"vojenská topografická mapa 1: 100 000", "~360 (proměnné)", "370.7"},
    {"vojenská topografická mapa 1: 50 000", "~360 (proměnné)", "370.7"},
    {"vojenská topografická mapa 1: 25 000", "~360 (proměnné)", "370.7"},
    {"vojenská topografická mapa 1: 10 000", "~450 (proměnné)", "463.4"},
    {"vojenská topografická mapa 1: 5 000", "~450 (proměnné)", "463.4"},
    {"vojenská topografická mapa 1: 2 000", "~561 (proměnné)", "579.3"},
    {"vojenská topografická mapa 1: 1 000", "~561 (proměnné)", "579.3"},
    {"vojenská topografická mapa 1: 500", "~561 (proměnné)", "579.3"},
    {"katastrální mapa 1: 2880", "658.5", "526.8"},
    {"katastrální mapa 1: 1440", "658.5", "526.8"},
    {"katastrální mapa 1:720", "658.5", "526.8"},
    {"triangulační (základní) list 1: 100 000", "500", "500"},
    {"triangulační list 1: 20 000", "500", "500"},
    {"triangulační (mapový) list 1: 2 000", "625", "500"},
    {"triangulační (mapový) list 1: 1 000", "625", "500"},
    {"triangulační (mapový) list 1: 500", "625", "500"},
    {"nomenklatura evidenčních jednotek (triang. listů) 1: 20 000", "500", "500"},
}};

} // namespace zx
