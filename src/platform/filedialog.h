// The file-open dialog as the logic asks for it: a filter, an initial folder and a title.
#pragma once

#include <optional>
#include <string>

namespace dxfcut {

struct FileDialogRequest {
    std::string filterName;    // what the filter is shown as
    std::string filterPattern; // which files it matches
    std::string initialFolder;
    std::string title;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The chosen path; nothing when the operator cancelled or the dialog failed.
    virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
    // The same for a file to be written, which need not exist yet; `initialFolder` may end in a file name
    // that the dialog offers.
    virtual std::optional<std::string> chooseNewFile(const FileDialogRequest& request) = 0;
};

} // namespace dxfcut
