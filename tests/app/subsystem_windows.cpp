/*
 * Builds each subsystem window in a state worth looking at, one factory per window, each returning
 * the window as a QWidget to the caller. A factory first fills the global states the window reads,
 * such as terrain heights, an ident database written into the given folder, a one-colour base map,
 * or local HTTP answers. It then opens the window through that window's own show or fill method.
 * Windows that need a companion for their whole life get it through CompanionHolder, whose base
 * order builds the companion first and destroys it last. ResetSubsystemWindowStates clears every
 * state these factories fill, so one factory's data does not reach the next.
 */
#include "tests/app/subsystem_windows.h"

#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/dbf_view.h"
#include "batch/shp_export.h"
#include "batch/ui/dbf_preview_window.h"
#include "batch/ui/fixed_width_window.h"
#include "batch/ui/item_order_window.h"
#include "batch/ui/parameters_window.h"
#include "batch/ui/user_format_window.h"
#include "batch/user_format.h"
#include "core/computed_points.h"
#include "core/local_param_sets.h"
#include "core/neighbour_services.h"
#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "localparams/ident_points.h"
#include "localparams/local_param_state.h"
#include "localparams/selection_frame.h"
#include "localparams/ui/check_table_window.h"
#include "localparams/ui/ident_editor_window.h"
#include "localparams/ui/local_param_window.h"
#include "localparams/ui/point_info_window.h"
#include "localparams/ui/spatial_analysis_window.h"
#include "localparams/ui/suspect_points_window.h"
#include "localparams/ui/user_frame_window.h"
#include "mapdata/data_layers.h"
#include "mapdata/label_sets.h"
#include "mapdata/point_names.h"
#include "mapdata/point_positions.h"
#include "mapdata/shp_dbf_choice.h"
#include "mapdata/ui/point_dialog.h"
#include "mapdata/ui/point_table_window.h"
#include "mapdata/ui/point_windows.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "mapdata/user_points.h"
#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/hull_cache.h"
#include "maps/map_state.h"
#include "maps/point_styles.h"
#include "maps/trans_points.h"
#include "maps/wms_settings.h"
#include "maps/ui/map_redraw.h"
#include "maps/ui/point_style_dialog.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"
#include "online/cadastral_info.h"
#include "online/nature_info.h"
#include "online/ui/cadastral_info_window.h"
#include "online/ui/nature_info_window.h"
#include "terrain/elevation_query.h"
#include "terrain/progress_state.h"
#include "terrain/terrain_entries.h"
#include "terrain/ui/elevation_window.h"
#include "terrain/ui/horizon_window.h"
#include "terrain/ui/profile_caption_window.h"
#include "terrain/ui/profile_window.h"
#include "terrain/ui/progress_window.h"
#include "terrain/ui/view3d_window.h"
#include "terrain/ui/wire_settings_dialog.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/view3d_settings.h"
#include "tests/online/online_fixture.h"
#include "tests/support/local_shift_points.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/float_edit.h"

#include <cmath>
#include <QRadioButton>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QPushButton>

namespace zx::test {
namespace {

using namespace Qt::StringLiterals;

// The Prague point of the stand-in's answers, and of the terrain below.
constexpr long double kX = 1045000.0L, kY = 745000.0L;

// A window that refers to another for its whole life (a progress window, a
// caption window, a table it fills) and keeps it: the other is built first
// and goes last.
template <class Companion>
struct CompanionHolder {
    // Held in a base class so it already exists when the window's constructor receives a reference
    // to it.
    Companion companion;
};

// The holder is listed before the window among the bases, so the companion is built before the
// window and outlives it. Private inheritance keeps it out of the window's public face.
template <class Window, class Companion>
class WithCompanion : private CompanionHolder<Companion>, public Window {
public:
    // this->companion is already constructed here, because CompanionHolder is the first base.
    WithCompanion() : Window(this->companion) {}
};

// Ground rising gently towards the north-east, in S-JTSK and in WGS84 queries.
void InstallTerrain(const std::filesystem::path& dir)
{
    environment.ProgramDir = dir.string();
    environment.SrtmPresent = true;
    // With a 2000 below kX and b 3000 below kY, the S-JTSK branch gives 300 + 20 + 15 = 335. The
    // WGS84 branch gives 300 at a = 49 and b = 14, adding 400 per unit of a and 100 per unit of b.
    services.SrtmHeight = [](bool byJtsk, long double a, long double b) {
        return byJtsk ? 300.0L + (kX - a) / 100.0L + (kY - b) / 200.0L
                      : 300.0L + (a - 49.0L) * 400.0L + (b - 14.0L) * 100.0L;
    };
}

void WriteIdentDatabase(const std::filesystem::path& dir)
{
    // The path and the present flag are set together, and the database holds the fixture's local
    // shift points.
    environment.IdentBinPath = (dir / "Ident.bin").string();
    environment.IdentBinPresent = true;
    WriteIdentBin(environment.IdentBinPath, LocalShiftPoints());
}

// The parameter window opened from the main window on the last converted
// point, the identical points around it listed.
void OpenLocalParamWindow(TForm15& form, const std::filesystem::path& dir)
{
    WriteIdentDatabase(dir);
    // The buttons of its links show; what they open is looked at on its own.
    form.Links.ShowCheckTable = [] {};
    form.Links.ShowUserFrame = [] {};
    form.Links.ShowFilter = [] {};
    form.Links.ShowMainWindow = [] {};
    // The window opens centred on the fixture's centre; FormActivate then runs as the window's
    // activation would.
    form.ShowFromMainWindow(false, CentreAt(kLocalShiftCentreX, kLocalShiftCentreY, 400));
    form.FormActivate();
}

// The batch fixtures' sample inputs.
const std::filesystem::path kBatchData =
    std::filesystem::path(ZX_TEST_DATA_DIR).parent_path().parent_path() / "batch" / "data";

std::filesystem::path WriteSample(const std::filesystem::path& dir, const std::string& name, const std::string& text)
{
    WriteFileBytes(dir / name, text);
    return dir / name;
}

// activated is emitted by hand because setCurrentIndex alone never emits it. The handlers bound to
// a user's choice therefore run here too.
void ChooseIn(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The editor opened on a file, its items read as a name, Y and X in S-JTSK.
std::unique_ptr<QWidget> UserFormatOf(const EditorInput& input)
{
    auto form = std::make_unique<TForm11>();
    form->FormShow(input);
    ChooseIn(form->ComboBox2, 2);
    ChooseIn(form->ComboBox3, 1);
    ChooseIn(form->ComboBox1, 3);
    // item counts from 0 over the item combos, so meanings 1, 3 and 4 go to the first three items.
    for (int item = 0; const int meaning : {1, 3, 4})
        ChooseIn(form->ItemCombos[static_cast<std::size_t>(item++)], meaning);
    return form;
}

// The helper windows of the user format editor share its state, which
// outlives them here as it does in the editor.
class FixedWidthSample : private CompanionHolder<UserFormatEditor>, public TForm12 {
public:
    // TForm12 receives the editor before the body runs. The body then drives the editor through a
    // user's choices: a fixed separator, group 2, subgroup 1 and three items.
    explicit FixedWidthSample(const std::filesystem::path& input) : TForm12(this->companion)
    {
        UserFormatEditor& editor = this->companion;
        editor.Show({input, false, false});
        editor.ChooseSeparator(kSeparatorFixed);
        editor.ChooseGroup(2);
        editor.ChooseSubgroup(1);
        editor.ChooseItemCount(3);
        for (int item = 1; const int meaning : {1, 3, 4})
            editor.ChooseMeaning(item++, meaning);
        // The sample grid is loaded after those choices, so it shows the file under them.
        LoadFixedGridSample();
    }
};

class DbfPreview : private CompanionHolder<UserFormatEditor>, public TForm35 {
public:
    explicit DbfPreview(const std::filesystem::path& input) : TForm35(this->companion)
    {
        // An empty text from Show means the table opened; FillDbfView then fills the preview from
        // it.
        EXPECT_EQ(this->companion.Show({input, true, false}), "");
        FillDbfView(false, 0);
        setWindowTitle(u"Náhled tabulky BODY.DBF"_s);
    }
};

// A base map of one colour, fetched from nowhere.
void InstallBaseMap()
{
    // Each fetch paints the picture one light colour and marks every layer as loaded, so the map
    // windows draw without any network access.
    baseMapSource.Fetch = [](int, const ViewGeometry&, QImage& picture) {
        picture.fill(QColor(250, 250, 240));
        for (bool& ok : mapState.LayerLoadOk)
            ok = true;
    };
}

} // namespace

void ResetSubsystemWindowStates()
{
    ResetStates(serviceCatalogue, webAccess, cadastralInfo, natureHeights, identList, localParamState, localParams,
                selectionFrames, computedPoints, elevationQuery, progress, terrainEntries, view3DGrid, view3D,
                conversionParams, batchRun, userInputFormat, inputDbfView, shpDbfChoice, mapState, transPoints,
                pointStyles, pointStyleDialog, dataLayers, labelSets, pointNames, EnteredCentre, computedHull,
                baseMapSource, wmsSettings, blendState, baseMapStore);
    // Too large for a temporary on the stack.
    const auto freshUserPoints = std::make_unique<UserPointStore>();
    // Copying a freshly built store over the global one drops every user point a factory added.
    userPointStore = *freshUserPoints;
}

std::unique_ptr<QWidget> ParametersWindow(const std::filesystem::path&)
{
    // The parameters window keeps the output order window, the TForm26 built below, as its
    // companion for life.
    return std::make_unique<WithCompanion<TForm6, TForm26>>();
}

std::unique_ptr<QWidget> ItemOrderOfTheParameters(const std::filesystem::path&)
{
    // Output switch 45 is set before the grid is filled, so the grid is filled with it on.
    conversionParams.OutputValueSwitches[45] = true;
    auto form = std::make_unique<TForm26>();
    form->FillOutputOrderGrid();
    return form;
}

std::unique_ptr<QWidget> UserFormatOfATextFile(const std::filesystem::path& dir)
{
    // A tab-separated sample with CR LF endings and no header line.
    return UserFormatOf(
        {WriteSample(dir, "body.txt", "Bod 1\t742000.50\t1044000.25\r\nBod 2\t750000.00\t1030000.00\r\n"), false, false});
}

std::unique_ptr<QWidget> UserFormatOfACsvFile(const std::filesystem::path& dir)
{
    // A header line, then a quoted name that holds the semicolon separator itself.
    return UserFormatOf(
        {WriteSample(dir, "body.csv", "nazev;Y;X;popis\r\n\"Kříž; u cesty\";742000.5;1044000.25;pole\r\n"), false, true});
}

std::unique_ptr<QWidget> FixedWidthColumnsOfASample(const std::filesystem::path& dir)
{
    // The columns are fixed-width: a ten-character name, then Y and X with one blank between them.
    return std::make_unique<FixedWidthSample>(
        WriteSample(dir, "pevny.txt", "Bod 1     742000.00 1044000.00\r\nBod 2     750000.00 1030000.00\r\n"));
}

std::unique_ptr<QWidget> DbfInputPreviewed(const std::filesystem::path& dir)
{
    // Two records are written as the shapefile body, and the preview opens its body.DBF table; the
    // second record has an empty description.
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    records[1] = {1044000.0L, 742000.0L, 312.5L, "Čáp", "hnízdo"};
    records[2] = {1030000.0L, 750000.0L, 400.0L, "Sova", ""};
    EXPECT_EQ(WritePointShapefile(dir / "body", records, 2), ShapeWriteResult::Written);
    return std::make_unique<DbfPreview>(dir / "body.DBF");
}

std::unique_ptr<QWidget> ShapefileFieldChoice(const std::filesystem::path&)
{
    shpDbfChoice.ShpDbfFileName = (kBatchData / "points.dbf").string();
    auto form = std::make_unique<TForm34>();
    form->FillDbfFieldChoice(true, true, 0);
    return form;
}

std::unique_ptr<QWidget> ComputedPointInMap(const std::filesystem::path& dir)
{
    // The map windows get the program directory with a trailing slash, unlike the terrain and
    // online factories.
    environment.ProgramDir = dir.string() + "/";
    InstallBaseMap();
    auto form = std::make_unique<TForm22>();
    PointFileViewInfo point;
    point.JtskX = kX;
    point.JtskY = kY;
    SetSingleComputedPoint(transPoints, point);
    mapState.MapViewRefit = true;
    form->ShowComputedPointsMap();
    return form;
}

std::unique_ptr<QWidget> IdenticalPointsInMap(const std::filesystem::path& dir)
{
    environment.ProgramDir = dir.string() + "/";
    InstallBaseMap();
    auto form = std::make_unique<TForm22>();
    // Three identical points lie 400 apart on a diagonal: the first has no number, and only the
    // second is selected. The last index is 2, counting from 0.
    transPoints.TransIdentPoints = {{kX, kY, "", {}}, {kX + 400, kY + 400, "0012345", {}}, {kX - 400, kY - 400, "0012346", {}}};
    transPoints.TransIdentLastIndex = 2;
    transPoints.TransIdentSelection = {false, true, false};
    // The list state is set as after a selection made from the map, with nothing changed since.
    identList.IdentSelectionFromMap = true;
    identList.IdentListChanged = false;
    mapState.MapViewRefit = true;
    form->ShowIdenticalPointsMap();
    return form;
}

std::unique_ptr<QWidget> UserPointsMap(const std::filesystem::path& dir)
{
    environment.ProgramDir = dir.string() + "/";
    environment.OnlineAvailable = true;
    InstallBaseMap();
    auto form = std::make_unique<TForm29>();
    form->ShowUserPointsMap();
    return form;
}

std::unique_ptr<QWidget> UserPointsMapWithALongFileName(const std::filesystem::path& dir)
{
    auto form = UserPointsMap(dir);
    // UserPointsMap builds a TForm29, so the cast recovers it.
    auto& map = static_cast<TForm29&>(*form);
    // As long as the window's own width holds (a longer one widens the
    // window, up to the screen, when it is set).
    map.SetUserMapCaption("Prostorová definice uživatelských bodů - soubor "
                          "/home/geodet/Dokumenty/zakázky 2026/Kolín - vytyčení hranic/body polohopisu.gpx");
    map.SetLoadedFileStatus("      načteno 11 z 11");
    // The read-out in its panels, as the pointer over the map leaves it.
    map.PictureMouseMove(kUserMapSource, 0, 400, 300);
    return form;
}

std::unique_ptr<QWidget> CoordinatesOfAClickedPoint(const std::filesystem::path&)
{
    auto form = std::make_unique<TForm23>();
    form->ShowPoint(kX, kY);
    return form;
}

std::unique_ptr<QWidget> MapSetUpNote(const std::filesystem::path&)
{
    auto form = std::make_unique<TForm25>();
    form->ShowNote("Inicializace mapového prostředí", 0x800000u);
    return form;
}

std::unique_ptr<QWidget> NewPointDefinition(const std::filesystem::path&)
{
    // PendingFromJtsk takes Y before X, the reverse of the other calls here.
    userPointStore.PendingUserPoint = PendingFromJtsk(kY, kX);
    auto form = std::make_unique<TForm30>();
    form->OpenNewPoint();
    return form;
}

std::unique_ptr<QWidget> TableOfRegisteredPoints(const std::filesystem::path&)
{
    const char* names[] = {"Kostel sv. Jakuba", "Studánka", "Rozcestí u Kříže"};
    for (int i = 0; i < 3; ++i) {
        JTSKUser u;
        // Three points 0.01 apart in latitude, all at longitude 14.42.
        PlaceFromWgs84(u, 50.08L + i * 0.01L, 14.42L, 2);
        u.Name = names[i];
        u.Description = "hraniční kámen";
        AddUserPoint(userPointStore, u);
    }
    auto form = std::make_unique<TForm31>();
    form->FillPointGrid(1, true);
    return form;
}

std::unique_ptr<QWidget> ComputedPointStyle(const std::filesystem::path&)
{
    pointStyleDialog.PointStyleSet = 2;
    pointStyleDialog.PointStyleMapType = 8;
    auto form = std::make_unique<TForm45>();
    form->ShowPointStyleDialog();
    return form;
}

std::unique_ptr<QWidget> CadastralInfoOfPrague(const std::filesystem::path& dir)
{
    environment.ProgramDir = dir.string();
    // The server ends when this function returns, so the window must receive its answers before
    // that; the test expects ShowCadastralInfo to succeed.
    HttpStandIn server;
    PointServicesAt(server.baseUrl());
    ServeAllAnswers(server);
    auto form = std::make_unique<TForm37>();
    EXPECT_TRUE(form->ShowCadastralInfo(false, false, "", kX, kY));
    return form;
}

std::unique_ptr<QWidget> NatureInfoOfPrague(const std::filesystem::path& dir)
{
    environment.ProgramDir = dir.string();
    // As above: the query runs while the local server is still alive.
    HttpStandIn server;
    PointServicesAt(server.baseUrl());
    ServeAllAnswers(server);
    auto form = std::make_unique<TForm42>();
    form->QueryNatureInfo(0, kX, kY, 0.0L);
    return form;
}

std::unique_ptr<QWidget> LocalParamWindowOpened(const std::filesystem::path& dir)
{
    // The parameter window keeps its check table as companion, and OpenLocalParamWindow fills it
    // in place.
    auto form = std::make_unique<WithCompanion<TForm15, TForm16>>();
    OpenLocalParamWindow(*form, dir);
    return form;
}

std::unique_ptr<QWidget> CheckTableComputed(const std::filesystem::path& dir)
{
    // The returned window is the table, which outlives the parameter window built on the stack.
    // That window computes into the table through Button2 and SpeedButton4.
    auto table = std::make_unique<TForm16>();
    TForm15 form(*table);
    OpenLocalParamWindow(form, dir);
    form.Button2Click();
    form.SpeedButton4Click();
    return table;
}

std::unique_ptr<QWidget> UserFrameWindow(const std::filesystem::path&)
{
    return std::make_unique<TForm19>(selectionFrames.IdentSelectionFrame);
}

std::unique_ptr<QWidget> PointInfoOfListedPoints(const std::filesystem::path& dir)
{
    // The lambda holds info by reference and runs inside SpeedButton8Click, while info is still in
    // scope and before it is returned.
    auto info = std::make_unique<TForm20>();
    TForm16 table;
    TForm15 form(table);
    OpenLocalParamWindow(form, dir);
    form.Button2Click();
    form.Links.ShowPointInfo = [&info](const IdentPointInfo& points) { info->SetPoints(points); };
    form.SpeedButton8Click();
    return info;
}

std::unique_ptr<QWidget> SpatialAnalysisOfThreePoints(const std::filesystem::path&)
{
    PointFileAnalysis& stats = computedPoints.PointFileStats;
    stats.Count = 3;
    // Three points a 2000 step apart in each coordinate, at heights 300, 450 and 600.
    stats.Points[1] = {1040000, 700000, 300};
    stats.Points[2] = {1042000, 700000, 450};
    stats.Points[3] = {1040000, 702000, 600};
    bool outdated = true;
    auto form = std::make_unique<TForm27>();
    form->FillAnalysis(stats, outdated, true);
    return form;
}

std::unique_ptr<QWidget> IdentEditorLoaded(const std::filesystem::path& dir)
{
    WriteIdentDatabase(dir);
    auto form = std::make_unique<TForm32>();
    EXPECT_TRUE(form->LoadIdentEditorGrid());
    return form;
}

std::unique_ptr<QWidget> SuspectPointsFound(const std::filesystem::path& dir)
{
    WriteIdentDatabase(dir);
    auto form = std::make_unique<TForm33>();
    // Limits low enough that the fixture's points with the larger Mxy are listed.
    form->FloatEdit1->SetText(u"2"_s);
    form->FloatEdit2->SetText(u"2"_s);
    form->Button1Click();
    return form;
}

std::unique_ptr<QWidget> ElevationOfAPoint(const std::filesystem::path& dir)
{
    InstallTerrain(dir);
    auto form = std::make_unique<TForm40>();
    // At kX, kY the installed terrain gives a height of 300.
    form->ShowForPoint(kX, kY);
    return form;
}

std::unique_ptr<QWidget> ProfileOfALine(const std::filesystem::path& dir)
{
    InstallTerrain(dir);
    // The profile window keeps its caption window as companion. The line runs to a point 2000 and
    // 3000 away, where the terrain rises from 300 to 335.
    auto form = std::make_unique<WithCompanion<TForm49, TForm51>>();
    EXPECT_TRUE(form->ShowPointProfile(kX, kY, kX - 2000.0L, kY - 3000.0L));
    return form;
}

std::unique_ptr<QWidget> StandardProfileCaption(const std::filesystem::path&)
{
    auto form = std::make_unique<TForm51>();
    form->BuildStandardProfileCaption(false, kX, kY, kX - 2000.0L, kY - 3000.0L);
    return form;
}

std::unique_ptr<QWidget> HorizonComputed(const std::filesystem::path& dir)
{
    InstallTerrain(dir);
    auto form = std::make_unique<WithCompanion<TForm60, TForm61>>();
    // ShowModally is replaced so that ComputeHorizon returns with its results instead of stopping
    // in a modal window.
    form->ShowModally = [] {};
    form->ComputeHorizon(false, -1, kX, kY);
    return form;
}

std::unique_ptr<QWidget> HorizonHeightsBeingRead(const std::filesystem::path&)
{
    auto form = std::make_unique<TForm61>();
    form->Begin(u"Generuje se horizont - načítání výškových údajů"_s);
    return form;
}

std::unique_ptr<QWidget> TerrainViewOfThePoint(const std::filesystem::path& dir)
{
    InstallTerrain(dir);
    // The grid of the point stands already: the view opens on it without a build.
    View3DGridState& g = view3DGrid;
    // A single hill 450 high at column 400, row 300, falling towards 300 far off. The rise drops
    // to 1/e about 141 cells away, since 141² is about 20000.
    for (int x = 0; x < kGrid3DColumns; ++x)
        for (int y = 0; y < kGrid3DRows; ++y)
            g.Terrain3DGrid.At(x, y) = 300.0 + 150.0 * std::exp(-((x - 400.0) * (x - 400.0) + (y - 300.0) * (y - 300.0)) / 20000.0);
    // Minimum, maximum and midpoint match the hill, 375 lying halfway between 300 and 450.
    g.Terrain3DMinHeight = 300;
    g.Terrain3DMaxHeight = 450;
    g.Terrain3DMidHeight = 375;
    // The last build records the same point and level 13 as the call below, so the grid counts as
    // current.
    g.View3DLastBuild = {kX, kY, 13, false, false};
    auto form = std::make_unique<WithCompanion<TForm47, TForm61>>();
    View3DRequest request;
    EXPECT_TRUE(form->Show3DView(13, kView3DMainWindowSource, -1, kX, kY, request));
    form->RadioButton2->click();
    return form;
}

std::unique_ptr<QWidget> WireModelSettings(const std::filesystem::path&)
{
    return std::make_unique<TForm2>();
}

} // namespace zx::test
