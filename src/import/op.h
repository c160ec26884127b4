// OP: the read of the chosen drawing into List1, with its dump TRY1.txt.
#pragma once

#include "dxfreader.h"
#include "filesystem.h"
#include "messagebox.h"
#include "sharedstate.h"
#include "textfiles.h"

namespace dxfcut {

// Why a read found nothing to read: no drawing was ever chosen (the first file choice was cancelled).
inline const std::string kNoDrawingChosen = "尚未選擇圖檔";
// A binary DXF, which the reader does not take.
inline const std::string kBinaryDrawing = "這是二進位格式的 DXF 圖檔,無法讀取;請在繪圖軟體中另存為 ASCII DXF 後再讀取";

// Clears List1 and reads DrawingFileName into it with XScale and YScale and the polyline and block
// options of state.Options, then dumps it to TRY1.txt.
// A read that fails (also a file that cannot be opened) shows "失敗", with the reason for a binary DXF,
// or the list-full message when the drawing has more than 32,767 records; with no drawing chosen yet
// nothing is shown. A failed read leaves List1 empty so that nothing of a partly read
// drawing is planned, and leaves TRY1.txt as it was. A dump that cannot be written is collected
// in `dumps`; the read stands.
ReadReport OP(SharedState& state, FileSystem& files, MessageBox& messages, DumpWriter& dumps);

} // namespace dxfcut
