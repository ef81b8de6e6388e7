/*
 * Parses each service's answer into its part of NatureInfo. Plain answers go through PlainAnswer,
 * which keeps the first answer line in Windows-1250 and walks it as ";" fields. Each reader's Skip
 * and Field counts therefore stand for that service's column layout and must change together. XML
 * answers are walked element by element with pugixml, and the geology legend is scanned line by
 * line for its captions. A reader whose XML does not parse leaves its fields untouched.
 */
#include "online/nature_readers.h"

#include "core/text_conversion.h"
#include "online/answer_text.h"
#include "online/xml_answer.h"

#include <map>

namespace zx {
namespace {

// The first line of a text/plain answer as ";" fields, in Windows-1250.
class PlainAnswer {
public:
    // line_ is declared before fields_, so it is built first and fields_ is made from the finished
    // text; reordering the members would break that.
    explicit PlainAnswer(std::string_view answer) : line_(Utf8ToCp1250(FirstAnswerLine(answer))), fields_(line_) {}
    PlainAnswer(const PlainAnswer&) = delete;
    PlainAnswer& operator=(const PlainAnswer&) = delete;

    // Searches only what fields_ gives as the rest of the line, so a marker already skipped past
    // is no longer found.
    bool Has(std::string_view marker) const { return Contains(fields_.Rest(), marker); }
    void Skip(int count) { fields_.Skip(count); }
    void CutThrough(std::string_view marker) { fields_.CutThrough(marker); }
    std::string Field(int k) const { return fields_.Field(k); }

private:
    std::string line_;
    SemicolonFields fields_;
};

// The value after a cut: from the marker, then after the next one and one
// more character, up to "<".
std::string LegendValue(std::string_view line, std::string_view key)
{
    std::string_view rest = AfterMarker(AfterMarker(line, key), "\"-1\"");
    // Empty when a marker is missing; this check also keeps substr(1) from throwing on an empty
    // view. For example, rest ">Jura</td>" gives "Jura".
    if (rest.empty())
        return {};
    return std::string(BeforeMarker(rest.substr(1), "<"));
}

} // namespace

void ReadGeomorphologyAnswer(std::string_view answer, NatureInfo::Geomorphology& out)
{
    PlainAnswer plain(answer);
    // With "@1" the district is read and the skip is 15; otherwise the fields are read after 13
    // and the district is cleared.
    if (plain.Has("@1")) {
        plain.Skip(15);
        out.District = plain.Field(1);
        out.Subunit = plain.Field(3);
        out.Unit = plain.Field(5);
        out.Area = plain.Field(7);
        out.Subprovince = plain.Field(9);
        // Province and System sit in neighbouring fields, unlike the others, which are two apart.
        out.Province = plain.Field(10);
        out.System = plain.Field(11);
        return;
    }
    out.District.clear();
    plain.Skip(13);
    out.Subunit = plain.Field(1);
    out.Unit = plain.Field(3);
    out.Area = plain.Field(5);
    out.Subprovince = plain.Field(7);
    out.Province = plain.Field(8);
    out.System = plain.Field(9);
}

void ReadPhytogeographyAnswer(std::string_view answer, NatureInfo::Phytogeography& out)
{
    PlainAnswer plain(answer);
    plain.Skip(11);
    out.Subdistrict = plain.Field(1);
    out.District = PhytogeographicDistrictText(plain.Field(2));
    out.Region = PhytogeographicRegionText(plain.Field(3));
}

void ReadLandscapeAnswer(std::string_view answer, NatureInfo::Landscape& out)
{
    PlainAnswer plain(answer);
    plain.Skip(5);
    out.Relief = plain.Field(1);
}

void ReadClimateAnswer(std::string_view answer, NatureInfo::Landscape& out)
{
    PlainAnswer plain(answer);
    plain.Skip(13);
    out.Climate = ClimateRegionText(plain.Field(1));
}

void ReadVegetationAnswer(std::string_view answer, NatureInfo::Landscape& out)
{
    PlainAnswer plain(answer);
    plain.Skip(6);
    out.VegetationCode = plain.Field(1);
    out.Vegetation = plain.Field(2);
}

void ReadCorineAnswer(std::string_view answer, NatureInfo::Landscape& out)
{
    PlainAnswer plain(answer);
    plain.Skip(6);
    out.Corine = CorineText(plain.Field(1));
}

void ReadZabagedAnswer(std::string_view answer, NatureInfo::Landscape& out)
{
    pugi::xml_document document;
    if (!ParseXmlAnswer(answer, document))
        return;
    std::string layer;
    // Every Layer element with a Name overwrites the last, so the final one in document order
    // wins.
    ForEachElement(document, [&](const pugi::xml_node& element) {
        if (LocalName(element) == "Layer" && element.attribute("Name"))
            layer = Utf8ToCp1250(element.attribute("Name").value());
    });
    // Without such a layer Zabaged keeps its previous value.
    if (!layer.empty())
        out.Zabaged = ZabagedLayerText(layer);
}

void ReadSoilAnswer(std::string_view answer, NatureInfo::Landscape& out)
{
    PlainAnswer plain(answer);
    plain.Skip(10);
    out.SoilTexture = plain.Field(1);
    // This Skip continues from where the first one stopped.
    plain.Skip(16);
    out.SoilType = plain.Field(1);
}

void ReadHydrogeologyAnswer(std::string_view answer, NatureInfo::Hydrogeology& out)
{
    PlainAnswer plain(answer);
    plain.Skip(12);
    out.District = plain.Field(1);
    plain.Skip(2);
    out.MainBasin = plain.Field(1);
    plain.Skip(1);
    out.Description = plain.Field(1);
    plain.Skip(2);
    out.Basin = plain.Field(1);
}

void ReadProtectedAreasAnswer(std::string_view answer, NatureInfo::ProtectedAreas& out)
{
    PlainAnswer plain(answer);
    // Only the zone is reset here; LargeArea and SmallArea keep their old text when their markers
    // are missing.
    out.Zone.clear();
    out.ZoneShown = false;
    if (plain.Has("@0")) {
        plain.Skip(18);
        out.LargeArea = "SCHÚ " + plain.Field(1);
        out.LargeAreaLabel = "   smluvní CHÚ";
    } else {
        out.LargeAreaLabel = "velkoplošné CHÚ";
    }
    // When both "@0" and "@1" appear, the large-area text and label from "@1" win.
    if (plain.Has("@1")) {
        plain.Skip(13);
        out.LargeArea = plain.Field(1) + " " + plain.Field(2);
        out.LargeAreaLabel = "velkoplošné CHÚ";
    }
    if (plain.Has("@2")) {
        // From "@2" on, the line is first cut through the next "@", so the count starts at that
        // marker rather than where the previous block stopped.
        plain.CutThrough("@");
        plain.Skip(18);
        out.Zone = plain.Field(1);
        out.ZoneShown = !out.Zone.empty();
    }
    if (plain.Has("@3")) {
        plain.CutThrough("@");
        plain.Skip(13);
        out.SmallArea = plain.Field(1) + " " + plain.Field(2);
    }
    if (plain.Has("@4")) {
        plain.CutThrough("@");
        // When both "@3" and "@4" appear, the "@4" text replaces the "@3" one.
        plain.Skip(15);
        out.SmallArea = plain.Field(1) + " " + plain.Field(2);
    }
    // A zone made only of blanks stays as text but is not shown.
    if (Trimmed(out.Zone).empty())
        out.ZoneShown = false;
}

// The forest typology: two layers, each with attribute elements named by
// their Czech captions.  A field takes the second element of its caption, or
// the only one; the second forest type set field takes the third.
void ReadForestAnswer(std::string_view answer, NatureInfo::Forest& out)
{
    pugi::xml_document document;
    if (!ParseXmlAnswer(answer, document))
        return;
    // Counts per caption across both layers. For "Soubor lesního typu", the first and second
    // elements fill ForestTypeSet, with the second overwriting the first. The third fills
    // ForestTypeSet2, and later ones are ignored.
    std::map<std::string, int> seen;
    const auto take = [&seen](const std::string& caption, const pugi::xml_node& element, std::string& first,
                              std::string* second = nullptr) {
        const int occurrence = ++seen[caption];
        if (occurrence <= 2)
            first = ElementText(element);
        else if (occurrence == 3 && second)
            *second = ElementText(element);
    };
    ForEachElement(document, [&](const pugi::xml_node& layer) {
        const std::string layerName = NameAttribute(layer);
        if (layerName != "Lesni_vegetacni_stupen" && layerName != "Lesni_typ")
            return;
        ForEachElement(layer, [&](const pugi::xml_node& element) {
            const std::string name = NameAttribute(element);
            if (layerName == "Lesni_vegetacni_stupen" && name == "Lesní vegetační stupeň")
                take(name, element, out.VegetationZone);
            else if (layerName == "Lesni_typ" && name == "Přírodní lesní oblast")
                take(name, element, out.NaturalForestArea);
            else if (layerName == "Lesni_typ" && name == "Soubor lesního typu")
                take(name, element, out.ForestTypeSet, &out.ForestTypeSet2);
        });
    });
}

void ReadGeologyLegendAnswer(std::string_view answer, NatureInfo::Geology& out)
{
    // Each line is converted on its own, and a later line with the same caption overwrites an
    // earlier one.
    for (const std::string& raw : AnswerLines(answer)) {
        const std::string line = Utf8ToCp1250(raw);
        if (Contains(line, "Popis:"))
            out.Bedrock = TextAfter(AfterMarker(line, "Popis"), "<i>", "</i>");
        if (Contains(line, "Útvar:"))
            out.Formation = LegendValue(line, "Útvar");
        if (Contains(line, "Stupeň:"))
            out.Stage = LegendValue(line, "Stupeň");
    }
}

} // namespace zx
