#include "tests/app/subsystem_windows.h"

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
#include "online/cadastral_info.h"
#include "online/nature_info.h"
#include "online/ui/cadastral_info_window.h"
#include "online/ui/nature_info_window.h"
#include "terrain/elevation_query.h"
#include "terrain/progress_state.h"
#include "terrain/terrain_entries.h"
#include "terrain/ui/dialog_seams.h"
#include "terrain/ui/elevation_window.h"
#include "terrain/ui/horizon_window.h"
#include "terrain/ui/profile_caption_window.h"
#include "terrain/ui/profile_window.h"
#include "terrain/ui/progress_window.h"
#include "tests/online/online_fixture.h"
#include "tests/support/local_shift_points.h"
#include "tests/support/state_reset.h"
#include "widgets/float_edit.h"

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
    Companion companion;
};

template <class Window, class Companion>
class WithCompanion : private CompanionHolder<Companion>, public Window {
public:
    WithCompanion() : Window(this->companion) {}
};

// Ground rising gently towards the north-east, in S-JTSK and in WGS84 queries.
void InstallTerrain(const std::filesystem::path& dir)
{
    environment.ProgramDir = dir.string();
    environment.SrtmPresent = true;
    services.SrtmHeight = [](bool byJtsk, long double a, long double b) {
        return byJtsk ? 300.0L + (kX - a) / 100.0L + (kY - b) / 200.0L
                      : 300.0L + (a - 49.0L) * 400.0L + (b - 14.0L) * 100.0L;
    };
}

void WriteIdentDatabase(const std::filesystem::path& dir)
{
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
    form.ShowFromMainWindow(false, CentreAt(kLocalShiftCentreX, kLocalShiftCentreY, 400));
    form.FormActivate();
}

} // namespace

void ResetSubsystemWindowStates()
{
    ResetStates(serviceCatalogue, webAccess, cadastralInfo, natureHeights, identList, localParamState, localParams,
                selectionFrames, computedPoints, elevationQuery, progress, terrainEntries, terrainDialogs);
}

std::unique_ptr<QWidget> CadastralInfoOfPrague(const std::filesystem::path& dir)
{
    environment.ProgramDir = dir.string();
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
    HttpStandIn server;
    PointServicesAt(server.baseUrl());
    ServeAllAnswers(server);
    auto form = std::make_unique<TForm42>();
    form->QueryNatureInfo(0, kX, kY);
    return form;
}

std::unique_ptr<QWidget> LocalParamWindowOpened(const std::filesystem::path& dir)
{
    auto form = std::make_unique<WithCompanion<TForm15, TForm16>>();
    OpenLocalParamWindow(*form, dir);
    return form;
}

std::unique_ptr<QWidget> CheckTableComputed(const std::filesystem::path& dir)
{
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
    form->ShowForPoint(kX, kY);
    return form;
}

std::unique_ptr<QWidget> ProfileOfALine(const std::filesystem::path& dir)
{
    InstallTerrain(dir);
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

} // namespace zx::test
