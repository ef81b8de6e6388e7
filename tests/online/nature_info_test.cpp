#include "online/nature_info.h"

#include "core/text_conversion.h"
#include "online/nature_readers.h"
#include "tests/online/online_fixture.h"


namespace zx {
namespace {

using test::QueryOf;

constexpr const char* kGeomorphology = "/ArcGIS/services/CENIA/cenia_geomorfologie/MapServer/WMSServer";
constexpr const char* kPhytogeography = "/ArcGIS/services/CENIA/cenia_fytogeo/MapServer/WMSServer";
constexpr const char* kLandscape = "/ArcGIS/services/CENIA/cenia_typologie_krajiny/MapServer/WMSServer";
constexpr const char* kClimate = "/ArcGIS/services/CENIA/cenia_klima/MapServer/WMSServer";
constexpr const char* kVegetation = "/ArcGIS/services/CENIA/cenia_ppv/MapServer/WMSServer";
constexpr const char* kCorine = "/arcgis/services/CENIA/cenia_corine_2012/MapServer/WmsServer";
constexpr const char* kZabaged = "/WMS_ZABAGED_PUB/service.svc/get";
constexpr const char* kGeology = "/arcgis/rest/services/Geologie/geocr50/MapServer/identify";
constexpr const char* kLegend = "/app/legenda/gm50.pl";
constexpr const char* kSoil = "/arcgis/services/Inspire/Pudni_typy/MapServer/WMSServer";
constexpr const char* kHydrogeology = "/arcgis/services/Inspire/HG_rajony/MapServer/WMSServer";
constexpr const char* kProtected = "/arcgis/services/UzemniOchrana/ChranUzemi/MapServer/WMSServer";
constexpr const char* kForest = "/wms_oprl/service.svc/get";
// The point queried; the requests carry it negated and swapped, Y first, as -745000.000 and then
// -1045000.000.
constexpr long double kX = 1045000.0L, kY = 745000.0L;

class NatureQuery : public test::OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        test::ServeAllAnswers(server);
    }
};

TEST_F(NatureQuery, ThirteenServicesInTheirOrderFillEveryField)
{
    const NatureInfo info = QueryNatureAnswers(kX, kY);
    EXPECT_EQ(Paths(), (std::vector<std::string>{kGeomorphology, kPhytogeography, kLandscape, kClimate, kVegetation,
                                                 kCorine, kZabaged, kGeology, kLegend, kSoil, kHydrogeology,
                                                 kProtected, kForest}));
    // Every logged target must be printable ASCII, so any Czech text taken from an answer has to
    // be percent-encoded before it is sent.
    ExpectAsciiRequestLines();
    EXPECT_TRUE(info.LastRequestOk);

    // Each expected text comes from the matching answer file served in SetUp, so editing a data
    // file changes these expectations.
    const auto& g = info.geomorphology;
    EXPECT_EQ(g.District, "Dejvická plošina");
    EXPECT_EQ(g.Subunit, "Pražská plošina");
    EXPECT_EQ(g.Unit, "Pražská plošina celek");
    EXPECT_EQ(g.Area, "Brdská podsoustava");
    EXPECT_EQ(g.Subprovince, "Poberounská soustava");
    EXPECT_EQ(g.Province, "Česká vysočina");
    EXPECT_EQ(g.System, "Hercynský systém");
    EXPECT_EQ(info.phytogeography.Subdistrict, "Pražská kotlina");
    EXPECT_EQ(info.phytogeography.District, "České termofytikum");
    EXPECT_EQ(info.phytogeography.Region, "Termofytikum");
    const auto& l = info.landscape;
    EXPECT_EQ(l.Relief, "plošiny a pahorkatiny");
    EXPECT_EQ(l.Climate, "Mírně teplá");
    EXPECT_EQ(l.VegetationCode, "7");
    EXPECT_EQ(l.Vegetation, "Černýšová dubohabřina");
    EXPECT_EQ(l.Corine, "Přechodová stadia lesa a křoviny");
    EXPECT_EQ(l.Zabaged, "Lesní půda se stromy");  // the later layer
    EXPECT_EQ(l.SoilTexture, "hlinitá");
    EXPECT_EQ(l.SoilType, "kambizem modální");
    const auto& geology = info.geology;
    EXPECT_EQ(geology.Region, "Barrandien");
    EXPECT_EQ(geology.Area, "Bohemikum");
    EXPECT_EQ(geology.Unit, "Tepelsko-barrandienská oblast");
    EXPECT_EQ(geology.System, "Český masiv");
    EXPECT_EQ(geology.Bedrock, "břidlice a prachovce");  // the legend's description replaces the rock
    EXPECT_EQ(geology.Formation, "ordovik");
    EXPECT_EQ(geology.Stage, "darriwil");
    const auto& h = info.hydrogeology;
    EXPECT_EQ(h.District, "6250 Krystalinikum");
    EXPECT_EQ(h.MainBasin, "Labe");
    EXPECT_EQ(h.Description, "Kvartér Labe");
    EXPECT_EQ(h.Basin, "Vltava");
    const auto& p = info.protectedAreas;
    EXPECT_EQ(p.LargeAreaLabel, "velkoplošné CHÚ");
    EXPECT_EQ(p.LargeArea, "CHKO Český kras");
    EXPECT_EQ(p.Zone, "III. zóna");
    EXPECT_TRUE(p.ZoneShown);
    EXPECT_EQ(p.SmallArea, "NPR Karlštejn");
    const auto& f = info.forest;
    EXPECT_EQ(f.NaturalForestArea, "Křivoklátsko a Český kras");
    EXPECT_EQ(f.ForestTypeSet, "2C - svěží buková doubrava");  // the second set named; no third
    EXPECT_EQ(f.ForestTypeSet2, "");
    EXPECT_EQ(f.VegetationZone, "1 - dubový");
}

TEST_F(NatureQuery, RequestsDecodeToTheirParameters)
{
    QueryNatureAnswers(kX, kY);
    const std::vector<test::LoggedRequest> requests = server.requests();
    // All thirteen services answer in SetUp, so exactly thirteen requests are logged.
    ASSERT_EQ(requests.size(), 13u);
    // The 1 by 1 box starts at the negated point, -Y then -X, with three decimals: 745000 and
    // 1045000 give -745000.000,-1045000.000 and the +1 corner -744999.000,-1044999.000.
    const std::string box = "-745000.000,-1045000.000,-744999.000,-1044999.000";
    // QueryOf keeps the parameters in sent order, so this check also fixes the order and the
    // lower-case names of the later WMS parameters.
    EXPECT_EQ(QueryOf(requests[0].target),
              (test::Params{{"BBOX", box},
                            {"WIDTH", "2"},
                            {"HEIGHT", "2"},
                            {"CRS", "EPSG:102067"},
                            {"QUERY_LAYERS", "1,2,3,4,5,6,7"},
                            {"I", "0"},
                            {"J", "0"},
                            {"version", "1.3.0"},
                            {"service", "WMS"},
                            {"INFO_FORMAT", "text/plain"},
                            {"request", "GetFeatureInfo"},
                            {"styles", ""}}));
    // The eighth request is the geology identify; its point is the same negated pair written as
    // JSON, which must reach the wire percent-encoded.
    EXPECT_EQ(QueryOf(requests[7].target),
              (test::Params{{"returnGeometry", "false"},
                            {"geometry", "{\"x\":-745000.000,\"y\":-1045000.000}"},
                            {"mapExtent", "-926236.1322072647,-1239084.186944374,-419028.8677927353,-927139.8130556259"},
                            {"tolerance", "0"},
                            {"imageDisplay", "800,600,96"},
                            {"f", "json"},
                            {"sr", "102067"},
                            {"geometryType", "esriGeometryPoint"}}));
    // The legend request takes its mslink value, 1234, from the identify answer, and is left out
    // when no identify answer arrives.
    EXPECT_EQ(QueryOf(requests[8].target), (test::Params{{"tt_", "x"}, {"mslink", "1234"}}));
    const test::Params soil = QueryOf(requests[9].target);
    // The soil request carries 21 parameters; only the box at index 12 and the final Y of 1 are
    // pinned here.
    ASSERT_EQ(soil.size(), 21u);
    EXPECT_EQ(soil[12], (std::pair<std::string, std::string>{"BBOX", box}));
    EXPECT_EQ(soil[20], (std::pair<std::string, std::string>{"Y", "1"}));
    // The thirteenth request, the forest one, asks for both forest layers in one QUERY_LAYERS
    // value at index 4.
    EXPECT_EQ(QueryOf(requests[12].target).at(4),
              (std::pair<std::string, std::string>{"QUERY_LAYERS", "Lesni_typ,Lesni_vegetacni_stupen"}));
}

TEST_F(NatureQuery, CzechLettersOfAnAnswerTravelAsUtf8Escapes)
{
    // A legend key with Czech letters and query characters, taken from the identify answer.
    server.Serve(kGeology, std::string("{\"results\":[{\"attributes\":{\"mslink\":\"") + Cp1250ToUtf8("č 1&x={}") +
                               "\"}}]}");
    // Serving kGeology again replaces the identify answer set up in SetUp, so the legend request
    // carries this key.
    QueryNatureAnswers(kX, kY);
    ExpectAsciiRequestLines();
    const std::vector<test::LoggedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 13u);
    // Each UTF-8 byte of the letter and each blank, &, =, { and } is percent-encoded, the blank as
    // %20 and & as %26, so the value cannot split the query.
    EXPECT_NE(requests[8].target.find("mslink=%C4%8D%201%26x%3D%7B%7D"), std::string::npos) << requests[8].target;
    // Decoding the second parameter, the one after tt_, gives back the exact UTF-8 text.
    EXPECT_EQ(QueryOf(requests[8].target).at(1).second, Cp1250ToUtf8("č 1&x={}"));
}

TEST_F(NatureQuery, AFailedRequestLeavesItsFieldsEmptyAndTheNextFollows)
{
    // Each dropped path closes its connection at once, as ServeFileOrDrop sets up.
    ServeDrop(kGeomorphology);
    ServeDrop(kCorine);
    ServeDrop(kForest);
    const NatureInfo info = QueryNatureAnswers(kX, kY);
    EXPECT_EQ(info.geomorphology.System, "");
    EXPECT_EQ(info.landscape.Corine, "");
    // A failed land-cover request also skips the ZABAGED land cover.
    EXPECT_EQ(info.landscape.Zabaged, "");
    // Only the ZABAGED path disappears: the failed requests are still logged, and the geology,
    // legend and later requests follow, making twelve.
    EXPECT_EQ(Paths(), (std::vector<std::string>{kGeomorphology, kPhytogeography, kLandscape, kClimate, kVegetation,
                                                 kCorine, kGeology, kLegend, kSoil, kHydrogeology, kProtected,
                                                 kForest}));
    // A service after the failures still fills its fields.
    EXPECT_EQ(info.phytogeography.Region, "Termofytikum");
    // The forest request, the last one sent, was dropped, so LastRequestOk ends false.
    EXPECT_FALSE(info.LastRequestOk);
}

TEST_F(NatureQuery, GeologyIsTriedAtMostThreeTimes)
{
    struct Case {
        int failures;  // before the first answer
        int tries;
        bool legend;
    };
    // failures counts the dropped identify requests before an answer, tries the identify requests
    // expected, legend whether an answer arrived. With 1 failure the first try drops and the
    // second answers, so tries is 2; with 5 all three allowed tries drop.
    for (const Case c : {Case{0, 1, true}, Case{1, 2, true}, Case{2, 3, true}, Case{5, 3, false}}) {
        SCOPED_TRACE(c.failures);
        // The answer depends on how many identify requests this case has
        // logged, the current one included.
        const auto identifyCount = [this] {
            int count = 0;
            for (const std::string& path : Paths())
                count += path == kGeology;
            return count;
        };
        const std::string body = Answer("geology_identify.json");
        // The request log is shared by all loop cases, so counts are taken relative to the
        // identify requests of earlier cases.
        const int earlier = identifyCount();
        server.Serve(kGeology, [&identifyCount, body, earlier, failures = c.failures](const test::StandInQuery&) {
            test::StandInAnswer answer;
            // With failures 2, the counts 1 and 2 drop and count 3 gets the body.
            if (identifyCount() - earlier <= failures)
                answer.delivery = test::StandInAnswer::Delivery::DropAtOnce;
            else
                answer.body = body;
            return answer;
        });
        const std::size_t before = server.requests().size();
        const NatureInfo info = QueryNatureAnswers(kX, kY);
        EXPECT_EQ(identifyCount() - earlier, c.tries);
        EXPECT_EQ(info.geology.Formation, c.legend ? "ordovik" : "");
        EXPECT_EQ(info.geology.Region, c.legend ? "Barrandien" : "");
        // Twelve non-identify requests plus the tries, less the legend request that is skipped
        // when no identify answer came: 12 + 3 - 1 = 14 for the last case.
        EXPECT_EQ(server.requests().size() - before, 12u + c.tries - (c.legend ? 0u : 1u));
    }
}

TEST(NatureReaders, ShortAnswersGiveEmptyFields)
{
    // Empty, header-only, too-short and line-break-led answers must leave every field empty; the
    // same strings go to all the readers.
    for (const std::string answer : {"", "@1", "@1;a;b", "@0;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;", "\r\n;;;x"}) {
        SCOPED_TRACE(answer);
        NatureInfo info;
        ReadGeomorphologyAnswer(answer, info.geomorphology);
        ReadPhytogeographyAnswer(answer, info.phytogeography);
        ReadLandscapeAnswer(answer, info.landscape);
        ReadClimateAnswer(answer, info.landscape);
        ReadVegetationAnswer(answer, info.landscape);
        ReadCorineAnswer(answer, info.landscape);
        ReadSoilAnswer(answer, info.landscape);
        ReadHydrogeologyAnswer(answer, info.hydrogeology);
        ReadProtectedAreasAnswer(answer, info.protectedAreas);
        const NatureInfo::Landscape& l = info.landscape;
        EXPECT_EQ(info.geomorphology.System + info.geomorphology.District + info.phytogeography.Region + l.Relief +
                      l.Climate + l.Vegetation + l.Corine + l.SoilTexture + l.SoilType + info.hydrogeology.Basin +
                      info.hydrogeology.District,
                  "");
        // ZoneShown stays false when no zone is read.
        EXPECT_FALSE(info.protectedAreas.ZoneShown);
    }
    // Without "@1" the district is emptied and the fields sit two places earlier.
    NatureInfo::Geomorphology g;
    g.District = "old";
    // After @0 the values sit at positions 13, 15, 17, 19, 20 and 21 and the - entries between are
    // not read; District starts as old to show that it is cleared, not just left alone.
    ReadGeomorphologyAnswer(
        Cp1250ToUtf8("@0;1;2;3;4;5;6;7;8;9;10;11;12;podcelek;-;celek;-;podsoustava;-;soustava;provincie;systém"), g);
    EXPECT_EQ(g.District, "");
    EXPECT_EQ(g.Subunit, "podcelek");
    EXPECT_EQ(g.Unit, "celek");
    EXPECT_EQ(g.Area, "podsoustava");
    EXPECT_EQ(g.Subprovince, "soustava");
    EXPECT_EQ(g.Province, "provincie");
    EXPECT_EQ(g.System, "systém");
}

TEST(NatureReaders, ProtectedAreaKinds)
{
    // Each skip string, less its first semicolon, plus the semicolon before the name, puts that
    // name at the field given by the string's length: Krasová at 18 after @0, NP at 13 after @1
    // and PP at 15 after @4.
    const std::string skip18(18, ';'), skip13(13, ';'), skip15(15, ';');
    struct Case {
        std::string line;
        const char* label;
        const char* large;
        const char* zone;
        bool zoneShown;
        const char* small;
    };
    // The kind code after @ chooses the label and the field filled: @0 gives the contract label
    // with three leading blanks and SCHÚ before the name, @1 a large area from a kind and a name,
    // @4 a small area joined the same way; the @2 part holding a blank gives no zone.
    const Case cases[] = {
        {"@0" + skip18.substr(1) + ";Krasová;x", "   smluvní CHÚ", "SCHÚ Krasová", "", false, ""},
        {"@1" + skip13.substr(1) + ";NP;Šumava;@2" + skip18.substr(1) + "; ;", "velkoplošné CHÚ", "NP Šumava", "",
         false, ""},
        {"@4" + skip15.substr(1) + ";PP;Lom", "velkoplošné CHÚ", "", "", false, "PP Lom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        NatureInfo::ProtectedAreas p;
        ReadProtectedAreasAnswer(Cp1250ToUtf8(c.line), p);
        EXPECT_EQ(p.LargeAreaLabel, c.label);
        EXPECT_EQ(p.LargeArea, c.large);
        EXPECT_EQ(p.Zone, c.zone);
        EXPECT_EQ(p.ZoneShown, c.zoneShown);
        EXPECT_EQ(p.SmallArea, c.small);
    }
}

// Each forest field takes the second element of its caption (the only one
// when there is one); the second type set field the third.
TEST(NatureReaders, ForestFieldsTakeTheirOccurrenceOfTheCaption)
{
    // Wraps one value in an Attribute element named by its caption.
    const auto attribute = [](const std::string& caption, const std::string& value) {
        return "<Attribute name=\"" + caption + "\">" + value + "</Attribute>";
    };
    // Builds an answer with the given number of each caption: the area and type-set captions in
    // the Lesni_typ layer, the zone captions in Lesni_vegetacni_stupen.
    const auto answer = [&](int areas, int sets, int zones) {
        std::string typ, zone;
        for (int i = 1; i <= areas; ++i)
            typ += attribute("Přírodní lesní oblast", "oblast " + std::to_string(i));
        for (int i = 1; i <= sets; ++i)
            typ += attribute("Soubor lesního typu", "soubor " + std::to_string(i));
        for (int i = 1; i <= zones; ++i)
            zone += attribute("Lesní vegetační stupeň", "stupeň " + std::to_string(i));
        return Cp1250ToUtf8("<FeatureInfoResponse><Layer name=\"Lesni_typ\"><Feature>" + typ +
                            "</Feature></Layer><Layer name=\"Lesni_vegetacni_stupen\"><Feature>" + zone +
                            "</Feature></Layer></FeatureInfoResponse>");
    };
    // Each case repeats every caption occurrences times; first, second and third are the numbers
    // expected in the area and zone, the first type set and the second type set. With 4
    // occurrences the fields still take 2, 2 and 3, so a fourth is never read.
    const struct {
        int occurrences;
        const char *first, *second, *third;
    } cases[] = {
        {0, "", "", ""},
        {1, "1", "1", ""},
        {2, "2", "2", ""},
        {3, "2", "2", "3"},
        {4, "2", "2", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.occurrences);
        NatureInfo::Forest f;
        ReadForestAnswer(answer(c.occurrences, c.occurrences, c.occurrences), f);
        // An empty expected number means an empty field; otherwise the value is the caption's
        // prefix followed by the number.
        const auto shown = [](const char* prefix, const char* number) {
            return *number ? std::string(prefix) + number : std::string();
        };
        EXPECT_EQ(f.NaturalForestArea, shown("oblast ", c.first));
        EXPECT_EQ(f.ForestTypeSet, shown("soubor ", c.second));
        EXPECT_EQ(f.ForestTypeSet2, shown("soubor ", c.third));
        EXPECT_EQ(f.VegetationZone, shown("stupeň ", c.first));
    }
    // The captions count within their own layer only.
    NatureInfo::Forest f;
    // The type set of the Jiny layer comes first in the text but is ignored.
    ReadForestAnswer(Cp1250ToUtf8("<r><Layer name=\"Jiny\">" + attribute("Soubor lesního typu", "cizí") +
                                  "</Layer><Layer name=\"Lesni_typ\">" + attribute("Soubor lesního typu", "vlastní") +
                                  "</Layer></r>"),
                     f);
    EXPECT_EQ(f.ForestTypeSet, "vlastní");
}

TEST(NatureReaders, CodeTables)
{
    // Known codes become their text; unknown codes, decimal text and empty input come back
    // unchanged.
    EXPECT_EQ(CorineText("324"), "Přechodová stadia lesa a křoviny");
    EXPECT_EQ(CorineText("323"), "323");
    EXPECT_EQ(CorineText("111"), "Městská souvislá zástavba");
    EXPECT_EQ(CorineText("12.5"), "12.5");
    EXPECT_EQ(CorineText(""), "");
    EXPECT_EQ(PhytogeographicDistrictText("Čes. T"), "České termofytikum");
    EXPECT_EQ(PhytogeographicDistrictText("Karp. O."), "Karpatské oreofytikum");
    EXPECT_EQ(PhytogeographicDistrictText("Jiný"), "Jiný");
    EXPECT_EQ(PhytogeographicRegionText("O"), "Oreofytikum");
    EXPECT_EQ(ClimateRegionText("VCH"), "Velmi chladná");
    EXPECT_EQ(ClimateRegionText("X"), "X");
    EXPECT_EQ(ZabagedLayerText("GB_EC030B"), "Významný osamělý lesík");
    EXPECT_EQ(ZabagedLayerText("GP_XX"), "GP_XX");
}

TEST(AltitudeStages, StagesByHeight)
{
    struct Case {
        long double h;
        const char* text;
        const char* geographic;
        const char* vegetation;
    };
    // HeightText is eight characters with three decimals, padded with blanks on the left; zero
    // gives no text and no stages. The pair 199.99 and 200 shows the lowest geographic stage ends
    // below 200, and 1349.99 and 1399.99 that the vegetation stage changes between them while the
    // geographic one does not. A negative height falls in the lowest stages.
    const Case cases[] = {
        {0.0L, "", "", ""},
        {199.99L, " 199.990", "nížinný (planární)", "dubový"},
        {200.0L, " 200.000", "pahorkatinný (kolinní)", "dubový"},
        {650.0L, " 650.000", "podhorský (submontánní)", "jedlobukový"},
        {1349.99L, "1349.990", "středohorský (supramontánní)", "smrkový"},
        {1399.99L, "1399.990", "středohorský (supramontánní)", "klečový"},
        {1602.0L, "1602.000", "klečový (subalpínský)", "klečový"},
        {-5.0L, "  -5.000", "nížinný (planární)", "dubový"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.h));
        const AltitudeStages stages = ForestVegetationZone(c.h);
        EXPECT_EQ(stages.HeightText, c.text);
        EXPECT_EQ(stages.Geographic, c.geographic);
        EXPECT_EQ(stages.Vegetation, c.vegetation);
    }
}

TEST(AltitudeStages, HeightChoice)
{
    struct Case {
        int fromMap;
        bool grid, ticked;
        long double height;
        bool enabled, tickedAfter, average;
    };
    // Grid height 500, point height 300, default 450.
    const Case cases[] = {
        {0, true, true, 500, true, true, false},     {0, true, false, 300, true, false, false},
        {0, false, true, 300, false, false, false},  {1, true, false, 500, false, true, false},
        {1, false, false, 450, false, false, true},  {1, false, true, 450, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromMap << c.grid << c.ticked);
        // With fromMap 0 the grid height is taken when there is a grid and the box is ticked, else
        // the point height, and without a grid the box is disabled and unticked. With fromMap 1
        // the box is never enabled: with a grid it is ticked and 500 is taken; without one the
        // average is shown and the default 450 taken.
        const NatureHeightChoice choice = ChooseNatureHeight(c.fromMap, c.grid, c.ticked, 500, 300, 450);
        EXPECT_EQ(choice.Height, c.height);
        EXPECT_EQ(choice.CheckEnabled, c.enabled);
        EXPECT_EQ(choice.CheckTicked, c.tickedAfter);
        EXPECT_EQ(choice.AverageHeightShown, c.average);
    }
}

} // namespace
} // namespace zx
