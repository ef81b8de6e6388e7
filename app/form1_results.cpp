// The result display of the main window and the state of the tool buttons
// that follows it.
#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/main_state.h"
#include "app/logic/missing_files.h"
#include "app/logic/result_texts.h"
#include "app/page_tabs.h"
#include "core/conversion_state.h"
#include "core/settings.h"
#include "maps/map_state.h"
#include "terrain/terrain_grid_3d.h"
#include "widgets/page_control98.h"
#include "widgets/tool_hint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace zx {
namespace {

// Replaces the whole content of the list, one row per line, each through Shown. An empty vector
// leaves the list empty.
void FillList(QListWidget* list, const std::vector<std::string>& lines)
{
    list->clear();
    for (const std::string& line : lines)
        list->addItem(Shown(line));
}

} // namespace

// Takes a snapshot of the output choices from the check boxes, radio groups and combos. Every
// formatter below is given this snapshot rather than reading the controls itself.
ResultOptions TForm1::ReadResultOptions() const
{
    ResultOptions o;
    o.Jtsk05 = CheckBox8->isChecked();
    o.S42Zone3 = CheckBox4->isChecked();
    o.UtmZone33 = CheckBox1->isChecked();
    o.EtrsZone33 = CheckBox9->isChecked();
    // RadioButton38, 39 and 40 give 1, 2 and 3. With none of the three checked the value is 4.
    o.XyzEllipsoid = RadioButton38->isChecked()   ? 1
                     : RadioButton39->isChecked() ? 2
                     : RadioButton40->isChecked() ? 3
                                                  : 4;
    o.XyzAtEllipsoid = CheckBox13->isChecked();
    o.MgrsPrecisionIndex = ComboBox30->currentIndex();
    o.GeorefPrecisionIndex = ComboBox35->currentIndex();
    // RadioButton52 gives 1 and RadioButton53 gives 2. Anything else gives 3, the same value
    // ShowGeographicTexts receives.
    o.GeoFormat = RadioButton52->isChecked() ? 1 : RadioButton53->isChecked() ? 2 : 3;
    return o;
}

// Fills every result field after a conversion and reopens the toolbar. The fields are refilled
// from the formatter structs, in the same groups that the check-box and combo handlers below
// refresh one by one.
void TForm1::ShowResults()
{
    PrepareResults();
    // The 3D view opened from here stands on this point.
    View3DStateRecord& view3D = mapState.View3DState;
    // The main window's slot of the 3D-view request holds the current JTSK point and the non-map
    // zoom. OptionsApplied rewrites the same zoom slot when the settings change.
    view3D.Source = kView3DMainWindowSource;
    view3D.RequestX[kView3DMainWindowSource] = mainState.CurrentJtskX;
    view3D.RequestY[kView3DMainWindowSource] = mainState.CurrentJtskY;
    view3D.RequestZoom[kView3DMainWindowSource] = settings.Zoom3DNonMap;
    const ResultOptions o = ReadResultOptions();
    Label50->setText(Shown(MethodName(settings.MapCoordMethod)));
    ShowSheetList();
    const PlaneResultTexts p = FormatPlaneResults(o);
    // The pointers point into p, which lives until the end of the method, so the table stays valid
    // for the loop below.
    const std::pair<QLineEdit*, const std::string*> plane[] = {
        {Edit4, &p.Edit4},   {Edit5, &p.Edit5},   {Edit11, &p.Edit11}, {Edit10, &p.Edit10}, {Edit28, &p.Edit28},
        {Edit35, &p.Edit35}, {Edit36, &p.Edit36}, {Edit37, &p.Edit37}, {Edit38, &p.Edit38}, {Edit39, &p.Edit39},
        {Edit40, &p.Edit40}, {Edit41, &p.Edit41}, {Edit42, &p.Edit42}, {Edit43, &p.Edit43}, {Edit44, &p.Edit44},
    };
    for (const auto& [edit, text] : plane)
        SetTextOf(edit, *text);
    SetTextOf(Edit46, FormatMgrs(o.MgrsPrecisionIndex));
    SetTextOf(Edit48, FormatGeoref(o.GeorefPrecisionIndex));
    SetTextOf(Edit6, conversion.KfmeText);
    ShowGeographicTexts(o.GeoFormat);
    const HeightTexts h = FormatHeights();
    const std::pair<QLineEdit*, const std::string*> heights[] = {
        {Edit7, &h.Edit7},   {Edit8, &h.Edit8},   {Edit14, &h.Edit14}, {Edit9, &h.Edit9},   {Edit17, &h.Edit17},
        {Edit2, &h.Edit2},   {Edit23, &h.Edit23}, {Edit51, &h.Edit51}, {Edit52, &h.Edit52}, {Edit53, &h.Edit53},
    };
    for (const auto& [edit, text] : heights)
        SetTextOf(edit, *text);
    // This is the same call GeocentricEllipsoidClick makes, so a later change of the ellipsoid
    // radio buttons or CheckBox13 redraws exactly these three fields.
    const GeocentricTexts g = FormatGeocentric(o.XyzEllipsoid, o.XyzAtEllipsoid);
    SetTextOf(Edit20, g.Edit20);
    SetTextOf(Edit26, g.Edit26);
    SetTextOf(Edit27, g.Edit27);
    const EpochTexts e = FormatEpochs();
    SetTextOf(Edit34, e.Edit34);
    Edit34->setToolTip(Shown(e.Edit34Hint));
    SetTextOf(Edit50, e.Edit50);
    Edit50->setToolTip(Shown(e.Edit50Hint));
    if (Tools.FillQuadrantExtent)
        Tools.FillQuadrantExtent();
    // The identical points listed around the previous point no longer fit.
    flags.IdentListOutdated = true;
    // Both flags are cleared before RefreshToolButtons. This reopens the buttons that
    // DisableToolbar closed, and re-enables printing (button 9) after OptionsApplied marked the
    // protocol as outdated.
    toolbarDisabled_ = false;
    protocolOutdated_ = false;
    RefreshToolButtons();
    // The shown result is offered here with true, and withdrawn with false by ClearResults and
    // DisableToolbar.
    if (Tools.OfferShownResult)
        Tools.OfferShownResult(true);
}

// The result state and the buttons are always reset. The visible fields are emptied only when
// ClearOutputOnFailure is set; otherwise the last values stay on screen.
void TForm1::ClearResults()
{
    ClearResultState();
    RefreshToolButtons();
    if (Tools.OfferShownResult)
        Tools.OfferShownResult(false);
    if (!settings.ClearOutputOnFailure)
        return;
    for (QLineEdit* edit : {Edit4,  Edit5,  Edit11, Edit10, Edit28, Edit35, Edit36, Edit37, Edit38, Edit39, Edit40,
                            Edit41, Edit42, Edit43, Edit44, Edit46, Edit48, Edit6,  Edit15, Edit16, Edit17, Edit7,
                            Edit2,  Edit23, Edit18, Edit19, Edit8,  Edit21, Edit22, Edit14, Edit34, Edit50, Edit24,
                            Edit25, Edit9,  Edit20, Edit26, Edit27, Edit51, Edit52, Edit53})
        edit->clear();
    Edit34->setToolTip(QString());
    Edit50->setToolTip(QString());
    // Only the four sheet lists are cleared; ListBox9 keeps the header that FormCreate put there.
    for (QListWidget* list : {ListBox10, ListBox12, ListBox1, ListBox2})
        list->clear();
}

void TForm1::ShowSheetList()
{
    ListBox9->setVisible(true);
    ListBox10->setVisible(true);
    FillList(ListBox10, SheetListRows());
    const SmoPanelTexts smo = FormatSmoPanel();
    Panel11->setVisible(smo.Visible);
    // ListBox12 is refilled only while its panel is shown, so a hidden panel keeps its earlier
    // lines.
    if (smo.Visible)
        FillList(ListBox12, smo.Lines);
    Label55->setVisible(settings.FederalSmoNamesOut);
    const CadastralPanelTexts cadastral = FormatCadastralPanel();
    // Both cadastral lists are filled even when Panel4 ends up hidden.
    FillList(ListBox1, cadastral.Gusterberg);
    FillList(ListBox2, cadastral.SvatyStepan);
    Panel4->setVisible(cadastral.Visible);
}

void TForm1::ShowGeographicTexts(int format)
{
    const GeographicTexts t = FormatGeographic(format);
    const std::pair<QLineEdit*, const std::string*> fields[] = {
        {Edit15, &t.Edit15}, {Edit16, &t.Edit16}, {Edit18, &t.Edit18}, {Edit19, &t.Edit19},
        {Edit21, &t.Edit21}, {Edit22, &t.Edit22}, {Edit24, &t.Edit24}, {Edit25, &t.Edit25},
    };
    for (const auto& [edit, text] : fields)
        SetTextOf(edit, *text);
}

void TForm1::ShowGeographic()
{
    ShowGeographicTexts(ReadResultOptions().GeoFormat);
}

// The captions follow the check box every time. The values are reformatted only when Edit4 already
// holds text, so a click with no shown result changes just the labels.
void TForm1::CheckBox8Click()
{
    const bool jtsk05 = CheckBox8->isChecked();
    Label22->setText(jtsk05 ? QStringLiteral("Y-JTSK/05 [m]") : QStringLiteral("Y-JTSK [m]"));
    Label23->setText(jtsk05 ? QStringLiteral("X-JTSK/05 [m]") : QStringLiteral("X-JTSK [m]"));
    if (Edit4->text().isEmpty())
        return;
    // The whole plane set is formatted, but only the two JTSK fields this box affects are
    // rewritten.
    const PlaneResultTexts p = FormatPlaneResults(ReadResultOptions());
    SetTextOf(Edit4, p.Edit4);
    SetTextOf(Edit5, p.Edit5);
}

// Guarded by Edit10, and refreshes the three S-42 fields.
void TForm1::CheckBox4Click()
{
    if (Edit10->text().isEmpty())
        return;
    const PlaneResultTexts p = FormatPlaneResults(ReadResultOptions());
    SetTextOf(Edit10, p.Edit10);
    SetTextOf(Edit11, p.Edit11);
    SetTextOf(Edit28, p.Edit28);
}

// Guarded by Edit36, and refreshes the three UTM fields Edit35 to Edit37.
void TForm1::CheckBox1Click()
{
    if (Edit36->text().isEmpty())
        return;
    const PlaneResultTexts p = FormatPlaneResults(ReadResultOptions());
    SetTextOf(Edit35, p.Edit35);
    SetTextOf(Edit36, p.Edit36);
    SetTextOf(Edit37, p.Edit37);
}

void TForm1::CheckBox9Click()
{
    if (Edit39->text().isEmpty())
        return;
    const PlaneResultTexts p = FormatPlaneResults(ReadResultOptions());
    SetTextOf(Edit38, p.Edit38);
    SetTextOf(Edit39, p.Edit39);
    SetTextOf(Edit40, p.Edit40);
}

// The captions switch between the h and e variants. The values are then redrawn through the same
// path as a change of ellipsoid.
void TForm1::CheckBox13Click()
{
    const bool atEllipsoid = CheckBox13->isChecked();
    LabelXh->setText(atEllipsoid ? QStringLiteral("Xe [m]") : QStringLiteral("Xh [m]"));
    LabelYh->setText(atEllipsoid ? QStringLiteral("Ye [m]") : QStringLiteral("Yh [m]"));
    LabelZh->setText(atEllipsoid ? QStringLiteral("Ze [m]") : QStringLiteral("Zh [m]"));
    GeocentricEllipsoidClick();
}

void TForm1::GeocentricEllipsoidClick()
{
    if (Edit20->text().isEmpty())
        return;
    const ResultOptions o = ReadResultOptions();
    const GeocentricTexts g = FormatGeocentric(o.XyzEllipsoid, o.XyzAtEllipsoid);
    SetTextOf(Edit20, g.Edit20);
    SetTextOf(Edit26, g.Edit26);
    SetTextOf(Edit27, g.Edit27);
}

// A new precision is applied only to a shown MGRS text. ComboBox35Change does the same for Edit48.
void TForm1::ComboBox30Change()
{
    if (!Edit46->text().isEmpty())
        SetTextOf(Edit46, FormatMgrs(ComboBox30->currentIndex()));
}

void TForm1::ComboBox35Change()
{
    if (!Edit48->text().isEmpty())
        SetTextOf(Edit48, FormatGeoref(ComboBox35->currentIndex()));
}

void TForm1::GeoFormatClick()
{
    if (!Edit15->text().isEmpty())
        ShowGeographic();
}

void TForm1::ResultPagesChange(TPageControl98* pages)
{
    BoldActiveTab(*pages);
}

// Recomputes every toolbar button from the result flag, the probed environment and which Tools
// callbacks are set. bool(t.X) is true only when that callback exists. For example, button 9 is on
// only with a result, a current protocol, a printer and PrintPointProtocol; after OptionsApplied
// sets protocolOutdated_, it stays off until ShowResults.
void TForm1::RefreshToolButtons()
{
    const bool result = flags.ResultAvailable;
    const Environment& env = environment;
    const Form1Tools& t = Tools;
    const auto set = [this](int number, bool enabled) {
        // A button number with no button is skipped. Every button set through this lambda is off
        // while toolbarDisabled_ is set, whatever its condition.
        if (QToolButton* button = SpeedButton(number))
            button->setEnabled(enabled && !toolbarDisabled_);
    };
    set(1, bool(t.ShowOptions));
    set(2, result && bool(t.ShowOrientationMap));
    set(3, true);
    set(4, bool(t.ShowSheetDimensions));
    set(5, bool(t.ShowContact));
    set(8, !env.G7ToWinPath.empty());
    set(9, result && !protocolOutdated_ && env.PrinterPresent && bool(t.PrintPointProtocol));
    set(10, result && bool(t.ShowSheetCorners));
    set(11, result && bool(t.ShowQuadrantExtent));
    set(13, result && env.OnlineAvailable);
    set(14, result && flags.OutputMapSet && bool(t.ShowRecomputedCoordinates));
    // On the SMO page, outside the toolbar: a batch run leaves it alone.
    SpeedButton(18)->setEnabled(bool(t.ShowSmoDesignationTable));
    set(20, result && bool(t.ShowZabagedSegment));
    set(21, result && env.IdentBinPresent && bool(t.ShowLocalParamWindow));
    set(25, result && env.IdentBinPresent && bool(t.ShowLocalParamWindow));
    // Buttons 21 and 25 share one enable condition, but only one of them is visible. Ctrl+G in
    // FormKeyDown flips LocalParamButtonAlt and swaps them the same way.
    SpeedButton(21)->setVisible(!mainState.LocalParamButtonAlt);
    SpeedButton(25)->setVisible(mainState.LocalParamButtonAlt);
    set(22, bool(t.ShowLocalParamSettings));
    set(23, bool(t.ShowDistance));
    // The two switch buttons are enabled by the windows they switch to.
    if (!t.SwitchToParamWindow || toolbarDisabled_)
        set(26, false);
    // Buttons 26 and 27 are only ever turned off here, never on.
    if (!t.SwitchToMapView || toolbarDisabled_)
        set(27, false);
    set(28, result && env.OnlineAvailable);
    set(32, env.OnlineAvailable && bool(t.ShowUserPointsMap));
    set(33, env.IdentBinPresent && bool(t.ShowIdentEditor));
    set(34, env.OnlineAvailable && bool(t.ShowWmsSettings));
    set(35, result && (env.OnlineAvailable || env.SrtmPresent) && bool(t.ShowElevationWindow));
    set(36, result && env.OnlineAvailable && bool(t.QueryNatureInfo));
    set(37, env.VideoGuidesPresent && bool(t.ShowVideoGuides));
    set(39, result && env.SrtmPresent && bool(t.Show3DView));
    set(40, result && env.OnlineAvailable && bool(t.ShowCadastralInfo));
    set(41, result && env.SrtmPresent && bool(t.ComputeHorizon));
    // A tool off for a missing file says which file and where it belongs.
    const std::string noIdent = MissingFileReason(ProgramFile::IdentBin, env.IdentBinPresent, env.ProgramDir);
    // The reason texts come from MissingFileReason with the presence flag and the program folder.
    // Button 29 gets the identical-point reason as well.
    const std::string noGrid = MissingFileReason(ProgramFile::SrtmGrid, env.SrtmPresent, env.ProgramDir);
    for (int number : {21, 25, 33, 29})
        SetToolHintReason(*SpeedButton(number), noIdent);
    for (int number : {39, 41})
        SetToolHintReason(*SpeedButton(number), noGrid);
    // The batch panel: its run enables the point tools; the folder choice always works.
    set(30, true);
    if (!t.ShowBatchPointsMap)
        set(24, false);
    if (!t.SelectRelevantIdentPoints)
        set(29, false);
    if (!t.ShowSpatialAnalysis)
        set(31, false);
    // The batch buttons are refreshed last, after the toolbar buttons.
    RefreshBatchButtons();
}

} // namespace zx
