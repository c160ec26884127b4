// dxfcut's entry point: the main window without arguments, a verb of the command line with them.
#include "advancedform.h"
#include "commandline.h"
#include "filesystem.h"
#include "mainwindow.h"
#include "mainwindowlogic.h"
#include "qtfiledialog.h"
#include "qtmessagebox.h"
#include "qtoptionsstore.h"
#include "qtserialline.h"
#include "qttranslations.h"
#include "sharedstate.h"
#include "windowsleeper.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <iostream>

namespace {

bool hasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

int runWindows(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("dxfcut");
    dxfcut::installQtTranslations(application);
    dxfcut::SharedState state;
    dxfcut::LocalFileSystem files;
    dxfcut::QtMessageBox messages;
    dxfcut::QtFileDialog dialog;
    const std::string workingFolder = QFile::encodeName(QDir::currentPath()).toStdString();
    if (!dxfcut::startUp(state, files, messages, workingFolder))
        return 1;
    dxfcut::QtSerialLine line;
    dxfcut::WindowSleeper sleeper;
    // dxfcut.ini sits beside DATACAD.TXT, in the folder the program was started in.
    dxfcut::QtOptionsStore optionsStore(dxfcut::pathInFolder(workingFolder, dxfcut::kOptionsFileName));
    state.Options = dxfcut::loadAdvancedOptions(optionsStore, messages);
    const dxfcut::Ports ports{files, messages, dialog, line, sleeper, &optionsStore};
    dxfcut::Form1 window(state, ports, QFile::encodeName(QDir::homePath()).toStdString(), workingFolder);
    messages.setParent(&window);
    dialog.setParent(&window);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 && !hasDisplay()) {
        std::cerr << "dxfcut: there is no display for the windows here; the command line works without one.\n"
                     "Try: dxfcut --help\n";
        return 1;
    }
    if (argc < 2)
        return runWindows(argc, argv);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("dxfcut");
    return dxfcut::runCommandLine(QCoreApplication::arguments());
}
