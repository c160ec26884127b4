// The transfer's pauses as the logic sees them.
#pragma once

namespace dxfcut {

// The transfer's fixed pauses. The window's sleep keeps repainting; the tests' sleep advances a virtual clock.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleep(int milliseconds) = 0;
};

} // namespace dxfcut
