/*
 * Turns the coded values of the natural-conditions answers into display texts by a linear search
 * of small built-in tables of code and text pairs. Each public function hands its table to Lookup,
 * so an unknown or new code is shown as it arrived instead of being lost. CorineText first
 * rewrites its value as a plain whole number so it can match the table keys.
 */
#include "online/nature_readers.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace zx {
namespace {

using CodeTable = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Matches only the whole value, byte by byte, and the first matching pair wins. An empty value, or
// one found in no pair, is returned unchanged. The literals therefore match only when the incoming
// text uses the same encoding as this source file.
std::string Lookup(CodeTable table, const std::string& value)
{
    for (const auto& [code, text] : table)
        if (value == code)
            return std::string(text);
    return value;
}

} // namespace

std::string PhytogeographicDistrictText(const std::string& value)
{
    // Keys must match exactly, dots and spaces included: "Čes. O." matches, "Čes. O" does not.
    return Lookup({{"Čes. T", "České termofytikum"},
                   {"Panon. T", "Panonské termofytikum"},
                   {"Českomor. M", "Českomoravské mezofytikum"},
                   {"Karp. M", "Karpatské mezofytikum"},
                   {"Čes. O.", "České oreofytikum"},
                   {"Karp. O.", "Karpatské oreofytikum"}},
                  value);
}

std::string PhytogeographicRegionText(const std::string& value)
{
    return Lookup({{"T", "Termofytikum"}, {"M", "Mezofytikum"}, {"O", "Oreofytikum"}}, value);
}

std::string ClimateRegionText(const std::string& value)
{
    // Exact matching keeps the two-letter codes apart from the one-letter ones: "MT" gives its own
    // text and never that of "T".
    return Lookup({{"T", "Teplá"}, {"MT", "Mírně teplá"}, {"CH", "Chladná"}, {"VT", "Velmi teplá"},
                   {"VCH", "Velmi chladná"}},
                  value);
}

// The CORINE Land Cover 2012 classes by their level-3 code; another whole
// number is shown as its number, a text that is no whole number as it came.
std::string CorineText(const std::string& value)
{
    int code = 0;
    // from_chars skips no blanks and takes no plus sign, so " 112" or "+112" fails and comes back
    // as typed. "112.0" stops before the end and fails the end check.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), code);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return value;
    // Re-printing drops leading zeros, so "0112" becomes "112" and is found. A number outside the
    // table, such as 999, is returned as "999".
    const std::string number = std::to_string(code);
    return Lookup({{"111", "Městská souvislá zástavba"},
                   {"112", "Městská nesouvislá zástavba"},
                   {"121", "Průmyslové nebo obchodní zóny"},
                   {"122", "Silniční a železniční síť a přilehlé prostory"},
                   {"123", "Přístavní zóny"},
                   {"124", "Letiště"},
                   {"131", "Těžba hornin"},
                   {"132", "Skládky"},
                   {"133", "Staveniště"},
                   {"141", "Plochy městské zeleně"},
                   {"142", "Zařízení pro sport a rekreaci"},
                   {"211", "Orná půda mimo zavlažovaných ploch"},
                   {"221", "Vinice"},
                   {"222", "Ovocné sady a keře"},
                   {"231", "Louky"},
                   {"241", "Roční kultury přidané ke stálým kulturám"},
                   {"242", "Komplexní systémy kultur a parcel"},
                   {"243", "Zemědělská území s příměsí přirozené vegetace"},
                   {"311", "Listnaté lesy"},
                   {"312", "Jehličnaté lesy"},
                   {"313", "Smíšené lesy"},
                   {"321", "Přírodní pastviny"},
                   {"322", "Slatiny a vřesoviště, křovinaté formace"},
                   {"324", "Přechodová stadia lesa a křoviny"},
                   {"332", "Holé skály"},
                   {"411", "Vnitrozemské bažiny"},
                   {"412", "Rašeliniště"},
                   {"511", "Vodní toky a cesty"},
                   {"512", "Vodní plochy"}},
                  number);
}

// A layer not in the table is shown by its name.
std::string ZabagedLayerText(const std::string& layer)
{
    // Only exact layer names get a text, case and prefix included, which is why GP_EB030 and
    // GB_EB030 are listed separately.
    return Lookup({{"GP_NF101", "Orná půda a ostatní dále nespecifikované plochy"},
                   {"GP_NF102", "Chmelnice"},
                   {"GP_NF103", "Ovocný sad, zahrada"},
                   {"GP_NF104", "Vinice"},
                   {"GP_NF105", "Trvalý travní porost"},
                   {"GP_NF106", "Lesní půda se stromy"},
                   {"GP_NF107", "Lesní půda s křovinatým porostem"},
                   {"GP_NF108", "Lesní půda s kosodřevinou"},
                   {"GP_NF109", "Okrasná zahrada, park"},
                   {"GB_EC030B", "Významný osamělý lesík"},
                   {"GL_EC035", "Liniová vegetace"},
                   {"GL_EC040", "Lesní průsek"},
                   {"GB_EB030", "Rašeliniště"},
                   {"GP_EB030", "Rašeliniště"}},
                  layer);
}

} // namespace zx
