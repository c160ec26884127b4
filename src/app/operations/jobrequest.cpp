// One job as the command line asks for it: the drawing, the folders and the settings it is planned with.
#include "jobrequest.h"

#include "textfiles.h"

#include <filesystem>

namespace dxfcut {

std::unique_ptr<FolderLock> takeOutputFolder(const JobRequest& request, FileSystem& files, std::ostream& err)
{
    if (!request.outputFolder.empty() && !files.makeFolder(request.outputFolder)) {
        err << "dxfcut: cannot create the output folder " << request.outputFolder << '\n';
        return nullptr;
    }
    auto hold = holdOutputFolder(files, request.outputFolder);
    if (!hold)
        err << "dxfcut: " << folderBusyMessage(request.outputFolder) << '\n';
    return hold;
}

void startJob(SharedState& state, const JobRequest& request, std::int16_t xDirection, std::int16_t yDirection)
{
    std::error_code error;
    state.StartFolder = std::filesystem::current_path(error).string();
    state.XDirection = xDirection;
    state.YDirection = yDirection;
    state.XScale = 100;
    state.YScale = 100;
    state.DrawingFileName = request.drawing;
    state.Options = request.options;
}

ProgramFolders programFolders(const JobRequest& request)
{
    return {request.templateFolder, request.outputFolder};
}

} // namespace dxfcut
