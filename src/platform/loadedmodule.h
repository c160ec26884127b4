// The factory a run-time module offers: the one door through which the verbs reach code built on libraries
// they do not load themselves.
#pragma once

#include <string>

namespace dxfcut {

// The address of `symbol` in the module at `path`, loaded for good; null, with `error` naming the module
// (`what`, as the operator should read it) and why, when it cannot be loaded or is no module of ours.
void* loadedFactory(const std::string& path, const char* symbol, const std::string& what, std::string& error);

} // namespace dxfcut
