// The windows' program, which `dxfcut` without arguments starts: the main window in the current folder.
#include "advancedform.h"
#include "filesystem.h"
#include "listmemory.h"
#include "mainwindow.h"
#include "mainwindowlogic.h"
#include "pdfsheetwriter.h"
#include "qtfiledialog.h"
#include "qtmessagebox.h"
#include "qtoptionsstore.h"
#include "qtpathnames.h"
#include "qtserialline.h"
#include "qtsheetprinter.h"
#include "qttranslations.h"
#include "sharedstate.h"
#include "windowsleeper.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <filesystem>

namespace {

// dxfcut.ini is kept through Qt, which cannot name this folder: the advanced settings start as their
// defaults and a save fails, rather than land in a folder of another name.
const char* const kUnnameableFolderText =
    "目前資料夾的名稱含有 UTF-8 以外的位元組(例如 Big5 的資料夾名稱),進階設定無法在這裡讀取或存入 "
    "dxfcut.ini。請在名稱只有 UTF-8 字元的資料夾中啟動 dxfcut。";

} // namespace

int main(int argc, char* argv[])
{
    // The windows plan as the verbs do, a drawing after another: their lists keep their memory the same way.
    dxfcut::keepFreedMemory();
    QApplication application(argc, argv);
    QApplication::setApplicationName("dxfcut");
    dxfcut::installQtTranslations(application);
    dxfcut::SharedState state;
    dxfcut::LocalFileSystem files;
    dxfcut::QtMessageBox messages;
    dxfcut::QtFileDialog dialog;
    // The folder's own bytes: Qt's text of it would name another folder when they are no UTF-8.
    const std::string workingFolder = std::filesystem::current_path().string();
    if (!dxfcut::startUp(state, files, messages, workingFolder))
        return 1;
    if (!dxfcut::qtCanName(workingFolder))
        messages.show(kUnnameableFolderText, dxfcut::MessageButtons::Ok, dxfcut::kMessageTitle);
    dxfcut::QtSerialLine line;
    dxfcut::WindowSleeper sleeper;
    // dxfcut.ini sits beside DATACAD.TXT, in the folder the program was started in.
    dxfcut::QtOptionsStore optionsStore(dxfcut::pathInFolder(workingFolder, dxfcut::kOptionsFileName));
    state.Options = dxfcut::loadAdvancedOptions(optionsStore, messages);
    dxfcut::PdfSheetWriter sheets;
    dxfcut::QtSheetPrinter printer;
    const dxfcut::Ports ports{files, messages, dialog, line, sleeper, &optionsStore, &sheets, &printer};
    dxfcut::Form1 window(state, ports, QFile::encodeName(QDir::homePath()).toStdString(), workingFolder);
    messages.setParent(&window);
    dialog.setParent(&window);
    printer.setParent(&window);
    window.show();
    return QApplication::exec();
}
