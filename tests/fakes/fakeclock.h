// Virtual time for tests: a clock that only the fake sleep moves, so pauses are checked without waiting.
#pragma once

#include "serialline.h"
#include "sleeper.h"

#include <vector>

namespace dxfcut::testing {

struct FakeClock {
    long now = 0; // milliseconds since the test began
};

class FakeSleeper : public Sleeper {
public:
    explicit FakeSleeper(FakeClock& clock) : m_clock(clock) {}
    std::vector<int> sleeps; // every pause asked for, in milliseconds

    void sleep(int milliseconds) override
    {
        sleeps.push_back(milliseconds);
        m_clock.now += milliseconds;
    }

private:
    FakeClock& m_clock;
};

} // namespace dxfcut::testing
