// The command line's pauses: a plain sleep of the thread.
#include "threadsleeper.h"

#include <chrono>
#include <thread>

namespace dxfcut {

void ThreadSleeper::sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace dxfcut
