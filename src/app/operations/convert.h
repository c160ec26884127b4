// `dxfcut convert`: a drawing read, planned and assembled as the windows would, without serial traffic.
#pragma once

#include "filesystem.h"
#include "jobrequest.h"
#include "sheetwriter.h"

#include <ostream>

namespace dxfcut {

// Writes the five files into the output folder and a summary of the job on `out`; messages go to `err`.
// The folder is held for the whole job: a second run into it waits, and fails naming it when it is still
// held. Returns kExitSuccess only when every file was written. With a sheet asked for, `sheets` makes its PDF
// once the program is assembled; a sheet that cannot be written is named on `err` and the other files stand.
int runConvert(const JobRequest& request, FileSystem& files, std::ostream& out, std::ostream& err,
               SheetWriter* sheets = nullptr);

} // namespace dxfcut
