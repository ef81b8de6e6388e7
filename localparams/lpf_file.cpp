/*
 * Writes and reads the .lpf local-parameter file. LpfFileText builds the whole text from an
 * LpfContent, with FormatLpfReal for each parameter, and SaveLpfFile stores it under the .lpf
 * name. LoadLpfFile reads at most kLpfFileMostBytes, refuses a larger file and passes the text to
 * ParseLpfText. The parser fills a local LpfContent and moves it into the caller's only after
 * every needed line has read. All messages are Czech and carry the shown file name.
 */
#include "localparams/lpf_file.h"

#include "core/file_name_text.h"
#include "core/number_text.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"
#include "core/text_trim.h"
#include "localparams/rotation_seconds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace zx {
namespace {

// Frame coordinates are fixed with three decimals and have their leading blanks removed.
std::string FixedNoLeadingBlanks(long double value) { return TrimBlanks(FormatFixed(value, 11, 3), " "); }

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // Dropping a trailing CR makes CR LF and LF files read alike.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// The block order is the direction order 1..4; on reading the names are skipped, and only a
// block's place decides its direction.
const std::array<const char*, 4> kLpfDirectionNames = {"ETRS89 [2000] -> JTSK", "JTSK -> ETRS89 [2000]",
                                                       "ETRS89 [2000]  -> JTSK/05", "JTSK05 -> ETRS89 [2000]"};

std::string FormatLpfReal(long double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? " NAN" : (value < 0 ? "-INF" : " INF");
    // printf's "%.14Le" digits, "d.ddddddddddddddde±xx…", with "." whatever
    // the locale: the mantissa, then the exponent in four digits.
    char buffer[64];
    // to_chars writes "." whatever the locale; the sign is handled separately on the absolute
    // value.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer, written.ptr);
    const auto e = text.find('e');
    // For 125, to_chars gives "1.25000000000000e+02", the exponent reads as 2, and the result is "
    // 1.25000000000000E+0002".
    const int exponent = std::atoi(text.c_str() + e + 1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    // The signbit test together with value != 0 writes −0 with a blank, like +0.
    return std::string(std::signbit(value) && value != 0 ? "-" : " ") + text.substr(0, e) + exponentText;
}

std::string LpfFileText(const LpfContent& content)
{
    // The count is the frame's size as given; it is not capped here.
    std::string text = "FRAME[" + std::to_string(content.Frame.size()) + "]\r\n";
    for (const LpfFramePoint& p : content.Frame)
        text += FixedNoLeadingBlanks(p.Y) + "  " + FixedNoLeadingBlanks(p.X) + "\r\n";
    for (std::size_t b = 0; b < content.Sets.size(); ++b) {
        const LocalParamSet& s = content.Sets[b];
        text += std::string(kLpfDirectionNames[b]) + "\r\n";
        // There are seven values per block, in the order the reading loop expects.
        for (long double v : {s.tx, s.ty, s.tz, s.rx, s.ry, s.rz, s.s})
            text += FormatLpfReal(v) + "\r\n";
    }
    return text;
}

bool ParseLpfText(const std::string& text, const std::string& displayName, LpfContent& content, std::string& message)
{
    const std::vector<std::string> lines = SplitLines(text);
    const std::string prefix = "Soubor lokálních parametrů " + displayName + " nelze načíst: ";
    std::size_t next = 0;
    auto badLine = [&](std::size_t index) {
        message = prefix + "chybný údaj na řádku " + std::to_string(index + 1);
        return false;
    };
    auto incomplete = [&] {
        message = prefix + "soubor je neúplný";
        return false;
    };
    if (lines.empty())
        return incomplete();

    LpfContent loaded;
    const std::string& first = lines[next++];
    // A first line without "FRAME" is still consumed, and no frame points are read.
    if (first.find("FRAME") != std::string::npos) {
        const auto open = first.find('['), close = first.find(']');
        long double count = 0;
        if (open == std::string::npos || close == std::string::npos || close < open ||
            !TextToReal(first.substr(open + 1, close - open - 1), count) || count < 0 || count != std::floor(count))
            return badLine(0);
        if (count > kLpfFrameCapacity) {
            message = prefix + "rámec má více než " + std::to_string(kLpfFrameCapacity) + " bodů";
            return false;
        }
        for (int j = 0; j < static_cast<int>(count); ++j) {
            if (next >= lines.size())
                return incomplete();
            const std::string& line = lines[next];
            // Y runs up to the first blank; X is read from at most 20 characters starting at that
            // blank, trimmed, so the writer's two-blank gap reads.
            const auto blank = line.find(' ');
            LpfFramePoint p;
            if (blank == std::string::npos || !TextToReal(line.substr(0, blank), p.Y) ||
                !TextToReal(TrimBlanks(line.substr(blank, 20), " "), p.X))
                return badLine(next);
            loaded.Frame.push_back(p);
            ++next;
        }
    }
    for (LocalParamSet& s : loaded.Sets) {
        ++next;  // the direction name; the block's place decides the direction
        for (long double* v : {&s.tx, &s.ty, &s.tz, &s.rx, &s.ry, &s.rz, &s.s}) {
            if (next >= lines.size())
                return incomplete();
            // Each value fills a line of its own, and the whole line must read as a number.
            if (!TextToReal(lines[next], *v))
                return badLine(next);
            ++next;
        }
        SetRotationSeconds(s);
    }
    // Only a complete read reaches this move, so a failure leaves content unchanged.
    content = std::move(loaded);
    return true;
}

std::filesystem::path WithLpfExtension(const std::filesystem::path& path)
{
    return WithExactExtension(path, ".lpf");
}

bool SaveLpfFile(const std::filesystem::path& path, const LpfContent& content, std::string& message)
{
    // The extension is settled first, so both the written file and the message use the final name.
    const std::filesystem::path target = WithLpfExtension(path);
    const std::string name = FileNameShown(target);
    if (!SaveWholeFile(target, LpfFileText(content), "Soubor lokálních parametrů " + name + " nelze uložit", message))
        return false;
    message = "Soubor lokálních parametrů " + name + " byl uložen";
    return true;
}

bool LoadLpfFile(const std::filesystem::path& path, LpfContent& content, std::string& message)
{
    std::string text;
    if (!ReadFileUpTo(path, kLpfFileMostBytes, text)) {
        message = "Soubor lokálních parametrů " + FileNameShown(path) + " nelze otevřít";
        return false;
    }
    // A text over the limit is refused before any parsing.
    if (text.size() > kLpfFileMostBytes) {
        message = "Soubor lokálních parametrů " + FileNameShown(path) +
                  " nelze načíst: soubor je větší než 256 kB, soubor lokálních parametrů tak velký není";
        return false;
    }
    return ParseLpfText(text, FileNameShown(path), content, message);
}

} // namespace zx
