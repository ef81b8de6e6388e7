/*
 * Writes identical points as fixed-column text lines and reads such lines back. The writer pads
 * each value so the next one starts in the same column, and the reader cuts those columns out
 * again after the name. ParseIdbText centres a read list on the middle of the points' extent and
 * derives each point's values against that centre. LoadIdbFile adds the file reading and the user
 * messages.
 */
#include "localparams/idb_file.h"

#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/whole_file.h"
#include "core/text_trim.h"

#include <algorithm>
#include <sstream>

namespace zx {
namespace {

std::string Fixed(long double value, int decimals) { return TrimBlanks(FormatFixed(value, 1, decimals), " "); }

// Columns first..last (1-based) of the text, as far as it reaches.
std::string Columns(const std::string& text, std::size_t first, std::size_t last)
{
    if (first > text.size())
        return std::string();
    return text.substr(first - 1, last - first + 1);
}

bool Number(const std::string& text, long double& value) { return TextToReal(TrimBlanks(text, " "), value); }

} // namespace

std::string DegToDmsText(long double degrees)
{
    std::string d, m, s;
    DegToDmsFields4(d, m, s, degrees);
    return d + " " + m + " " + s;
}

std::string IdbLine(const IdentPoint& p)
{
    std::string line = p.Name.substr(0, kIdentNameLength);
    // The name field is always exactly 15 characters, cut or padded with blanks.
    line.resize(15, ' ');
    line += DegToDmsText(p.B) + "   " + DegToDmsText(p.L) + "   ";
    // One blank fewer once the integer part gains a digit keeps the next field in its column: h
    // 999.99 is followed by three blanks, 1000.00 by two.
    line += Fixed(p.h, 2) + (p.h < 1000 ? "   " : "  ");
    line += Fixed(p.Y, 3) + "   ";
    line += Fixed(p.X, 3) + (p.X < 1000000 ? "   " : "  ");
    line += Fixed(p.H, 2) + (p.H < 1000 ? "   " : "  ");
    line += Fixed(p.Mxy, 3);
    return line;
}

bool ParseIdbLine(const std::string& line, IdentPoint& p)
{
    IdentPoint read;
    read.Name = TrimBlanks(Columns(line, 1, 12), " ");
    // The rest is trimmed of blanks, so the field columns below count from the first character of
    // the latitude degrees.
    const std::string rest = line.size() > 12 ? TrimBlanks(std::string_view(line).substr(12), " ") : std::string();
    long double bd, bm, bs, ld, lm, ls;
    if (!Number(Columns(rest, 1, 2), bd) || !Number(Columns(rest, 4, 5), bm) || !Number(Columns(rest, 7, 13), bs) ||
        !Number(Columns(rest, 17, 18), ld) || !Number(Columns(rest, 20, 21), lm) ||
        !Number(Columns(rest, 23, 29), ls) || !Number(Columns(rest, 33, 39), read.h) ||
        !Number(Columns(rest, 42, 51), read.Y) || !Number(Columns(rest, 55, 65), read.X) ||
        !Number(Columns(rest, 68, 74), read.H) || !Number(Columns(rest, 77, 84), read.Mxy))
        return false;
    // For example 49 05 03.12 gives 49 + 5/60 + 3.12/3600 = 49.0842°.
    read.B = bd + bm / 60 + bs / 3600;
    read.L = ld + lm / 60 + ls / 3600;
    // Written as a negated "within" test so that a value that is not a number fails; `p` changes
    // only when the whole line passes.
    if (!(read.B >= 48.5L && read.B <= 51.2L && read.L >= 12 && read.L <= 19 && read.Y >= 400000 &&
          read.Y <= 950000 && read.X >= 900000 && read.X <= 1300000))
        return false;
    p = read;
    return true;
}

std::string IdbFileText(const std::vector<IdentPoint>& points)
{
    std::string text;
    for (const IdentPoint& p : points)
        if (p.Tick)
            text += IdbLine(p) + "\r\n";
    return text;
}

std::filesystem::path WithIdbExtension(const std::filesystem::path& path)
{
    return WithExactExtension(path, ".idb");
}

bool SaveIdbFile(const std::filesystem::path& path, const std::vector<IdentPoint>& points, std::string& message)
{
    if (!SaveWholeFile(WithIdbExtension(path), IdbFileText(points), "Soubor identických bodů nelze uložit", message))
        return false;
    message.clear();
    return true;
}

IdbList ParseIdbText(const std::string& text, long double centreHeight)
{
    IdbList list;
    std::istringstream in(text);
    std::string line;
    // Only valid points count toward kIdentListCapacity; a rejected line is skipped and reading
    // goes on. The trailing CR of CR LF lines is removed before parsing.
    while (static_cast<int>(list.Points.size()) < kIdentListCapacity && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        IdentPoint p;
        if (ParseIdbLine(line, p))
            list.Points.push_back(p);
    }
    if (list.Points.empty())
        return list;
    const auto [minX, maxX] = std::minmax_element(list.Points.begin(), list.Points.end(),
                                                  [](const IdentPoint& a, const IdentPoint& b) { return a.X < b.X; });
    const auto [minY, maxY] = std::minmax_element(list.Points.begin(), list.Points.end(),
                                                  [](const IdentPoint& a, const IdentPoint& b) { return a.Y < b.Y; });
    // The centre is the middle of the bounding box, not the mean: X from 1000000 to 1100000 gives
    // 1050000.
    list.Centre = CentreAt((minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2, centreHeight);
    long double farthest = 0;
    for (IdentPoint& p : list.Points) {
        DeriveIdentPointValues(p, list.Centre.X, list.Centre.Y);
        p.Tick = p.Used = true;
        farthest = std::max(farthest, p.Distance);
    }
    // Distances are in metres; the 1000 m default is taken only when every point lies exactly at
    // the centre.
    list.RadiusKm = (farthest == 0 ? 1000.0L : farthest) * 0.001L;
    return list;
}

bool LoadIdbFile(const std::filesystem::path& path, long double centreHeight, IdbList& list, std::string& message)
{
    std::string text;
    if (!ReadFileUpTo(path, kIdbFileMostBytes, text)) {
        message = "Soubor identických bodů nelze otevřít";
        return false;
    }
    if (text.size() > kIdbFileMostBytes) {
        message = "Soubor identických bodů je větší než 1 MB, seznam identických bodů tak velký není";
        return false;
    }
    IdbList read = ParseIdbText(text, centreHeight);
    if (read.Points.empty()) {
        message = "Soubor neobsahuje žádný platný bod";
        return false;
    }
    // `list` is replaced only on success; after any failure it keeps its earlier content.
    list = std::move(read);
    return true;
}

} // namespace zx
