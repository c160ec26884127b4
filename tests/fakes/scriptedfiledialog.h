// A file dialog for tests: answers from a script and records what it was asked.
#pragma once

#include "filedialog.h"

#include <deque>
#include <vector>

namespace dxfcut::testing {

class ScriptedFileDialog : public FileDialog {
public:
    std::deque<std::optional<std::string>> answers; // when empty, the dialog is cancelled
    std::vector<FileDialogRequest> requests;
    std::vector<FileDialogRequest> newFileRequests; // chooseNewFile's, answered from the same script

    std::optional<std::string> chooseFile(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        return next();
    }
    std::optional<std::string> chooseNewFile(const FileDialogRequest& request) override
    {
        newFileRequests.push_back(request);
        return next();
    }

private:
    std::optional<std::string> next()
    {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace dxfcut::testing
