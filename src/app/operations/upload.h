// `dxfcut upload`: the whole road from drawing to controller without windows.
#pragma once

#include "filesystem.h"
#include "jobrequest.h"
#include "serialline.h"
#include "sleeper.h"

#include <optional>
#include <ostream>
#include <string>

namespace dxfcut {

// The job and what the upload window's fields would give. Where an axis is not reversed by the request,
// DATACAD.TXT's line 2 or 3 decides; dxfcut.ini is not read.
struct UploadOptions : JobRequest {
    std::optional<std::string> port;  // else DATACAD.TXT line 1
    std::optional<std::string> speed; // else DATACAD.TXT line 5
    bool start = false;               // answers Yes to "現在執行程式?"
};

// Reads and plans the drawing, then uploads it with the same bytes and pauses as the window. Messages go to
// `err` and the first answer is taken as given; progress goes to `err` too. kExitSuccess only when the
// whole program went out.
int runUpload(const UploadOptions& options, FileSystem& files, SerialLine& line, Sleeper& sleeper, std::ostream& out,
              std::ostream& err);

} // namespace dxfcut
