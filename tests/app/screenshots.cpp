// Renders the windows from the sample drawing into PNG files for the README: `make screenshots`.
#include "mainwindow.h"
#include "mainwindowlogic.h"
#include "pdfsheetwriter.h"
#include "previewwindow.h"

#include "fakes/scriptedfiledialog.h"
#include "qtmessagebox.h"
#include "qtserialline.h"
#include "threadsleeper.h"
#include "windowsleeper.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

#include <iostream>

namespace {

// 順序 a few steps in, the step box beside the preview: the screen around both, as a display shows them.
bool grabSteps(dxfcut::DISP& preview, const QString& file)
{
    constexpr int kStepsShown = 6;
    QDialog* box = preview.ownStepBox().box();
    bool saved = false;
    int answered = 0;
    std::function<void()> answer = [&] {
        if (++answered < kStepsShown) {
            box->findChild<QPushButton*>("stepNext")->click();
            QTimer::singleShot(50, answer);
            return;
        }
        const QRect both = preview.frameGeometry().united(box->frameGeometry()).adjusted(-4, -4, 4, 4);
        saved = preview.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()).save(file);
        box->findChild<QPushButton*>("stepStop")->click();
    };
    QTimer::singleShot(300, answer);
    preview.findChild<QPushButton*>("Command3")->click(); // returns once the last answer is given
    return saved;
}

} // namespace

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
    dxfcut::PdfSheetWriter sheets; // so that 列印工作單 shows among the buttons
    dxfcut::Form1 window(state, {files, messages, dialog, line, sleeper, nullptr, &sheets}, examples, examples);
    window.show();
    window.findChild<QPushButton*>("Command2")->click();
    window.findChild<QPushButton*>("Command4")->click();
    dxfcut::DISP* preview = window.preview(); // it opens on 全圖
    // The pointer over the bracket's lower left corner, so that its drawing point shows beside the picture.
    const QPoint pointer(preview->picture()->width() / 4, preview->picture()->height() * 3 / 4);
    QMouseEvent moved(QEvent::MouseMove, pointer, preview->picture()->mapToGlobal(pointer), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(preview->picture(), &moved);
    QApplication::processEvents();

    bool saved = window.grab().save(output + "/form1.png") && preview->grab().save(output + "/disp.png");
    window.move(0, preview->frameGeometry().bottom() + 40); // out from behind the two in the picture
    saved = saved && grabSteps(*preview, output + "/steps.png");
    window.findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    saved = saved && window.upload()->grab().save(output + "/upload.png");
    std::cout << (saved ? "wrote " : "could not write ") << output.toStdString()
              << "/form1.png, disp.png, steps.png and upload.png\n";
    return saved ? 0 : 1;
}
