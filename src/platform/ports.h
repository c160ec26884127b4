// The ports the windows talk through, in one bundle that the program or a test builds once.
#pragma once

#include "filedialog.h"
#include "filesystem.h"
#include "messagebox.h"
#include "optionsstore.h"
#include "serialline.h"
#include "sheetprinter.h"
#include "sheetwriter.h"
#include "sleeper.h"

namespace dxfcut {

struct Ports {
    FileSystem& files;
    MessageBox& messages;
    FileDialog& dialog;
    SerialLine& line;
    Sleeper& sleeper;
    OptionsStore* options = nullptr; // keeps what 進階設定 sets; none: the options hold for this run only
    SheetWriter* sheets = nullptr;   // the job sheet's PDF; none: 列印工作單 is not offered
    SheetPrinter* printer = nullptr; // none: the sheet goes into a PDF file only
};

} // namespace dxfcut
