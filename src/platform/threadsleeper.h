// The command line's pauses: a plain sleep of the thread.
#pragma once

#include "sleeper.h"

namespace dxfcut {

class ThreadSleeper : public Sleeper {
public:
    void sleep(int milliseconds) override;
};

} // namespace dxfcut
