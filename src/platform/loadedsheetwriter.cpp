// A sheet writer loaded at run time from a module, so that only a conversion that prints a job sheet
// loads the graphics libraries it is built on.
#include "loadedsheetwriter.h"

#include "loadedmodule.h"

namespace dxfcut {

std::unique_ptr<SheetWriter> loadSheetWriter(const std::string& path, std::string& error)
{
    const auto factory =
        reinterpret_cast<SheetWriterFactory>(loadedFactory(path, kSheetWriterFactory, "工作單模組", error));
    return factory ? std::unique_ptr<SheetWriter>(factory()) : nullptr;
}

} // namespace dxfcut
