// Where the programs and modules that `dxfcut` hands work to are found: beside it, or in its lib folder.
#include "companionprograms.h"

#include <unistd.h>

#include <array>

namespace dxfcut {
namespace {

// The folder of the running program's file, whatever name or link it was started by.
std::string programFolder()
{
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return ".";
    const std::string program(path.data(), std::size_t(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string(".") : program.substr(0, slash);
}

} // namespace

std::string companionPath(const std::string& name)
{
    const std::string folder = programFolder();
    const std::string beside = folder + "/" + name;
    if (::access(beside.c_str(), F_OK) == 0)
        return beside;
    // Installed, the program is in /usr/bin and what only it starts is in /usr/lib/dxfcut.
    const std::string installed = folder + "/../lib/dxfcut/" + name;
    return ::access(installed.c_str(), F_OK) == 0 ? installed : beside;
}

} // namespace dxfcut
