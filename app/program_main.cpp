#include "app/program_main.h"

#include "app/form1.h"
#include "app/logic/startup.h"
#include "core/conversion_hub.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/system_probe.h"
#include "widgets/jd_message_box.h"

#include <QApplication>

namespace zx {

int ProgramMain(int argc, char* argv[])
{
    // Module initialisation: the conversion core's input state and epochs,
    // and the services it reaches in the sheet code.
    TransfInitialization();
    InstallConversionServices();

    QApplication application(argc, argv);
    platform::QtPlatform platform;
    platform.Install();
    JdMessageBoxService messageBox;
    messageBox.Install();
    platform::SystemProbe probe;
    platform::services.environmentProbe = &probe;

    // The main window first: the windows created after it read what its
    // creation probed.  The other windows join here as their subsystems come.
    TForm1 form1;
    form1.FormCreate(QApplication::applicationFilePath().toStdString());
    form1.show();
    const int result = QApplication::exec();
    platform::services.environmentProbe = nullptr;
    return result;
}

} // namespace zx
