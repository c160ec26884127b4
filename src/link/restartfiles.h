// The files of a restart from contour N, named apart from the whole job's so that it never replaces them.
#pragma once

#include <string>

namespace dxfcut {

// Which files an assembly writes: the whole job's (contour 0) or a restart's from contour N.
struct ProgramFileNames {
    std::string commands; // CSR.txt, or CSR-from-N.txt
    std::string program;  // LIST4.txt, or LIST4-from-N.txt
    std::string info;     // LIST4.info.txt, or LIST4-from-N.info.txt
};

ProgramFileNames programFileNames(int restartFrom);

} // namespace dxfcut
