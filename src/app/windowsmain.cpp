// The windows' program, which `dxfcut` without arguments starts: the main window in the current folder.
#include "advancedform.h"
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

int main(int argc, char* argv[])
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
