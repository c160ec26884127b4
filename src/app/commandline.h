// The verbs of `dxfcut` and their options, parsed from the command line.
#pragma once

#include <QStringList>

namespace dxfcut {

// Runs the verb the arguments name and returns the process's exit code.
int runCommandLine(const QStringList& arguments);

} // namespace dxfcut
