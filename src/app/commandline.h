// The verbs of `dxfcut` and their options, parsed from the command line.
#pragma once

#include <string>
#include <vector>

namespace dxfcut {

// Runs the verb the arguments name (argv as given, the program's name first) and returns the process's
// exit code.
int runCommandLine(const std::vector<std::string>& arguments);

} // namespace dxfcut
