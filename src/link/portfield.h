// The port field of the upload window (RS232-COM): a port number or a device path, turned into a device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dxfcut {

// How port numbers name devices: COM1 on Windows, /dev/ttyS0 on the others.
enum class PortNaming { Posix, Windows };

#ifdef _WIN32
inline constexpr PortNaming kNativePortNaming = PortNaming::Windows;
#else
inline constexpr PortNaming kNativePortNaming = PortNaming::Posix;
#endif

inline constexpr int kHighestPortNumber = 256;

// The device the field names, or nothing when it names none (the caller reports what was typed):
// - a text that is one number with only spaces around it is rounded half to even and names port N from 1
//   to 256: "/dev/ttyS(N-1)" or "COMN";
// - a text that starts with "/" is a device path and is used as it stands (USB adapters, pseudo-terminals);
// - anything else names no device.
std::optional<std::string> portDevice(std::string_view fieldText, PortNaming naming = kNativePortNaming);

} // namespace dxfcut
