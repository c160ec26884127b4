// Run-time modules: loaded once and never closed, as their code and the library state they set up must
// outlast every object they make.
#include "loadedmodule.h"

#include <dlfcn.h>

namespace dxfcut {

void* loadedFactory(const std::string& path, const char* symbol, const std::string& what, std::string& error)
{
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        error = "無法載入" + what + " " + path + ": " + (reason ? reason : "");
        return nullptr;
    }
    void* factory = ::dlsym(module, symbol);
    if (!factory)
        error = what + " " + path + " 不是 dxfcut 的模組";
    return factory;
}

} // namespace dxfcut
