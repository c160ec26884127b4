// A sheet writer loaded at run time from a module, so that only a conversion that prints a job sheet
// loads the graphics libraries it is built on.
#include "loadedsheetwriter.h"

#include <dlfcn.h>

namespace dxfcut {

std::unique_ptr<SheetWriter> loadSheetWriter(const std::string& path, std::string& error)
{
    // Never closed: the writer's code lives in the module, and so does the graphics state it sets up.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        error = "無法載入工作單模組 " + path + ": " + (reason ? reason : "");
        return nullptr;
    }
    const auto factory = reinterpret_cast<SheetWriterFactory>(::dlsym(module, kSheetWriterFactory));
    if (!factory) {
        error = "工作單模組 " + path + " 不是 dxfcut 的模組";
        return nullptr;
    }
    return std::unique_ptr<SheetWriter>(factory());
}

} // namespace dxfcut
