/*
 * Starts the Qt application, shows the main window and runs the event loop until it exits.
 */
#include "app/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    zx::MainWindow window;
    window.show();
    return application.exec();
}
