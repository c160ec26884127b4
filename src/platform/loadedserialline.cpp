// A serial line adapter loaded at run time from a module, so that only the verb that talks to the
// controller loads the libraries it is built on.
#include "loadedserialline.h"

#include <dlfcn.h>

namespace dxfcut {

std::unique_ptr<SerialLine> loadSerialLine(const std::string& path, std::string& error)
{
    // Never closed: the line's code lives in the module, and so does the library state it sets up.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        error = "無法載入連接埠模組 " + path + ": " + (reason ? reason : "");
        return nullptr;
    }
    const auto factory = reinterpret_cast<SerialLineFactory>(::dlsym(module, kSerialLineFactory));
    if (!factory) {
        error = "連接埠模組 " + path + " 不是 dxfcut 的模組";
        return nullptr;
    }
    return std::unique_ptr<SerialLine>(factory());
}

} // namespace dxfcut
