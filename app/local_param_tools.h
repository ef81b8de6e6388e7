#pragma once

// The local-parameter windows, created once with the program, and the main
// window's buttons that open them.

#include "localparams/ui/check_table_window.h"
#include "localparams/ui/ident_filter_window.h"
#include "localparams/ui/local_param_settings_window.h"
#include "localparams/ui/local_param_window.h"
#include "localparams/ui/point_info_window.h"
#include "localparams/ui/user_frame_window.h"

namespace zx {

class TForm1;

struct LocalParamWindows {
    LocalParamWindows();
    TForm16 form16;
    TForm15 form15;
    TForm17 form17;
    TForm19 form19;
    TForm20 form20;
    TForm24 form24;
};

// Fills the main window's tools (Form15 and its switch key, Form17) and
// Form15's links to the main window and to the dialogs it opens.
void InstallLocalParamTools(TForm1& form1, LocalParamWindows& windows);

} // namespace zx
