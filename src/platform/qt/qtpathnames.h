// Whether Qt can name a file by its path's bytes: a name that is no UTF-8 (an old Big5 name) it cannot.
#pragma once

#include <string>

namespace dxfcut {

// True when the bytes, taken as Qt's text of a file name and back, are the same bytes; otherwise Qt would
// reach another file, whose name has U+FFFD where the bytes were.
bool qtCanName(const std::string& path);

} // namespace dxfcut
