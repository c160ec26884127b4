// The files of a restart from contour N, named apart from the whole job's so that it never replaces them.
#include "restartfiles.h"

#include "programinfo.h"

namespace dxfcut {

ProgramFileNames programFileNames(int restartFrom)
{
    if (restartFrom <= 0)
        return {"CSR.txt", "LIST4.txt", kProgramInfoFileName};
    const std::string from = "-from-" + std::to_string(restartFrom);
    return {"CSR" + from + ".txt", "LIST4" + from + ".txt", "LIST4" + from + ".info.txt"};
}

} // namespace dxfcut
