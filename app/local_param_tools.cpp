/*
 * Connects the main window's local-parameter buttons, and Form15's links, to the windows held in
 * LocalParamWindows. Every lambda captures the windows or the main window by reference, so both
 * must outlive the tools and links installed here. LastConvertedPoint reads mainState and the
 * conversion state when a button is pressed, so Form15 gets the point computed last rather than
 * the one current at installation.
 */
#include "app/local_param_tools.h"

#include "app/form1.h"
#include "app/logic/main_state.h"
#include "core/conversion_state.h"
#include "core/settings.h"
#include "localparams/selection_frame.h"
#include "widgets/window_offset.h"

#include <QToolButton>

namespace zx {

namespace {

// The last converted point as the centre of the identical points.
IdentPoint LastConvertedPoint()
{
    IdentPoint p;
    p.X = mainState.CurrentJtskX;
    p.Y = mainState.CurrentJtskY;
    p.H = conversion.PointHeight;
    p.X05 = conversion.Jtsk05X;
    p.Y05 = conversion.Jtsk05Y;
    p.B = conversion.Etrs89Latitude;
    p.L = conversion.Etrs89Longitude;
    p.h = conversion.Etrs89EllipsoidalHeight;
    return p;
}

} // namespace

// form15 and form19 keep references given here; form16 is declared before form15 in the struct, so
// it is already constructed when form15 receives it.
LocalParamWindows::LocalParamWindows() : form15(form16), form19(selectionFrames.IdentSelectionFrame) {}

void InstallLocalParamTools(TForm1& form1, LocalParamWindows& w)
{
    Form1Tools& tools = form1.Tools;
    tools.ShowLocalParamWindow = [&w](bool handOverPoint) {
        w.form15.ShowFromMainWindow(!handOverPoint, LastConvertedPoint());
    };
    tools.ShowLocalParamSettings = [&w] { w.form17.exec(); };
    tools.SwitchToParamWindow = [&w] {
        // False tells the caller that Form15 was not open, so there was nothing to switch to.
        if (!w.form15.isVisible())
            return false;
        ShowWindowAtOffset(w.form15, {w.form15.ParamFormOffsetX, w.form15.ParamFormOffsetY});
        return true;
    };

    LocalParamWindowLinks& links = w.form15.Links;
    links.ShowCheckTable = [&w] { w.form16.exec(); };
    links.ShowUserFrame = [&w] { w.form19.exec(); };
    links.ShowPointInfo = [&w](const IdentPointInfo& info) {
        w.form20.SetPoints(info);
        w.form20.exec();
    };
    links.ShowFilter = [&w] { w.form24.exec(); };
    links.ShowMainWindow = [&form1] {
        ShowWindowAtOffset(form1, {environment.MainFormOffsetX, environment.MainFormOffsetY});
    };
    links.EnableMainSwitch = [&form1](bool on) { form1.SpeedButton(26)->setEnabled(on); };
}

} // namespace zx
