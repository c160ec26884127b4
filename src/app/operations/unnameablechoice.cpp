// A file the dialog listed but could not name: its name's bytes are no UTF-8, as old Big5 names are.
#include "unnameablechoice.h"

namespace dxfcut {

const char* const kUnnameableChoiceText =
    "這個檔案或它所在資料夾的名稱含有 UTF-8 以外的位元組(例如 Big5 的檔名),視窗無法開啟它。"
    "請把檔案或資料夾改名,或在命令列用 dxfcut convert 轉換它。";

bool isUnnameableChoice(FileSystem& files, const std::string& path)
{
    // U+FFFD in UTF-8: what the dialog put in place of the bytes it could not read.
    const std::string replacement = "\xEF\xBF\xBD";
    return path.find(replacement) != std::string::npos && !files.isRegularFile(path);
}

} // namespace dxfcut
