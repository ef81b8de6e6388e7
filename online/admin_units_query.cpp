/*
 * Builds a GetFeatureInfo request for the administrative-units map service at an S-JTSK point,
 * reads the XML answer into a SpravClen and installs the online query as the conversion core's
 * AdminUnits service. QueryAdminUnitsOnline downloads from AdminUnitsRequestUrl and hands the text
 * to ReadAdminUnitsAnswer. A failed download returns a default-constructed SpravClen.
 */
#include "online/admin_units_query.h"

#include "core/neighbour_services.h"
#include "core/service_catalogue.h"
#include "online/web_query.h"
#include "online/xml_answer.h"

#include <array>
#include <utility>

namespace zx {
namespace {

// Searched for in every element's text; the text from its first occurrence on is kept as the
// military area.
constexpr const char* kMilitaryAreaMarker = "Vojenský újezd";

// The attribute each field is named by in the answer.
using FieldOf = std::string SpravClen::*;
// Each pair ties an element's name attribute to the SpravClen member it fills, so one loop can
// assign every field through a pointer to member.
constexpr std::array<std::pair<const char*, FieldOf>, 9> kFields{{
    {"GEO", &SpravClen::BasicSettlementUnit},
    {"KOD_LAU2", &SpravClen::MunicipalityCode},
    {"KOD_KU", &SpravClen::CadastralTerritoryCode},
    {"NAZEV_NUTS3", &SpravClen::Region},
    {"NAZEV_LAU1", &SpravClen::District},
    {"NAZEV_ORP", &SpravClen::ExtendedPowers},
    {"NAZEV_OPU", &SpravClen::AuthorisedOffice},
    {"NAZEV_LAU2", &SpravClen::Municipality},
    {"NAZEV_KU", &SpravClen::CadastralTerritory},
}};

} // namespace

std::string AdminUnitsRequestUrl(long double x, long double y)
{
    // All ten listed layers are asked for in one request, with the answer as XML.
    return FeatureInfoUrl(serviceCatalogue.AdminUnitsMaps, "/WMS_SPH_PUB/WMService.aspx", x, y, 1,
                          {{"QUERY_LAYERS", "GP_SPH_KU,GP_SPH_SO,GP_SPH_MC,GP_SPH_OBEC,GP_SPH_OPU,GP_SPH_ORP,"
                                            "GP_SPH_OKRES,GP_SPH_KRAJ,GP_SPH_OBLAST,GP_SPH_ZSJ"}},
                          1, "text/xml");
}

SpravClen ReadAdminUnitsAnswer(std::string_view answer)
{
    SpravClen units;
    // Starts as found; the checks after parsing lower it.
    units.Status = kAdminUnitsFound;
    pugi::xml_document document;
    // Set once any element's local name contains FeatureCollection; an answer that parses but has
    // none still counts as unavailable.
    bool collection = false;
    if (ParseXmlAnswer(answer, document)) {
        // A later element overwrites what an earlier one gave.
        ForEachElement(document, [&](const pugi::xml_node& element) {
            if (LocalName(element).find("FeatureCollection") != std::string_view::npos)
                collection = true;
            const std::string text = ElementText(element);
            const std::size_t military = text.find(kMilitaryAreaMarker);
            if (military != std::string::npos)
                units.MilitaryArea = text.substr(military);
            const std::string name = NameAttribute(element);
            for (const auto& [key, field] : kFields)
                if (name == key)
                    units.*field = text;
        });
    }
    // A point with a military area but no GEO value gets a settlement unit built from the area,
    // e.g. area A gives "neexistuje [A]".
    if (units.BasicSettlementUnit.empty() && !units.MilitaryArea.empty())
        units.BasicSettlementUnit = "neexistuje [" + units.MilitaryArea + "]";
    // A missing collection takes precedence over a missing cadastral territory.
    if (!collection)
        units.Status = kAdminUnitsUnavailable;
    else if (units.CadastralTerritory.empty())
        units.Status = kAdminUnitsNone;
    return units;
}

SpravClen QueryAdminUnitsOnline(long double x, long double y)
{
    std::string answer;
    if (!DownloadAnswer(AdminUnitsRequestUrl(x, y), answer))
        return SpravClen{};
    return ReadAdminUnitsAnswer(answer);
}

// Must run before the core calls services.AdminUnits.
void InstallAdminUnitsService() { services.AdminUnits = &QueryAdminUnitsOnline; }

} // namespace zx
