#include "app/mainwindow.h"

#include "core/settings.h"

namespace zx {

// Captions the window with ZEMETRAX and settings.ProgramVersion, and sizes it 900 by 640.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("ZEMETRAX %1").arg(QString::fromStdString(settings.ProgramVersion)));
    resize(900, 640);
}

} // namespace zx
