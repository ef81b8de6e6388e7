/*
 * Starts the program: installs the conversion core's services, builds the Qt application and
 * platform services, creates each window as a local of this function, wires the windows together
 * through callbacks and runs the main window's message loop. The callbacks are lambdas capturing
 * these locals by reference, so they are valid only while this function runs, and the windows live
 * exactly as long as the loop. Global pointers set to locals (the environment probe, Form37 and
 * Form42) are cleared after the loop, before the locals are destroyed.
 */
#include "app/program_main.h"

#include "app/contact_window.h"
#include "app/distance_window.h"
#include "app/form1.h"
#include "app/info_coord_window.h"
#include "app/local_param_tools.h"
#include "app/map_windows_install.h"
#include "app/user_points_install.h"
#include "app/search_window_install.h"
#include "app/logic/main_state.h"
#include "app/logic/startup.h"
#include "app/online_tools.h"
#include "app/view3d_install.h"
#include "app/options_window.h"
#include "app/orientation_window.h"
#include "app/point_protocol_print.h"
#include "app/video_guide_window.h"
#include "batch/batch_run.h"
#include "batch/geographic_readers.h"
#include "batch/shp_export.h"
#include "batch/shp_reader.h"
#include "batch/ui/item_order_window.h"
#include "batch/ui/parameters_window.h"
#include "batch/ui/point_name_window.h"
#include "batch/ui/user_format_window.h"
#include "batch/user_format_reader.h"
#include "core/computed_points.h"
#include "core/conversion_hub.h"
#include "core/numeric_locale.h"
#include "maps/ui/imagery_windows.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"
#include "localparams/ui/ident_editor_window.h"
#include "localparams/ui/spatial_analysis_window.h"
#include "mapdata/ui/map_data_windows.h"
#include "mapdata/ui/shp_dbf_dialog.h"
#include "online/admin_units_query.h"
#include "online/defunct_settlements.h"
#include "online/ui/cadastral_info_window.h"
#include "online/ui/nature_info_window.h"
#include "online/ui/online_windows.h"
#include "online/ui/search_window.h"
#include "platform/message_box.h"
#include "platform/qt/czech_texts.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/system_probe.h"
#include "platform/window_widths.h"
#include "sheets/designation_compose.h"
#include "sheets/sheet_state.h"
#include "sheets/ui/quadrant_extent_window.h"
#include "sheets/ui/set_map_window.h"
#include "sheets/ui/sheet_corners_window.h"
#include "sheets/ui/sheet_dimensions_window.h"
#include "sheets/ui/smo_table_window.h"
#include "sheets/ui/zabaged_window.h"
#include "terrain/terrain_entries.h"
#include "terrain/ui/terrain_windows.h"
#include "widgets/jd_message_box.h"
#include "widgets/print_printer.h"
#include "widgets/prn_cells.h"

#include <QApplication>

#include <fstream>

namespace zx {

int ProgramMain(int argc, char* argv[])
{
    // Module initialisation: the conversion core's input state and epochs,
    // and the services it reaches in the sheet code.
    TransfInitialization();
    InstallConversionServices();
    InstallGeographicReaders();
    InstallShapeAndUserFormatReaders();
    InstallAdminUnitsService();

    // QApplication must exist before any widget is created, so every window below comes after it.
    QApplication application(argc, argv);
    // On Unix, constructing QApplication sets the C locale from the environment, so the numeric
    // locale is set again right after it.
    KeepNumbersInCLocale();
    // Qt's own dialogs (files, colours, fonts, printing) speak Czech like the rest.
    platform::InstallQtTranslations();
    platform::QtPlatform platform;
    platform.Install();
    platform::InstallTitleWidthRule();
    JdMessageBoxService messageBox;
    messageBox.Install();
    platform::SystemProbe probe;
    // probe is a local that outlives the loop; the pointer is reset at the end, before probe is
    // destroyed.
    platform::services.environmentProbe = &probe;

    // Every window once, the main window first: the windows created after it
    // read what its creation probed.  The others follow in the program's order.
    TForm1 form1;
    form1.FormCreate(QApplication::applicationFilePath().toStdString());
    TForm4 form4;
    TForm8 form8;
    TForm9 form9;
    TForm3 form3;
    TForm5 form5;
    TForm10 form10;
    TForm13 form13;
    TForm14 form14;
    TForm21 form21;
    TForm50 form50;
    TForm53 form53;
    TForm57 form57;
    TForm7 form7;
    TForm26 form26;
    // form6 is built from form26, so form26 must be declared before it; locals are destroyed in
    // reverse order, so form26 also goes after form6.
    TForm6 form6(form26);
    TForm11 form11;
    TForm34 form34;
    TForm32 form32;
    TForm27 form27;
    LocalParamWindows localParamWindows;
    TForm37 form37;
    TForm42 form42;
    // These globals point at locals and are reset to null after the loop.
    Form37 = &form37;
    Form42 = &form42;
    TPrnCells protocolCells;
    SystemPrinterDevice printer;
    TerrainWindows terrain;
    terrain.Install();

    Form1Tools& tools = form1.Tools;
    tools.ShowOptions = [&form53] { form53.exec(); };
    // The returned labels are default-constructed; form53 delivers the real ones through
    // OnHeightLabels, wired below.
    tools.ApplyHeightMode = [&form53](int t) {
        form53.ApplyHeightMode(t);  // relabels through OnHeightLabels
        return HeightModeLabels{};
    };
    form53.HeightContext = [&form1] { return form1.HeightContext(); };
    form53.OnHeightLabels = [&form1](const HeightModeLabels& labels) { form1.HeightLabelsChanged(labels); };
    form53.OnOptionsApplied = [&form1](const OptionsApplyResult& result) { form1.OptionsApplied(result); };
    tools.ShowSheetDimensions = [&form4] { form4.exec(); };
    tools.ShowSheetCorners = [&form8](const SheetListArray& sheetList) {
        form8.FillSheetCorners(sheetList);
        form8.exec();
    };
    tools.ShowQuadrantExtent = [&form9] { form9.exec(); };
    tools.FillQuadrantExtent = [&form9] { form9.FillFromLastPoint(); };
    tools.ShowRecomputedCoordinates = [&form10] { form10.exec(); };
    tools.ShowSmoDesignationTable = [&form13] { form13.exec(); };
    form13.ChooseTown = [&form1](const std::string& townName) { form1.ChooseSmoTown(townName); };
    tools.ShowZabagedSegment = [&form14] { form14.exec(); };
    // mainState's current coordinates are read at each call, not when the callback is set.
    tools.ShowOrientationMap = [&form3] { form3.ShowPoint(mainState.CurrentJtskX, mainState.CurrentJtskY); };
    tools.ShowContact = [&form5] { form5.exec(); };
    tools.ShowDistance = [&form21] { form21.exec(); };
    tools.ShowVideoGuides = [&form50] { form50.show(); };
    tools.AskPointName = [&form7] { return form7.AskName(); };
    tools.ShowConversionParams = [&form6] { form6.exec(); };
    form6.OnConfirmed = [&form1] { form1.ConversionParamsConfirmed(); };
    form6.OnOutputFileRenamed = [&form1] { form1.ShowBatchFiles(); };
    tools.ShowUserFormatEditor = [&form11] {
        // The input is opened once as a test, so that a file held by another program is told at once.
        const BatchRunVars& r = batchRun;
        // Opening fails when the file is missing or held; either way the editor is not shown.
        if (!std::ifstream(r.BatchInputFile, std::ios::binary)) {
            platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Vstupní soubor je používán jiným programem");
            return;
        }
        form11.ShowFor({r.BatchInputFile, r.InputIsDbf, r.InputIsCsv});
    };
    tools.WriteShapeFiles = WriteShapeFiles;
    SetShpAttributeDialog([&form34](const std::filesystem::path& dbf) { return form34.AskAttributes(dbf); });
    // Because everything is captured by reference, each print reads the field texts and the
    // selected SMO data as they are at that moment.
    tools.PrintPointProtocol = [&] {
        const ProtocolSources sources{form1.ProtocolFields(), designationPages.SelectedSmoNomenclature,
                                      sheetState.SelectedSmoSheet};
        PrintPointProtocol(protocolCells, printer, sources);
    };
    // form22 and form29 are created only here, after the Form1 tools, but before the install calls
    // that take them.
    TForm22 form22;
    TForm29 form29;
    InstallMapWindows(form1, form22, form29);
    MapDataWindows mapDataWindows;
    InstallMapDataWindows(form1, form22, form29, terrain.form60, mapDataWindows);
    InstallView3D(form1, form22, form29, terrain.form47);
    InstallView3DLabelsAndPrint(terrain.form47, mapDataWindows);
    InstallMapWindowDialogs(form22, form29, form3, form57);
    UserPointWindows userPointWindows;
    InstallUserPointWindows(form1, form22, form29, form34, userPointWindows);
    ImageryWindows imagery;
    imagery.Install(form22, form29);
    tools.ShowWmsSettings = [&imagery] { imagery.ShowWmsSettings(); };
    // A damaged defunct-settlement table is told once; its names stay off.
    if (const DefunctSettlementTable& defunct = DefunctSettlements(); !defunct.Error.empty())
        platform::ShowErrorMessage(defunct.Error);
    TForm44 form44;
    InstallSearchWindow(form44, form22, form29);
    tools.ShowIdentEditor = [&form32] {
        // The editor opens only when its grid loads.
        if (form32.LoadIdentEditorGrid())
            form32.exec();
    };
    tools.ShowSpatialAnalysis = [&form27](const std::function<void()>& analysed) {
        // The analysis is filled, the caller's analysed callback runs, and only then is the dialog
        // shown modally.
        form27.FillAnalysis(computedPoints.PointFileStats, batchRun.PointAnalysisOutdated,
                           computedPointFlags.FilePointsAvailable);
        analysed();
        form27.exec();
    };
    InstallLocalParamTools(form1, localParamWindows);
    InstallIdentMapLinks(form1, localParamWindows.form15, form22);
    InstallOnlineTools(tools);
    tools.ShowElevationWindow = terrainEntries.ShowElevationAnalysis;
    tools.ComputeHorizon = [](long double x, long double y) { terrainEntries.ComputeHorizon(-1, x, y); };
    form21.ShowPointProfile = terrainEntries.ShowPointProfile;
    form21.ShowProfileWindow = terrainEntries.ShowProfileWindow;
    // Refreshing comes after every tool callback is assigned.
    form1.RefreshToolButtons();
    form1.show();

    // The loop ends when the main window closes; its result is returned only after the globals are
    // cleared.
    const int result = form1.RunMessageLoop();
    platform::services.environmentProbe = nullptr;
    Form37 = nullptr;
    Form42 = nullptr;
    return result;
}

} // namespace zx
