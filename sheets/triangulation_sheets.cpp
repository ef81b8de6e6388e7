#include "sheets/triangulation_sheets.h"

#include "core/conversion_state.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "sheets/axis_parallel_sheet.h"

#include <algorithm>
#include <string>

namespace zx {

const char* const TriangulationColumnNumerals[kTriangulationColumnCount] = {
    "LM", "CM", "DCCCL", "DCCC", "DCCL", "DCC", "DCL", "DC", "DL", "D", "CDL"};
const char* const TriangulationLayerNumerals[kTriangulationLayerCount] = {"LM", "M", "ML", "MC", "MCL", "MCC", "MCCL"};

const TriangulationBlock TriangulationNomenclatureTable[kTriangulationBlockCount] = {
    {"01", 750, 950}, {"02", 700, 950}, {"03", 950, 1000}, {"04", 900, 1000}, {"05", 850, 1000},
    {"06", 800, 1000}, {"07", 750, 1000}, {"08", 700, 1000}, {"09", 650, 1000}, {"79", 600, 1000},
    {"10", 950, 1050}, {"11", 900, 1050}, {"12", 850, 1050}, {"13", 800, 1050}, {"14", 750, 1050},
    {"15", 700, 1050}, {"16", 650, 1050}, {"17", 600, 1050}, {"18", 550, 1050}, {"19", 900, 1100},
    {"20", 850, 1100}, {"21", 800, 1100}, {"22", 750, 1100}, {"23", 700, 1100}, {"24", 650, 1100},
    {"25", 600, 1100}, {"26", 550, 1100}, {"27", 500, 1100}, {"80", 450, 1100}, {"28", 900, 1150},
    {"29", 850, 1150}, {"30", 800, 1150}, {"31", 750, 1150}, {"32", 700, 1150}, {"33", 650, 1150},
    {"34", 600, 1150}, {"35", 550, 1150}, {"36", 500, 1150}, {"37", 450, 1150}, {"39", 850, 1200},
    {"40", 800, 1200}, {"41", 750, 1200}, {"42", 700, 1200}, {"43", 650, 1200}, {"44", 600, 1200},
    {"45", 550, 1200}, {"46", 500, 1200}, {"81", 850, 1250}, {"53", 800, 1250}, {"54", 750, 1250},
    {"82", 700, 1250}, {"55", 650, 1250}, {"56", 600, 1250}, {"57", 550, 1250},
};

namespace {

// One level of the grid: the sheet's south-west corner and size, its row
// within the parent, and the point's readings at the level's scale.
struct Level {
    long double West, South;  // m
    long double Width, Height;
    int Row;
    long double Z, J;  // mm
};

int TruncInt(long double v) { return static_cast<int>(TruncToInt(v)); }

// Readings on the level's sheet; a point on the line between two rows
// belongs to the northern sheet, where it lies on the south edge.
void Read(Level& level, long double scale, long double X, long double Y)
{
    level.Z = (level.West - Y) / scale * 1000.0L;
    level.J = (level.South - X) / scale * 1000.0L;
    if (level.J >= 500.0L && level.Row > 1) {
        level.J = 0.0L;
        level.South -= level.Height;
        --level.Row;
    }
}

// The part of the parent that holds the point: column counted westward from
// 0 and limited to 0..lastColumn, row counted southward from 1 and at most
// `rows`.  The sizes divide exactly, so a point on a dividing line goes to the
// east column and to the south row; the row rule then moves it north.
Level Part(const Level& parent, long double width, long double height, int lastColumn, int rows, long double X,
           long double Y)
{
    const int column = std::clamp(TruncInt((parent.West - Y) / width), 0, lastColumn);
    const int row = std::min(TruncInt((X - parent.South + parent.Height) / height) + 1, rows);
    return {parent.West - width * column, parent.South - parent.Height + height * row, width, height, row, 0, 0};
}

std::string Name(const Level& level, int decimals)
{
    std::string name;
    AppendFixed(name, level.West / 1000.0L, 0, decimals);
    name += " - ";
    AppendFixed(name, level.South / 1000.0L, 0, decimals);
    return name;
}

void Store(int kind, const Level& level, std::string name)
{
    StoreAxisParallelSheet(conversion.SheetListWork[kind], std::move(name), level.Z, level.J, level.West,
                           level.South, level.Width, level.Height);
}

// The levels below TL 1:100 000: the part's size in metres, its last column
// and row count within the parent, the scale and the decimals of the
// kilometres in the name (just enough for the part's size).
struct Subdivision {
    int Kind;
    long double Width, Height;
    int LastColumn, Rows;
    long double Scale;
    int Decimals;
};

constexpr Subdivision kSubdivisions[] = {
    {24, 10000.0L, 10000.0L, 4, 5, 20000.0L, 0},
    {25, 1250.0L, 1000.0L, 7, 10, 2000.0L, 2},
    {26, 625.0L, 500.0L, 1, 2, 1000.0L, 3},
    {27, 312.5L, 250.0L, 1, 2, 500.0L, 4},
};

void FindNomenclatureSheet(long double X, long double Y)
{
    for (const TriangulationBlock& block : TriangulationNomenclatureTable) {
        const long double west = 1000.0L * block.West, south = 1000.0L * block.South;
        if (Y < west - 50000.0L || Y > west || X < south - 50000.0L || X > south)
            continue;
        const int col = std::min(TruncInt((west - Y) / 10000.0L) + 1, 5);
        const int row = std::min(TruncInt((X - south + 50000.0L) / 10000.0L) + 1, 5);
        Level level{west - 10000.0L * (col - 1), south - 50000.0L + 10000.0L * row, 10000.0L, 10000.0L, row, 0, 0};
        Read(level, 20000.0L, X, Y);
        const int number = level.Row + 25 - 5 * col;  // 1..25
        const char digits[] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10), '\0'};
        Store(28, level, std::string(block.Code) + digits);
        return;
    }
}

} // namespace

void FindTriangulationSheets(long double X, long double Y)
{
    SheetListArray& list = conversion.SheetListWork;
    for (int kind = 23; kind <= 28; ++kind) {
        list[kind].Count = 0;
        list[kind].SecondNames[1].clear();
    }
    if (X < 900000.0L || X > 1250000.0L || Y < 400000.0L || Y > 950000.0L)
        return;

    // TL 1:100 000: columns of 50 km westward from Y 950 km, layers of 50 km southward from X 900 km.
    const int c = std::min(TruncInt((950000.0L - Y) / 50000.0L) + 1, kTriangulationColumnCount);
    const int h = std::min(TruncInt((X - 900000.0L) / 50000.0L) + 1, kTriangulationLayerCount);
    Level tl100{1000000.0L - 50000.0L * c, 900000.0L + 50000.0L * h, 50000.0L, 50000.0L, h, 0, 0};
    Read(tl100, 100000.0L, X, Y);
    Store(23, tl100,
          std::string(TriangulationColumnNumerals[c - 1]) + " - " + TriangulationLayerNumerals[tl100.Row - 1]);

    // TL 1:20 000, 1:2 000, 1:1 000 and 1:500, each a part of the one before.
    Level level = tl100;
    for (const Subdivision& part : kSubdivisions) {
        level = Part(level, part.Width, part.Height, part.LastColumn, part.Rows, X, Y);
        Read(level, part.Scale, X, Y);
        Store(part.Kind, level, Name(level, part.Decimals));
    }

    FindNomenclatureSheet(X, Y);
}

} // namespace zx
