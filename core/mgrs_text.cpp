#include "core/mgrs_text.h"

#include <vector>

namespace zx {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string CompactMgrsText(const std::string& text)
{
    std::string compact;
    // The lengths of the blank-separated pieces of the digits after the last letter.
    std::vector<std::size_t> digitPieces;
    bool afterBlank = true;
    for (const char c : text) {
        if (IsBlank(c)) {
            afterBlank = true;
            continue;
        }
        if (IsDigit(c)) {
            if (afterBlank || digitPieces.empty())
                digitPieces.push_back(0);
            ++digitPieces.back();
        } else {
            digitPieces.clear();  // the digits so far were the zone
        }
        compact += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        afterBlank = false;
    }
    const bool split = digitPieces.size() > 1;
    if (split && (digitPieces.size() != 2 || digitPieces[0] != digitPieces[1]))
        return text;
    return compact;
}

} // namespace zx
