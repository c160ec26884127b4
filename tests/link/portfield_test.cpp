// The port field: port numbers rounded half to even and kept to 1...256, device paths as they stand.
#include "portfield.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(PortField, NamesTheDeviceOrNothing)
{
    const struct {
        const char* text;
        const char* posix; // nullptr: names no device
        const char* windows;
    } rows[] = {
        {"1", "/dev/ttyS0", "COM1"},
        {" 3 ", "/dev/ttyS2", "COM3"}, // blanks around the number
        {"2.5", "/dev/ttyS1", "COM2"}, // halves go to the even neighbour
        {"3.5", "/dev/ttyS3", "COM4"},
        {"1.4999", "/dev/ttyS0", "COM1"},
        {"0.6", "/dev/ttyS0", "COM1"},
        {"5.", "/dev/ttyS4", "COM5"},
        {"+2", "/dev/ttyS1", "COM2"},
        {"1e1", "/dev/ttyS9", "COM10"},
        {"256", "/dev/ttyS255", "COM256"},
        {"256.5", "/dev/ttyS255", "COM256"}, // 256 is even
        {"256.6", nullptr, nullptr},
        {"257", nullptr, nullptr},
        {"0", nullptr, nullptr},
        {"0.5", nullptr, nullptr}, // rounds to 0
        {"-1", nullptr, nullptr},
        {"1e400", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"   ", nullptr, nullptr},
        {".", nullptr, nullptr},
        {"COM1", nullptr, nullptr},
        {"3a", nullptr, nullptr},
        {"3 4", nullptr, nullptr},
        {"\t3", nullptr, nullptr},         // a tab is no blank
        {" /dev/pts/3", nullptr, nullptr}, // a path must start with "/"
        {"/dev/pts/3", "/dev/pts/3", "/dev/pts/3"},
        {"/dev/ttyUSB0 ", "/dev/ttyUSB0 ", "/dev/ttyUSB0 "}, // used as it stands
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        const auto posix = portDevice(row.text, PortNaming::Posix);
        const auto windows = portDevice(row.text, PortNaming::Windows);
        ASSERT_EQ(posix.has_value(), row.posix != nullptr);
        ASSERT_EQ(windows.has_value(), row.windows != nullptr);
        if (posix) {
            EXPECT_EQ(*posix, row.posix);
        }
        if (windows) {
            EXPECT_EQ(*windows, row.windows);
        }
    }
}

} // namespace
} // namespace dxfcut
