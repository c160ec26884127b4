// The transfer's pauses in the window: the time passes with the window repainting, but no input is taken.
#pragma once

#include "sleeper.h"

namespace dxfcut {

class WindowSleeper : public Sleeper {
public:
    void sleep(int milliseconds) override;
};

} // namespace dxfcut
