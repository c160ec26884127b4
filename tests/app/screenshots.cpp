// Renders the windows from the sample drawing into PNG files for the README: `make screenshots`.
#include "mainwindow.h"
#include "mainwindowlogic.h"
#include "previewwindow.h"

#include "fakes/scriptedfiledialog.h"
#include "qtmessagebox.h"
#include "qtserialline.h"
#include "threadsleeper.h"
#include "windowsleeper.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <iostream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: dxfcut_screenshots EXAMPLES_DIR OUTPUT_DIR\n";
        return 2;
    }
    const std::string examples = QDir(argv[1]).absolutePath().toStdString();
    const QString output = QDir(argv[2]).absolutePath();

    dxfcut::SharedState state;
    dxfcut::LocalFileSystem files;
    dxfcut::QtMessageBox messages;
    dxfcut::testing::ScriptedFileDialog dialog;
    dialog.answers = {examples + "/bracket.dxf"};
    if (!dxfcut::startUp(state, files, messages, examples))
        return 1;

    dxfcut::QtSerialLine line;
    dxfcut::ThreadSleeper sleeper;
    dxfcut::Form1 window(state, {files, messages, dialog, line, sleeper}, examples, examples);
    window.show();
    window.findChild<QPushButton*>("Command2")->click();
    window.findChild<QPushButton*>("Command4")->click();
    dxfcut::DISP* preview = window.preview();
    preview->findChild<QRadioButton*>("Option1_0")->click();
    QApplication::processEvents();

    bool saved = window.grab().save(output + "/form1.png") && preview->grab().save(output + "/disp.png");
    window.findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    saved = saved && window.upload()->grab().save(output + "/upload.png");
    std::cout << (saved ? "wrote " : "could not write ") << output.toStdString()
              << "/form1.png, disp.png and upload.png\n";
    return saved ? 0 : 1;
}
