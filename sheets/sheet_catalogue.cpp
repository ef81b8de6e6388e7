/*
 * Defines the per-kind tables of the sheet catalogue: one scale and four texts for each of the 35
 * series kinds. All tables are indexed from 1 by the same kind number, so entry k of each one
 * describes the same series. They are plain constant data with no order of initialisation between
 * them, and callers such as sheet_corners and sheet_frame read them by kind.
 */
#include "sheets/sheet_catalogue.h"

namespace zx {

// The kinds follow the catalogue numbering, not the window order. Entry 14 is 0; sheet_corners
// replaces entries 10 to 14 with its own KM scales. TriangulationSheetQuad turns these
// denominators into frame sizes. For kind 25 (1:2000), a 625 × 500 mm sheet becomes 625·2000/1000
// = 1250 m by 1000 m.
const OneBasedArray<long double, kSheetKindCount> SheetScaleDenominators{{
    200000, 100000, 50000, 25000, 10000, 5000, 50000, 25000, 10000, 100000,  // 1-10
    100000, 50000, 25000, 0, 2880, 2880, 5000, 2000, 1000, 500,              // 11-20
    100000, 50000, 100000, 20000, 2000, 1000, 500, 20000, 100000, 50000,     // 21-30
    25000, 1440, 1440, 720, 720,                                             // 31-35
}};

// Every label ends in ": ", so a sheet name can follow it directly. Kinds 10 to 14 read KM/ZMVM
// here, while the scale table holds TOPO parser scales at entries 10 to 13.
const OneBasedArray<const char*, kSheetKindCount> SeriesProtocolLabels{{
    "ZM200000: ", "ZM100000: ", "ZM50000: ", "ZM25000: ", "ZM10000: ", "SMO-5000: ", "TM50000: ", "TM25000: ",
    "TM10000: ", "KM/ZMVM 2000: ", "KM/ZMVM 1000: ", "KM/ZMVM 500: ", "KM/ZMVM 250: ", "KM/ZMVM 200: ",
    "1:2880 [Gusterberg]: ", "1:2880 [Sv.Štěpán]: ", "TM5000: ", "TM2000: ", "TM1000: ", "TM500: ", "TM100000: ",
    "SMO-50000: ", "TL100000: ", "TL20000: ", "TL2000: ", "TL1000: ", "TL500: ", "NTL: ", "TM100000 [WGS84]: ",
    "TM50000 [WGS84]: ", "TM25000 [WGS84]: ", "1:1440 [Gusterberg]: ", "1:1440 [Sv.Štěpán]: ",
    "1:720 [Gusterberg]: ", "1:720 [Sv.Štěpán]: ",
}};

// These labels have no trailing separator. CollectSheetCorners copies them into
// SheetCornerEntry.SeriesLabel as the series column of the corners window.
const OneBasedArray<const char*, kSheetKindCount> SeriesListLabels{{
    "ZM 1:200000", "ZM 1:100000", "ZM 1:50000", "ZM 1:25000", "ZM 1:10000", "SMO 1:5000", "Topo 1:50000",
    "Topo 1:25000", "Topo 1:10000", "KM/ZMVM 1:2000", "KM/ZMVM 1:1000", "KM/ZMVM 1:500", "KM/ZMVM 1:250",
    "KM/ZMVM 1:200", "1:2880 [Gusterberg]", "1:2880 [Sv.Štěpán]", "Topo 1:5000", "Topo 1:2000", "Topo 1:1000",
    "Topo 1:500", "Topo 1:100000", "SMO 1:50000", "TL 1:100000", "TL 1:20000", "TL 1:2000", "TL 1:1000",
    "TL 1:500", "Nomenklatura TL", "Topo WGS84 1:100000", "Topo WGS84 1:50000", "Topo WGS84 1:25000",
    "1:1440 [Gusterberg]", "1:1440 [Sv.Štěpán]", "1:720 [Gusterberg]", "1:720 [Sv.Štěpán]",
}};

// Labels are padded with trailing blanks to line up in columns. The KM and cadastral kinds (10 to
// 16, 32 to 35) have empty labels. The WGS84 kinds 29 to 31 reuse the short labels of the S-42
// TOPO scales.
const OneBasedArray<const char*, kSheetKindCount> SheetListLabels{{
    "ZM200 ", "ZM100 ", "ZM50  ", "ZM25  ", "ZM10  ", "[SMO5]", "TM50  ", "TM25  ", "TM10  ", "", "", "", "", "",
    "", "", "TM5   ", "TM2   ", "TM1   ", "TM0.5 ", "TM100 ", "[SMO50]", "TL100 ", "TL20  ", "TL2   ", "TL1   ",
    "TL0.5 ", "NTL   ", "TM100 ", "TM50  ", "TM25  ", "", "", "", "",
}};

// The WGS84 TOPO kinds carry the suffix the popup shows for them.
const OneBasedArray<const char*, kSheetKindCount> SeriesLongNames{{
    "základní mapa 1:200 000",
    "základní mapa 1: 100 000",
    "základní mapa 1: 50 000",
    "základní mapa 1: 25 000",
    "základní mapa 1: 10 000",
    "státní mapa odvozená 1: 5 000",
    "vojenská topografická mapa 1: 50 000",
    "vojenská topografická mapa 1: 25 000",
    "vojenská topografická mapa 1: 10 000",
    "základní (katastrální) mapa velkého měřítka 1: 2 000",
    "základní (katastrální) mapa velkého měřítka 1: 1 000",
    "základní (katastrální) mapa velkého měřítka 1: 500",
    "základní (katastrální) mapa velkého měřítka 1: 250",
    "základní (katastrální) mapa velkého měřítka 1: 200",
    "sáhová katastrální mapa 1: 2880 - systém Gusterberg",
    "sáhová katastrální mapa 1: 2880 - systém Svatý Štěpán",
    "vojenská topografická mapa 1: 5 000",
    "vojenská topografická mapa 1: 2 000",
    "vojenská topografická mapa 1: 1 000",
    "vojenská topografická mapa 1: 500",
    "vojenská topografická mapa 1: 100 000",
    "státní mapa odvozená 1: 50 000",
    "triangulační (základní) list 1: 100 000",
    "triangulační list 1: 20 000",
    "triangulační (mapový) list 1: 2 000",
    "triangulační (mapový) list 1: 1 000",
    "triangulační (mapový) list 1: 500",
    "nomenklatura evidenčních jednotek (triang. listů) 1: 20 000",
    "vojenská topografická mapa 1: 100 000 v systému WGS84",
    "vojenská topografická mapa 1: 50 000 v systému WGS84",
    "vojenská topografická mapa 1: 25 000 v systému WGS84",
    "sáhová katastrální mapa 1: 1440 - systém Gusterberg",
    "sáhová katastrální mapa 1: 1440 - systém Svatý Štěpán",
    "sáhová katastrální mapa 1: 720 - systém Gusterberg",
    "sáhová katastrální mapa 1: 720 - systém Svatý Štěpán",
}};

} // namespace zx
