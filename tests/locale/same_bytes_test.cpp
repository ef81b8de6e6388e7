// The golden comparison of a Czech desktop: the same inputs written with the
// C library's locale set to "C" and set to cs_CZ.UTF-8 (decimal comma in
// force, as a library that sets the locale again would leave it) give the
// same bytes in every file and the same web request texts.
#include "app/logic/point_protocol.h"
#include "batch/gpx_writer.h"
#include "batch/shp_export.h"
#include "batch/single_result.h"
#include "batch/utc_time.h"
#include "mapdata/label_file.h"
#include "mapdata/point_export.h"
#include "maps/base_map_requests.h"
#include "online/address_points.h"
#include "online/admin_units_query.h"
#include "online/cadastral_requests.h"
#include "online/nature_requests.h"
#include "online/search_result_file.h"
#include "online/search_stores.h"
#include "terrain/terrain_3dv_file.h"
#include "tests/batch/batch_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zx::test {
namespace {

namespace fs = std::filesystem;

// If this locale is not installed, setlocale fails and the second run stays under "C". The check
// in UnderCAndCzech then reports it.
constexpr const char* kCzech = "cs_CZ.UTF-8";

// Runs produce once under each locale and gives the two results; the
// locale the test started with is put back.
template <typename Result>
std::pair<Result, Result> UnderCAndCzech(const std::function<Result(const std::string& locale)>& produce)
{
    // setlocale(LC_ALL, nullptr) only queries the locale. The result is copied into a string
    // because the next setlocale call may overwrite the returned text.
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    Result c = produce("C");
    const bool czech = std::setlocale(LC_ALL, kCzech) != nullptr;
    // The decimal point is read while the Czech locale is in force. It is checked only after the
    // locale the test started with has been restored.
    const std::string comma = std::localeconv()->decimal_point;
    Result cs = produce(kCzech);
    // The locale is restored before any check, so a failed expectation cannot leave it changed for
    // later tests.
    std::setlocale(LC_ALL, kept.c_str());
    EXPECT_TRUE(czech) << "the locale cs_CZ.UTF-8 is not installed (tools/setup)";
    EXPECT_EQ(comma, ",") << "the decimal comma was not in force";
    return {std::move(c), std::move(cs)};
}

// Every file of a folder by name; a workbook by its parts, without the
// creation time that docProps/core.xml and the zip entries carry.
std::map<std::string, std::string> FolderFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& p = entry.path();
        if (p.extension() == ".xlsx") {
            // An xlsx file is a zip archive. Python prints each entry name and its text in sorted
            // order and skips docProps/core.xml, so the entries' stored times never enter the
            // comparison. The path is passed in single quotes to the shell.
            files[p.filename().string()] = CommandOutput(
                "/usr/bin/python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
                "[print(n, z.read(n).decode()) for n in sorted(z.namelist()) if n != 'docProps/core.xml']\" '" +
                p.string() + "'");
            // Finding sheet1.xml proves the listing really ran, so two empty outputs from a failed
            // command cannot compare as equal.
            EXPECT_NE(files[p.filename().string()].find("sheet1.xml"), std::string::npos) << p;
        } else {
            files[p.filename().string()] = ReadFileBytes(p);
        }
    }
    return files;
}

void ExpectSameFiles(const std::map<std::string, std::string>& c, const std::map<std::string, std::string>& cs)
{
    // Equal sizes, plus every C name being found in the Czech map, mean both runs made the same
    // set of names.
    ASSERT_EQ(c.size(), cs.size());
    for (const auto& [name, bytes] : c) {
        ASSERT_TRUE(cs.contains(name)) << name;
        EXPECT_EQ(bytes, cs.at(name)) << name << " differs under cs_CZ.UTF-8";
    }
}

// Answers the dialogs of saving a single result with no window: the chosen file is the preset
// file, the point name is "P", and the other calls do nothing.
struct FakeSingleUi : SingleResultUi {
    bool ChooseFile(const std::string&, std::string& chosen) override
    {
        chosen = file;
        return true;
    }
    std::string AskPointName() override { return "P"; }
    void SetOutputOpen(bool) override {}
    void ShowSaved() override {}
    std::string file;
};

class SameBytesTest : public BatchTest {
public:
    // Every value of the parameter window switched on, angles as chosen.
    static void EveryItem(int format, bool dms)
    {
        // Separator kind 3 is set, every value check box and ellipsoidal heights are switched on,
        // and the parameters are confirmed only after all fields are set.
        ConversionParams& p = conversionParams;
        p.OutputFormat = format;
        p.OutputSeparatorKind = 3;
        for (bool& box : p.ValueCheckBoxes)
            box = true;
        p.EllipsoidalHeightsBox = true;
        p.DmsChosen = dms;
        ConfirmConversionParams(p);
    }
};

// Points with many decimals, heights typed and not, across the republic.
constexpr const char* kPoints = "ZEMETRAX 1\r\n"
                                "Kříž;50.0833333333333;14.4166666666667;235.75\r\n"
                                "B;49.19512345;16.60678901;\r\n"
                                "C;48.9753;14.4743;381.125\r\n"
                                "D;50.7360278;15.73975;1602.5\r\n";

// Eight formats, each run with degrees and with DMS, make 16 runs per locale.
constexpr int kFormats[] = {kFormatProtocol, kFormatSeparated, kFormatJtskLine, kFormatFixed,
                            kFormatCsv,      kFormatGpx,       kFormatG7t,      kFormatExcel};

TEST_F(SameBytesTest, BatchEveryFormatEveryItemSingleResultAndProtocol)
{
    const std::string input = Write("body.zmx", kPoints);
    const auto run = [&](const std::string& locale) {
        // Each locale writes into its own folder, "c" or "cs", so files are compared by the same
        // names.
        const fs::path folder = dir.file(locale == "C" ? "c" : "cs");
        fs::create_directories(folder);
        std::string protocol;
        for (const int format : kFormats) {
            for (const bool dms : {false, true}) {
                // State is reset before each run, so one format's settings cannot carry into the
                // next.
                ResetAll();
                EveryItem(format, dms);
                batchRun.BatchLogOn = true;
                batchRun.BatchInputFile = input;
                const std::string name = "out" + std::to_string(format) + (dms ? "dms" : "deg");
                batchRun.BatchOutputFile = (folder / (name + "." + OutputExtension(format))).string();
                // The message box answer queue is filled again before each save, since every GPX
                // save asks for its encoding.
                platform.messageBox.answers = {1};  // a GPX asks for its encoding
                EXPECT_TRUE(RunBatch(ui)) << name;
                // kPoints holds four points after its header line.
                EXPECT_EQ(batchRun.SavedPointCount, 4) << name;

                // The last point stays in the conversion: saved alone and printed.
                singleResult = SingleResultState{};
                FakeSingleUi single;
                single.file = (folder / ("single_" + name)).string();
                platform.messageBox.answers = {1};
                // Coordinates with fractions (.125 and .5) make the decimal separator appear in
                // the single result.
                EXPECT_TRUE(SaveSingleResult(single, conversion.SheetListWork, 742000.125L, 1043000.5L)) << name;
                DropSingleResult(single);
            }
        }
        // The protocol page is built from the conversion state the last run left. Its fields are
        // joined with "|", so text moving from one field to the next shows up as a difference.
        const ProtocolPage page = ComposeProtocolPage(conversion.SheetListWork, {}, "");
        for (const std::string& epoch : page.Epochs)
            protocol += epoch + "|";
        for (const ProtocolMapRow& row : page.MapRows)
            protocol += row.Label + row.Designation + row.Z + row.J + "|";
        for (const ProtocolRow4& row : page.PlaneRows)
            protocol += row.A + row.B + row.C + "|";
        for (const ProtocolRow4& row : page.GeographicRows)
            protocol += row.A + row.B + row.C + "|";
        for (const ProtocolRow4& row : page.GeocentricRows)
            protocol += row.A + row.B + row.C + "|";
        for (const std::string& h : page.Heights)
            protocol += h + "|";
        protocol += page.MgrsText + page.GeorefText + page.KfmeText + page.Footer;
        auto files = FolderFiles(folder);
        files["protocol page"] = protocol;
        return files;
    };
    const auto [c, cs] = UnderCAndCzech<std::map<std::string, std::string>>(run);
    // 8 formats x 2 angle choices: output, log and single result each.
    EXPECT_GE(c.size(), 3u * 16u);
    ExpectSameFiles(c, cs);
    // The numbers really are there to compare.
    EXPECT_NE(c.at("out1deg.txt").find("50.08333"), std::string::npos);
    EXPECT_NE(c.at("out6deg.gpx").find("lat=\"50.083333333\""), std::string::npos);
}

// Gazetteer coordinates get k / 3.0 added, giving endless decimals. For k = 1, 1043000.5 + 1/3 =
// 1043000.8333…, so rounding is exercised too.
SearchState SearchResults()
{
    SearchState s;
    s.Input = {"Nová Ves", "Dlouhá", "Praha", "12", "745", "Libeň", "1234", "5", 2, true};
    for (int k = 1; k <= 3; ++k)
        s.Gazetteer.Addresses.push_back({"Adresa " + std::to_string(k), "Praha 1", 1043000.5L + k / 3.0L, 745000.25L + k});
    s.Geonames.Rows = {{"77", 1004500.125L, 895500.5L, {895000, 1004000, 896000, 1005000}, "Aš", "obec", "okr. Cheb"}};
    s.Geonames.Total = 1;
    s.AddressPoints.Rows = {{"a1", 1044000.5L, 746000.75L, {1, 2, 3, 4}, "Praha", "Dlouhá", "745", "12", "obec Praha"}};
    s.AddressPoints.Total = 1;
    return s;
}

TEST_F(SameBytesTest, SearchResultFileAndItsGpx)
{
    SearchState state = SearchResults();
    const auto write = [&state](const std::string&) {
        std::string text;
        // Each result kind from kGazetteerKind to kCadastralAreaKind writes its result file, then
        // its waypoints as GPX in UTF-8 and in CP1250.
        for (int kind = kGazetteerKind; kind <= kCadastralAreaKind; ++kind) {
            state.ResultKind = kind;
            text += WriteSearchResultFile(state);
            for (const auto encoding : {GpxEncodingKind::Utf8, GpxEncodingKind::Cp1250}) {
                for (const std::string& line : GpxHeaderLines(encoding))
                    text += line + "\n";
                for (const SearchWaypoint& w : SearchResultWaypoints(state)) {
                    GpxWaypoint point;
                    point.Latitude = w.Latitude;
                    point.Longitude = w.Longitude;
                    point.Name = w.Name;
                    for (const std::string& line : GpxWaypointLines(point, encoding, ""))
                        text += line + "\n";
                }
            }
        }
        return text;
    };
    const auto [c, cs] = UnderCAndCzech<std::string>(write);
    EXPECT_EQ(c, cs);
    // 745001.25 is the first address's 745000.25 + 1, so the check shows a coordinate was written.
    EXPECT_NE(c.find("745001.25"), std::string::npos);
    EXPECT_NE(c.find("<wpt lat=\""), std::string::npos);
}

TEST_F(SameBytesTest, UserPointExportsShapefileThreeDViewAndLabels)
{
    const auto write = [this](const std::string& locale) {
        auto store = std::make_unique<UserPointStore>();
        const struct {
            const char* name;
            long double lat, lon, h;
        } points[] = {{"Říp", 50.3866667L, 14.3013889L, 456.125L}, {"Sněžka", 50.7360278L, 15.73975L, 1603.3L}};
        for (const auto& p : points) {
            JTSKUser u;
            u.Name = p.name;
            u.Latitude = p.lat;
            u.Longitude = p.lon;
            u.Height = p.h;
            AddUserPoint(*store, u);
        }
        std::map<std::string, std::string> files;
        // A fixed UtcTime makes the timestamps in the GPX and G7t files the same in both runs.
        const UtcTime time = UtcTimeOf(1700000000);
        for (const bool track : {false, true}) {
            MemorySink gpx;
            WriteUserPointsGpx(gpx, *store, GpxEncodingKind::Utf8, track, false, time);
            files[track ? "track.gpx" : "points.gpx"] = gpx.text;
        }
        MemorySink g7t;
        WriteUserPointsG7t(g7t, *store, false, time);
        files["points.g7t"] = g7t.text;

        const fs::path folder = dir.file(locale == "C" ? "c" : "cs");
        fs::create_directories(folder);
        // The records are indexed from 1. Only entries 1 and 2 are filled, matching the count of 2
        // passed to the writer.
        auto records = std::make_unique<OneBasedArray<ShpExportRecord, kComputedPointCapacity>>();
        (*records)[1] = {1043000.125L, 742000.5L, 312.5L, "Kříž", "popis"};
        (*records)[2] = {1050000.0L, 710000.75L, 1602.25L, "2", ""};
        EXPECT_EQ(WritePointShapefile(folder / "body.shp", *records, 2), ShapeWriteResult::Written);

        Terrain3DFileContents view;
        view.CentreX = 1043000.5L;
        view.CentreY = 742000.25L;
        view.Zoom = 12;
        view.MidHeight = 300.5L;
        view.MinHeight = 200.25L;
        view.MaxHeight = 400.75L;
        view.VerticalScale = 1.5L;
        view.Heights.assign(480000, 250.5);
        std::string message;
        EXPECT_TRUE(WriteTerrain3DFile(folder / "view.3dv", view, message)) << message;

        TextParam2 labels;
        labels.Count = 1;
        labels.AnchorX[1] = 1043000.125L;
        labels.AnchorY[1] = 742000.5L;
        labels.Anchored[1] = labels.Visible[1] = true;
        labels.Text[1] = "popis 1.5";
        EXPECT_TRUE(SaveLabelFile(folder / "labels.zml", labels, 1, false, message)) << message;

        // Files written to disk are merged into the same map as the texts written in memory.
        for (auto& [name, bytes] : FolderFiles(folder))
            files[name] = std::move(bytes);
        return files;
    };
    const auto [c, cs] = UnderCAndCzech<std::map<std::string, std::string>>(write);
    ExpectSameFiles(c, cs);
    // 50.3866667 written with nine decimals gives 50.386666700.
    EXPECT_NE(c.at("points.gpx").find("lat=\"50.386666700\""), std::string::npos);
}

TEST_F(SameBytesTest, WebRequestTextsOfAMapRedrawAndTheSearches)
{
    const auto requests = [](const std::string&) {
        ViewBounds b;
        b.Y_left = 745600.25L;
        b.Y_right = 742400.75L;
        b.X_top = 1043000.5L;
        b.X_bottom20 = 1045480.125L;
        // The frame is built from the view bounds and an 800 × 620 pixel window. It is reused for
        // every base map type from 0 to 12, and for the relief request.
        const std::string frame = GetMapFrame(b, 800, 620);
        std::string text = frame + "\n";
        for (int type = 0; type <= 12; ++type)
            text += BaseMapRequestFor(type, 8, frame, 800, 620).url + "\n";
        text += ReliefRequest(frame) + "\n";
        text += AddressAttributesUrl(1043000.5L, 745600.25L) + "\n";
        text += AdminUnitsRequestUrl(1043000.5L, 745600.25L) + "\n";
        text += ParcelWfsRequestUrl(1043000.5L, 745600.25L) + "\n";
        text += ParcelFeatureInfoRequestUrl(1043000.5L, 745600.25L) + "\n";
        text += BuildingFeatureInfoRequestUrl(1043000.5L, 745600.25L) + "\n";
        return text;
    };
    const auto [c, cs] = UnderCAndCzech<std::string>(requests);
    EXPECT_EQ(c, cs);
    // Traced: Y_left, X_bottom20, Y_right and X_top appear in that order, negated and written to
    // one decimal, so 742400.75 becomes -742400.8.
    EXPECT_NE(c.find("BBOX=-745600.2,-1045480.1,-742400.8,-1043000.5&"), std::string::npos) << c;
}

} // namespace
} // namespace zx::test
