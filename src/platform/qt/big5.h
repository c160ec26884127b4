// Lines in the lists and files are Big5 bytes; the windows show them as text.
#pragma once

#include <QString>

#include <string>

namespace dxfcut {

QString fromBig5(const std::string& bytes);
// Characters that Big5 cannot hold become "?", as the controller's code page would have them.
std::string toBig5(const QString& text);

} // namespace dxfcut
