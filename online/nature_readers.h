#pragma once

// Readers of the natural-conditions answers.  The text/plain answers are read
// from their first line as ";" fields; the geology identify is JSON, its
// legend an HTML page; the land cover and forest answers are XML.  Each
// reads a whole answer as it arrived (UTF-8) and fills its part.

#include "online/nature_info.h"

#include <string>
#include <string_view>

namespace zx {

void ReadGeomorphologyAnswer(std::string_view answer, NatureInfo::Geomorphology& out);
void ReadPhytogeographyAnswer(std::string_view answer, NatureInfo::Phytogeography& out);
void ReadLandscapeAnswer(std::string_view answer, NatureInfo::Landscape& out);
void ReadClimateAnswer(std::string_view answer, NatureInfo::Landscape& out);
void ReadVegetationAnswer(std::string_view answer, NatureInfo::Landscape& out);
void ReadCorineAnswer(std::string_view answer, NatureInfo::Landscape& out);
void ReadZabagedAnswer(std::string_view answer, NatureInfo::Landscape& out);
void ReadSoilAnswer(std::string_view answer, NatureInfo::Landscape& out);
void ReadHydrogeologyAnswer(std::string_view answer, NatureInfo::Hydrogeology& out);
void ReadProtectedAreasAnswer(std::string_view answer, NatureInfo::ProtectedAreas& out);
void ReadForestAnswer(std::string_view answer, NatureInfo::Forest& out);

// The geology identify: the legend key (empty when the answer names none)
// and the unit's texts.
std::string ReadGeologyAnswer(std::string_view answer, NatureInfo::Geology& out);
void ReadGeologyLegendAnswer(std::string_view answer, NatureInfo::Geology& out);

// The built-in code tables; a value not in a table is returned as it came.
std::string PhytogeographicDistrictText(const std::string& value);
std::string PhytogeographicRegionText(const std::string& value);
std::string ClimateRegionText(const std::string& value);
std::string CorineText(const std::string& value);
std::string ZabagedLayerText(const std::string& layer);

} // namespace zx
