/*
 * Reads the built-in table of defunct settlements from its embedded text into entries for the maps
 * and the names search. ParseDefunctSettlements converts the text to Windows-1250, splits it into
 * lines and has ReadEntry check each one; the first faulty line empties the table and leaves a
 * Czech message with its line number. DefunctSettlements parses once through a function-local
 * static, so every later call returns that same table. DefunctSettlementsUnavailable and
 * DefunctCategoryText turn the table's state and a category number into texts for the user.
 */
#include "online/defunct_settlements.h"

#include "core/text_conversion.h"

#include <array>
#include <charconv>

namespace zx {

namespace models {
std::string_view DefunctSettlementsText();  // generated from models/defunct_settlements.txt
}

namespace {

// Generous bounds round the republic: a value outside them is a damaged or
// swapped coordinate, which would draw the settlement far from where it was.
constexpr long double kMinY = 400000.0L, kMaxY = 950000.0L;
constexpr long double kMinX = 900000.0L, kMaxX = 1250000.0L;

// Positive metres: digits with an optional "." part, nothing else.
bool ReadMetres(std::string_view text, long double& value)
{
    // Examples: "742100.5" and "742100" pass; "742100.", ".5", "-1" and "1e5" are refused.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto all_digits = [](std::string_view part) {
        for (char c : part)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    if (whole.empty() || !all_digits(whole) || !all_digits(fraction)
        || (point != std::string_view::npos && fraction.empty()))
        return false;
    // The characters were already checked, so from_chars must only consume the whole text without
    // error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return error == std::errc{} && end == text.data() + text.size();
}

// The fault of one entry line, empty when the line is sound.
std::string ReadEntry(std::string_view line, DefunctSettlement& entry)
{
    // Example line: "Lhota (Ober) [2];742100.5;1043210.2;Tachov" gives label "Lhota (Ober)",
    // category 2, Y 742100.5, X 1043210.2, district "Tachov".
    const std::size_t bracket = line.find(" [");
    if (bracket == std::string_view::npos)
        return "chybí kategorie v hranatých závorkách";
    const std::string_view label = line.substr(0, bracket);
    std::string_view rest = line.substr(bracket + 2);
    // The category must be one digit 1–6, directly followed by "];".
    if (rest.size() < 3 || rest[0] < '1' || rest[0] > '6' || rest[1] != ']' || rest[2] != ';')
        return "kategorie musí být číslice 1 až 6 v hranatých závorkách, za ní středník";
    entry.Category = rest[0] - '0';
    rest.remove_prefix(3);

    const std::size_t first = rest.find(';');
    // Y ends at the first semicolon and X at the second; the district is all the rest, further
    // semicolons included.
    const std::size_t second = first == std::string_view::npos ? first : rest.find(';', first + 1);
    if (second == std::string_view::npos)
        return "za kategorií musí následovat Y;X;okres";
    if (!ReadMetres(rest.substr(0, first), entry.Y) || !ReadMetres(rest.substr(first + 1, second - first - 1), entry.X))
        return "souřadnice Y a X musí být kladná čísla s desetinnou tečkou";
    if (entry.Y < kMinY || entry.Y > kMaxY || entry.X < kMinX || entry.X > kMaxX)
        return "souřadnice Y a X neleží v S-JTSK na území republiky";
    entry.District = std::string(rest.substr(second + 1));
    if (entry.District.empty())
        return "chybí okres";

    entry.Label = std::string(label);
    // "Lhota (Ober)" gives Name "Lhota" and SecondName "Ober"; one space before the parenthesis is
    // dropped and text after ")" is ignored.
    const std::size_t open = label.find('(');
    if (open == std::string_view::npos) {
        entry.Name = entry.Label;
    } else {
        const std::size_t close = label.find(')', open);
        if (close == std::string_view::npos)
            return "druhý název nemá uzavírací závorku";
        std::string_view name = label.substr(0, open);
        if (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        entry.Name = std::string(name);
        entry.SecondName = std::string(label.substr(open + 1, close - open - 1));
    }
    if (entry.Name.empty())
        return "chybí název";
    return {};
}

} // namespace

DefunctSettlementTable ParseDefunctSettlements(std::string_view utf8_text)
{
    DefunctSettlementTable table;
    // The text is converted before splitting, so every stored field is in Windows-1250.
    const std::string text = Utf8ToCp1250(utf8_text);
    std::size_t start = 0;
    int line_number = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Every line is counted, comments and empty lines too, so the message names the line as it
        // stands in the text.
        ++line_number;
        // A trailing CR is dropped so that text with CRLF line ends reads the same.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        DefunctSettlement entry;
        const std::string fault = ReadEntry(line, entry);
        if (!fault.empty()) {
            // One faulty line discards every entry read before it.
            table.Entries.clear();
            table.Error = "Tabulka zaniklých sídel je poškozená (řádek " + std::to_string(line_number) + ": " + fault
                + "); zaniklá sídla nejsou k dispozici.";
            return table;
        }
        table.Entries.push_back(std::move(entry));
    }
    return table;
}

const DefunctSettlementTable& DefunctSettlements()
{
    // Initialised on the first call only; C++ makes that initialisation run once even with several
    // threads.
    static const DefunctSettlementTable table = ParseDefunctSettlements(models::DefunctSettlementsText());
    return table;
}

std::string DefunctSettlementsUnavailable(const DefunctSettlementTable& table)
{
    // Entries take precedence over a message; an empty table without a message gets its own text.
    if (!table.Entries.empty())
        return {};
    if (!table.Error.empty())
        return "Nedostupné: " + table.Error;
    return "Nedostupné: tabulka zaniklých sídel (defunct_settlements.txt) je v této verzi programu prázdná.";
}

std::string_view DefunctCategoryText(int category)
{
    static constexpr std::array<std::string_view, 6> kTexts = {
        "zaniklá obec", "zaniklá osada", "zaniklá samota", "zaniklý dvůr", "zaniklý mlýn", "zaniklá hájovna"};
    // Numbers outside 1..6 give an empty text instead of reading past the array.
    if (category < 1 || category > 6)
        return {};
    return kTexts[static_cast<std::size_t>(category - 1)];
}

} // namespace zx
