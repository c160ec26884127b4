// Lines in the lists and files are Big5 bytes; the windows show them as text.
#pragma once

#include <QString>

#include <string>

namespace dxfcut {

QString fromBig5(const std::string& bytes);

} // namespace dxfcut
