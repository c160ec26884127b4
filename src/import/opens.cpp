// OPENS: the operator chooses the drawing to read.
#include "opens.h"

namespace dxfcut {

void OPENS(SharedState& state, FileDialog& dialog, const std::string& initialFolder)
{
    const FileDialogRequest request{"*.dxf", "*.dxf", initialFolder, "選擇欲載入之檔案"};
    if (auto chosen = dialog.chooseFile(request))
        state.DrawingFileName = *chosen;
}

} // namespace dxfcut
