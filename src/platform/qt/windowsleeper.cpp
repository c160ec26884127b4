// The transfer's pauses in the window: the time passes with the window repainting, but no input is taken.
#include "windowsleeper.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace dxfcut {

void WindowSleeper::sleep(int milliseconds)
{
    // Paint and timer events run while the operator's clicks and keys wait: a transfer of minutes does
    // not freeze the window, and nothing can be started in the middle of it.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const qint64 left = milliseconds - elapsed.elapsed();
    if (left > 0) // a timer may fire a little early; the pause is never shorter than asked
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

} // namespace dxfcut
