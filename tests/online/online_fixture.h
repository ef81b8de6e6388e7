#pragma once

// A test of the information queries: every service host points at one
// loopback stand-in, the answers go to a fresh TempMap, the platform is
// faked, and the program-wide states start and end clean.

#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "online/cadastral_info.h"
#include "online/nature_info.h"
#include "tests/support/fake_platform.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// The answers live beside the tests of the plain online code; test programs
// of other folders name that folder.
#ifndef ZX_ONLINE_DATA_DIR
#define ZX_ONLINE_DATA_DIR ZX_TEST_DATA_DIR
#endif

namespace zx::test {

// Every host of the information services at the stand-in.
inline void PointServicesAt(const std::string& base)
{
    for (std::string* host :
         {&serviceCatalogue.CadastralViewer, &serviceCatalogue.AdminUnitsMaps, &serviceCatalogue.CadastralServices,
          &serviceCatalogue.CadastralDataPages, &serviceCatalogue.EnvironmentMaps, &serviceCatalogue.GeologyMaps,
          &serviceCatalogue.GeologyWeb, &serviceCatalogue.NatureConservationMaps, &serviceCatalogue.ForestMaps,
          &serviceCatalogue.Gazetteer, &serviceCatalogue.Nominatim, &serviceCatalogue.GeographicNames,
          &serviceCatalogue.GeoportalQueryProxy, &serviceCatalogue.ZabagedWms})
        *host = base;
}

// A stand-in answer of tests/online/data with the cadastral site's placeholder filled in.
inline std::string OnlineAnswer(const std::string& name, const std::string& site)
{
    std::string text = ReadFileBytes(std::string(ZX_ONLINE_DATA_DIR) + "/" + name);
    EXPECT_FALSE(text.empty()) << name;
    for (std::size_t at = text.find("@SITE@"); at != std::string::npos; at = text.find("@SITE@"))
        text.replace(at, 6, site);
    return text;
}

// Every service answering as at a Prague point (Y 745000, X 1045000)
// covered by the parcel feature service, with a building on the parcel.
inline void ServeAllAnswers(HttpStandIn& server)
{
    const std::pair<const char*, const char*> answers[] = {
        {"/WMS_SPH_PUB/WMService.aspx", "admin_units_found.xml"},
        {"/wfs/inspire-cp-wfs.asp", "parcel_wfs.xml"},
        {"/vdp/ruian/parcely/2222", "parcel_page.html"},
        {"/vdp/ruian/parcely/2222/stavebniobjekty", "parcel_buildings_page.html"},
        {"/vdp/ruian/stavebniobjekty/555", "building_page.html"},
        {"/ArcGIS/services/CENIA/cenia_geomorfologie/MapServer/WMSServer", "geomorphology.txt"},
        {"/ArcGIS/services/CENIA/cenia_fytogeo/MapServer/WMSServer", "phytogeography.txt"},
        {"/ArcGIS/services/CENIA/cenia_typologie_krajiny/MapServer/WMSServer", "landscape.txt"},
        {"/ArcGIS/services/CENIA/cenia_klima/MapServer/WMSServer", "climate.txt"},
        {"/ArcGIS/services/CENIA/cenia_ppv/MapServer/WMSServer", "vegetation.txt"},
        {"/arcgis/services/CENIA/cenia_corine_2012/MapServer/WmsServer", "corine.txt"},
        {"/WMS_ZABAGED_PUB/service.svc/get", "zabaged.xml"},
        {"/arcgis/rest/services/Geologie/geocr50/MapServer/identify", "geology_identify.json"},
        {"/app/legenda/gm50.pl", "geology_legend.html"},
        {"/arcgis/services/Inspire/Pudni_typy/MapServer/WMSServer", "soil.txt"},
        {"/arcgis/services/Inspire/HG_rajony/MapServer/WMSServer", "hydrogeology.txt"},
        {"/arcgis/services/UzemniOchrana/ChranUzemi/MapServer/WMSServer", "protected_areas.txt"},
        {"/wms_oprl/service.svc/get", "forest.xml"}};
    for (const auto& [path, file] : answers)
        server.Serve(path, OnlineAnswer(file, server.baseUrl()));
}

using Params = std::vector<std::pair<std::string, std::string>>;

// The query of a logged target, names and decoded values in their order.
inline Params QueryOf(const std::string& target)
{
    Params params;
    const std::size_t question = target.find('?');
    std::string rest = question == std::string::npos ? std::string() : target.substr(question + 1);
    const auto decode = [](const std::string& text) {
        std::string out;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '%' && k + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(k + 1, 2), nullptr, 16));
                k += 2;
            } else {
                out += text[k];
            }
        }
        return out;
    };
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('&', start), rest.size());
        const std::string pair = rest.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        params.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : decode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return params;
}

class OnlineTest : public StateResetTest<serviceCatalogue, environment, flags, webAccess, cadastralInfo, natureHeights> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        environment.ProgramDir = folder.path().string();
        webAccess.Limits.WaitTimeoutMs = 3000;
        PointServicesAt(server.baseUrl());
    }

    std::string Answer(const std::string& name) const { return OnlineAnswer(name, server.baseUrl()); }
    void ServeFile(const std::string& path, const std::string& name) { server.Serve(path, Answer(name)); }
    void ServeDrop(const std::string& path) { ServeFileOrDrop(server, path, nullptr); }
    // The answer file at path on the given stand-in; without a name the
    // connection drops at once.
    void ServeFileOrDrop(HttpStandIn& stand, const std::string& path, const char* name) const
    {
        if (name) {
            stand.Serve(path, OnlineAnswer(name, stand.baseUrl()));
            return;
        }
        StandInAnswer dropped;
        dropped.delivery = StandInAnswer::Delivery::DropAtOnce;
        stand.Serve(path, dropped);
    }

    // The paths asked, in order.
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const LoggedRequest& request : server.requests())
            paths.push_back(request.target.substr(0, request.target.find('?')));
        return paths;
    }
    // Every request target is printable ASCII without blanks, quotes or braces.
    void ExpectAsciiRequestLines() const
    {
        for (const LoggedRequest& request : server.requests()) {
            ASSERT_EQ(request.Lines().at(0), "GET " + request.target + " HTTP/1.1");
            for (const char c : request.target)
                EXPECT_TRUE(c > ' ' && c < 0x7F && c != '"' && c != '{' && c != '}') << request.target;
        }
    }
    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : platform.messageBox.shown)
            texts.push_back(box.text);
        return texts;
    }

    TempDir folder;
    HttpStandIn server;
    FakePlatform platform;
};

} // namespace zx::test
