#pragma once

// The main window's entries into the information windows: the cadastre
// buttons and "Informace o přírodních podmínkách".

namespace zx {

struct Form1Tools;

// Fills the cadastral and natural-conditions members; the windows must
// already be created (Form37, Form42).
void InstallOnlineTools(Form1Tools& tools);

} // namespace zx
