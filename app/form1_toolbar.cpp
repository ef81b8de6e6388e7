// The toolbar, the batch-panel buttons, the height-type menu and the
// keyboard shortcuts of the main window.
#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/main_state.h"
#include "app/logic/web_links.h"
#include "batch/batch_run.h"
#include "core/conversion_state.h"
#include "core/republic_test.h"
#include "core/settings.h"
#include "platform/environment_probe.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"
#include "widgets/folder_dialog.h"
#include "widgets/float_edit.h"

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace zx {
namespace {

// The window a button would open is not part of this build.
void ToolMissing()
{
    // Shown when buttons 13 or 28 are clicked without the Tools callback that would handle them.
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            "Tato funkce není v této verzi programu k dispozici.");
}

// True only for the left button with Shift and neither Ctrl nor Alt; other modifiers are masked
// out. For example, Shift+Ctrl+left gives held = Shift|Ctrl, so the result is false.
bool ShiftLeftOnly(Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return button == Qt::LeftButton && held == Qt::ShiftModifier;
}

} // namespace

void TForm1::SpeedButton1Click()
{
    if (!Tools.ShowOptions)
        return;
    Tools.ShowOptions();
    // The options may allow typing the designation on the pages that compose it.
    const MapPage page = ActiveMapPage();
    // Edit1 becomes editable only on the Zm and TopoS42 pages, and only while AllowSheetNameEdit
    // is set.
    if (page == MapPage::Zm || page == MapPage::TopoS42)
        Edit1->setReadOnly(!settings.AllowSheetNameEdit);
}

void TForm1::SpeedButton2Click()
{
    if (Tools.ShowOrientationMap)
        Tools.ShowOrientationMap();
}

void TForm1::SpeedButton8Click()
{
    // A running copy is brought forward rather than started again.
    mainState.G7ToWinFound = platform::RaiseWindowsWithTitle("G7ToWin") > 0;
    if (!mainState.G7ToWinFound)
        platform::OpenFile(environment.G7ToWinPath);
}

// The protocol point name is chosen before printing. It is asked for only when both AskPointName
// and its callback exist; otherwise the uniform name is used. With PrintInputValues off, the
// previous name is left as it was.
void TForm1::SpeedButton9Click()
{
    if (settings.PrintInputValues) {
        if (settings.AskPointName && Tools.AskPointName)
            mainState.ProtocolPointName = Tools.AskPointName();
        else
            mainState.ProtocolPointName = settings.UniformPointName;
    }
    if (Tools.PrintPointProtocol)
        Tools.PrintPointProtocol();
}

// The press arrives through eventFilter before the click. It records whether the point goes to the
// map window (not Shift+left) or to the web portal (Shift+left), and SpeedButton13Click reads that
// choice.
void TForm1::SpeedButton13MouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    mainState.ShowPointInMapWindow = !ShiftLeftOnly(modifiers, button);
}

void TForm1::SpeedButton13Click()
{
    SpeedButton(13)->setEnabled(environment.OnlineAvailable);
    if (!mainState.ShowPointInMapWindow) {
        // The portal is given the UTM zone 33 east and north values held in the conversion state.
        platform::OpenUrl(WebMapPortalUrl(conversion.UtmZone33East, conversion.UtmZone33North));
        return;
    }
    if (!Tools.ShowComputedPointsMap) {
        ToolMissing();
        return;
    }
    // The single point goes to the map in a list of its own: the last run's
    // points stay as they are, with their count and the batch panel's buttons,
    // which keep serving them.
    Tools.ShowComputedPointsMap(mainState.CurrentPointView);
}

void TForm1::SpeedButton21Click()
{
    if (Tools.ShowLocalParamWindow)
        Tools.ShowLocalParamWindow(!mainState.LocalParamButtonAlt);
}

// A Shift+left press opens the cadastre viewer itself and leaves a mark for the click that follows
// the same press.
void TForm1::SpeedButton28MouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    if (!ShiftLeftOnly(modifiers, button))
        return;
    mainState.CadastreLinkClicked = true;
    platform::OpenUrl(CadastreViewerLink(mainState.CurrentJtskX, mainState.CurrentJtskY));
}

void TForm1::SpeedButton28Click()
{
    // The click belonging to a Shift+left press only clears the mark, so the cadastral window does
    // not open as well.
    if (mainState.CadastreLinkClicked) {
        mainState.CadastreLinkClicked = false;
        return;
    }
    if (!Tools.ShowCadastralInfo) {
        ToolMissing();
        return;
    }
    Tools.ShowCadastralInfo(false, mainState.CurrentJtskX, mainState.CurrentJtskY);
}

// The browser starts from a folder derived from whether one was chosen before, the shape output
// folder and the batch output file. Only a confirmed dialog stores a new folder.
void TForm1::SpeedButton30Click()
{
    TFolder& folder = Folder1;
    folder.LabelCaption = Q(u"Aktuálně nastavená složka");
    folder.SetNewFolderCaption(Q(u"Nová složka"));
    folder.SetShowNewFolder(true);
    folder.Folder = QString::fromStdString(
        ShapeFolderBrowserStart(batchRun.ShapeFolderChosen, environment.ShapeOutputFolder, batchRun.BatchOutputFile));
    if (folder.Execute()) {
        batchRun.ShapeFolderChosen = true;
        environment.ShapeOutputFolder = folder.Folder.toStdString();
    }
    std::string& chosen = environment.ShapeOutputFolder;
    // The stored folder always ends with '/', so file names can be appended to it directly. For
    // example, "/data/shp" becomes "/data/shp/", and an empty value becomes "/".
    if (chosen.empty() || chosen.back() != '/')
        chosen += '/';
}

void TForm1::SpeedButton32Click()
{
    if (!Tools.ShowUserPointsMap)
        return;
    Tools.ShowUserPointsMap();
}

void TForm1::SpeedButton35Click()
{
    // The elevation window is opened only for a point inside the republic; otherwise an error
    // message is shown.
    if (!IsPointInRepublic(mainState.CurrentJtskX, mainState.CurrentJtskY)) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Bod leží mimo území ČR");
        return;
    }
    if (Tools.ShowElevationWindow)
        Tools.ShowElevationWindow(mainState.CurrentJtskX, mainState.CurrentJtskY);
}

void TForm1::SpeedButton36Click()
{
    if (Tools.QueryNatureInfo)
        Tools.QueryNatureInfo(mainState.CurrentJtskX, mainState.CurrentJtskY);
}

void TForm1::SpeedButton39Click()
{
    if (Tools.Show3DView)
        Tools.Show3DView(mainState.CurrentJtskX, mainState.CurrentJtskY);
}

void TForm1::SpeedButton40Click()
{
    if (Tools.ShowCadastralInfo)
        Tools.ShowCadastralInfo(true, mainState.CurrentJtskX, mainState.CurrentJtskY);
}

void TForm1::SpeedButton41Click()
{
    if (!Tools.ComputeHorizon)
        return;
    // The wait cursor is shown only for the length of the horizon computation.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Tools.ComputeHorizon(mainState.CurrentJtskX, mainState.CurrentJtskY);
    QApplication::restoreOverrideCursor();
}

void TForm1::DisableToolbar()
{
    // The flag is set first, so RefreshToolButtons keeps the buttons off and FormKeyDown ignores
    // shortcuts until ShowResults clears it. The batch buttons 24 and 29 to 31 are not in the list
    // below.
    toolbarDisabled_ = true;
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 20, 21, 22, 23, 25, 28, 32, 33, 34, 35, 36,
                       37, 39, 40, 41})
        if (QToolButton* button = SpeedButton(number))
            button->setEnabled(false);
    Button5->setEnabled(false);
    if (Tools.OfferShownResult)
        Tools.OfferShownResult(false);
}

// t numbers the height types 1 to 5. The labels are applied for any t, but a menu item is checked
// only inside that range; for example, t = 3 checks HeightMenuItems[2].
void TForm1::ApplyHeightModeItem(int t)
{
    if (!Tools.ApplyHeightMode)
        return;
    ShowHeightLabels(Tools.ApplyHeightMode(t));
    if (t >= 1 && t <= 5)
        HeightMenuItems[static_cast<std::size_t>(t - 1)]->setChecked(true);
}

void TForm1::ShowHeightLabels(const HeightModeLabels& labels)
{
    // An empty caption or hint leaves the current text unchanged.
    if (!labels.mapCaption.empty())
        Label29->setText(Shown(labels.mapCaption));
    if (!labels.planeCaption.empty())
        Label12->setText(Shown(labels.planeCaption));
    if (!labels.geoCaption.empty())
        Label19->setText(Shown(labels.geoCaption));
    if (!labels.hint.empty())
        for (TFloatEdit* height : {FloatEdit6, FloatEdit13, FloatEdit17})
            height->setToolTip(Shown(labels.hint));
    // HeightPopupItem values count from 1, so the menu index is one less.
    if (labels.checked != HeightPopupItem::None)
        HeightMenuItems[static_cast<std::size_t>(labels.checked) - 1]->setChecked(true);
}

MainHeightContext TForm1::HeightContext() const
{
    MainHeightContext context;
    switch (ActiveMapPage()) {
    case MapPage::Zm: context.mapPage = MapPositionPage::Zm; break;
    case MapPage::TopoS42: context.mapPage = MapPositionPage::TopoS42; break;
    case MapPage::TopoWgs: context.mapPage = MapPositionPage::TopoWgs; break;
    case MapPage::Smo: context.mapPage = MapPositionPage::SmoKm; break;
    case MapPage::Cadastral2880: context.mapPage = MapPositionPage::Cadastral2880; break;
    case MapPage::Tl: context.mapPage = MapPositionPage::Tl; break;
    }
    switch (ActivePlanePage()) {
    case PlaneInputPage::Jtsk: context.planePage = PlanePage::Jtsk; break;
    case PlaneInputPage::S42: context.planePage = PlanePage::S42; break;
    case PlaneInputPage::Utm: context.planePage = PlanePage::UtmWgs84; break;
    case PlaneInputPage::Mgrs: context.planePage = PlanePage::Mgrs; break;
    case PlaneInputPage::Etrs: context.planePage = PlanePage::Etrs; break;
    case PlaneInputPage::Kfme: context.planePage = PlanePage::Kfme; break;
    default: context.planePage = PlanePage::Other; break;
    }
    // RadioButton28, 29 and 30 give 1, 2 and 3; with none of them checked the value is 4.
    context.geoDatum =
        RadioButton28->isChecked() ? 1 : RadioButton29->isChecked() ? 2 : RadioButton30->isChecked() ? 3 : 4;
    return context;
}

ProtocolFieldTexts TForm1::ProtocolFields() const
{
    ProtocolFieldTexts fields;
    fields.EllipsoidalHeights = {TextOf(Edit7), TextOf(Edit8), TextOf(Edit14), TextOf(Edit9)};
    fields.BpvHeight = TextOf(Edit17);
    fields.EvrsNrHeight = TextOf(Edit2);
    fields.Cr2005 = TextOf(Edit51);
    fields.Egg97 = TextOf(Edit52);
    fields.Egm2008 = TextOf(Edit53);
    return fields;
}

// A true result tells eventFilter to consume the key; false lets it reach the focused control.
// Alt+N, H, W, E and R select height types 1 to 5; for example, Alt+W gives t = 3. While
// HeightFromSrtm is set, these keys are consumed and nothing changes.
bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (toolbarDisabled_)
        return false;  // a batch run owns the window
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier && key == Qt::Key_I) {
        // The message appears only when the flag actually changes from off to on.
        if (!environment.OnlineAvailable) {
            environment.OnlineAvailable = true;
            platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                                    "Připojení k internetu manuálně verifikováno");
        }
        return true;
    }
    if (held == Qt::AltModifier) {
        static constexpr int kKeys[] = {Qt::Key_N, Qt::Key_H, Qt::Key_W, Qt::Key_E, Qt::Key_R};
        for (int t = 1; t <= 5; ++t) {
            if (key == kKeys[t - 1]) {
                if (!settings.HeightFromSrtm)
                    ApplyHeightModeItem(t);
                return true;
            }
        }
    }
    if (held == Qt::ControlModifier && key == Qt::Key_G) {
        // Swaps the visible local-parameter button in the same way RefreshToolButtons does.
        mainState.LocalParamButtonAlt = !mainState.LocalParamButtonAlt;
        SpeedButton(25)->setVisible(mainState.LocalParamButtonAlt);
        SpeedButton(21)->setVisible(!mainState.LocalParamButtonAlt);
        return true;
    }
    // Shift+M and Shift+P switch only while there is a window to switch to;
    // otherwise they type their capital letter.
    if (held == Qt::ShiftModifier && key == Qt::Key_M && Tools.SwitchToMapView)
        return Tools.SwitchToMapView();
    if (held == Qt::ShiftModifier && key == Qt::Key_P && Tools.SwitchToParamWindow)
        return Tools.SwitchToParamWindow();
    return false;
}

} // namespace zx
