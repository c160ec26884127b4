// A serial line adapter loaded at run time from a module, so that only the verb that talks to the
// controller loads the libraries it is built on.
#pragma once

#include "serialline.h"

#include <memory>
#include <string>

namespace dxfcut {

// The name a serial line module gives its factory: it returns a new line that the caller owns.
inline constexpr const char* kSerialLineFactory = "dxfcutCreateSerialLine";
using SerialLineFactory = SerialLine* (*)();

// Loads the module at `path` (once; it stays loaded for the life of the process) and makes a line from it;
// nullptr, with `error` saying why in the operator's words, when the module cannot be loaded.
std::unique_ptr<SerialLine> loadSerialLine(const std::string& path, std::string& error);

} // namespace dxfcut
