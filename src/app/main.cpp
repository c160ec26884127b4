// dxfcut's entry point: a verb of the command line with arguments, the windows' program without them.
#include "commandline.h"
#include "companionprograms.h"
#include "listmemory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool hasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// The windows are a program of their own, so that a verb loads none of Qt's GUI libraries; it takes this
// process's place, in the same folder, with the same environment.
int startWindows(char* argv[])
{
    if (!hasDisplay()) {
        std::cerr << "dxfcut: there is no display for the windows here; the command line works without one.\n"
                     "Try: dxfcut --help\n";
        return 1;
    }
    const std::string windows = dxfcut::companionPath(dxfcut::kWindowsProgram);
    ::execv(windows.c_str(), argv);
    std::cerr << "dxfcut: the windows' program " << windows << " could not be started: " << std::strerror(errno)
              << "\n";
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return startWindows(argv);
    dxfcut::keepFreedMemory();
    return dxfcut::runCommandLine(std::vector<std::string>(argv, argv + argc));
}
