// A serial line adapter loaded at run time from a module, so that only the verb that talks to the
// controller loads the libraries it is built on.
#include "loadedserialline.h"

#include "loadedmodule.h"

namespace dxfcut {

std::unique_ptr<SerialLine> loadSerialLine(const std::string& path, std::string& error)
{
    const auto factory =
        reinterpret_cast<SerialLineFactory>(loadedFactory(path, kSerialLineFactory, "連接埠模組", error));
    return factory ? std::unique_ptr<SerialLine>(factory()) : nullptr;
}

} // namespace dxfcut
