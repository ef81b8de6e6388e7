#include "localparams/ident_search.h"

namespace zx {

namespace {

unsigned char UpperByte(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F:  // š ś ť ž ź
        return static_cast<unsigned char>(c - 0x10);
    case 0xB3: return 0xA3;  // ł
    case 0xB9: return 0xA5;  // ą
    case 0xBE: return 0xBC;  // ľ
    case 0xBF: return 0xAF;  // ż
    default: break;
    }
    if (c >= 0xE0 && c != 0xF7 && c != 0xFF)
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

// First row from..last whose identifier holds the (upper-cased) text; 0 none.
int Scan(const std::vector<IdentBinRecord>& rows, const std::string& upperText, int from)
{
    for (int row = from; row <= static_cast<int>(rows.size()); ++row)
        if (UpperCp1250(rows[static_cast<std::size_t>(row - 1)].Id).find(upperText) != std::string::npos)
            return row;
    return 0;
}

int Search(const std::vector<IdentBinRecord>& rows, IdentSearchState& state, bool first)
{
    const std::string text = UpperCp1250(state.Text);
    int hit = Scan(rows, text, first ? 1 : state.NextStart);
    if (hit == 0 && !first)
        hit = Scan(rows, text, 1);
    if (hit == 0)
        return 0;
    state.LastHit = hit;
    state.NextStart = hit < static_cast<int>(rows.size()) ? hit + 1 : 1;
    return hit;
}

} // namespace

std::string UpperCp1250(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(UpperByte(static_cast<unsigned char>(c)));
    return upper;
}

int FindFirstIdentRow(const std::vector<IdentBinRecord>& rows, const std::string& text, IdentSearchState& state)
{
    state = {};
    state.Text = text.rfind("000", 0) == 0 ? text.substr(1) : text;
    return Search(rows, state, true);
}

int FindNextIdentRow(const std::vector<IdentBinRecord>& rows, IdentSearchState& state)
{
    return Search(rows, state, false);
}

} // namespace zx
