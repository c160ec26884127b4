// A sheet writer loaded at run time from a module, so that only a conversion that prints a job sheet
// loads the graphics libraries it is built on.
#pragma once

#include "sheetwriter.h"

#include <memory>
#include <string>

namespace dxfcut {

// The name a sheet writer module gives its factory: it returns a new writer that the caller owns.
inline constexpr const char* kSheetWriterFactory = "dxfcutCreateSheetWriter";
using SheetWriterFactory = SheetWriter* (*)();

// Loads the module at `path` (once; it stays loaded for the life of the process) and makes a writer from
// it; nullptr, with `error` saying why in the operator's words, when the module cannot be loaded.
std::unique_ptr<SheetWriter> loadSheetWriter(const std::string& path, std::string& error);

} // namespace dxfcut
