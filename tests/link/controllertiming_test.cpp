// The transfer time against the pauses the exchange really takes, and the seconds left beside the slider.
#include "controllerlink.h"
#include "controllertiming.h"

#include "fakes/fakeserialline.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

// Stops the controller, sets the speed and downloads `lines` lines on a virtual clock.
struct TimedExchange {
    testing::FakeClock clock;
    testing::FakeSleeper sleeper{clock};
    testing::FakeSerialLine line{clock};
    testing::ScriptedMessageBox messages;
    testing::RecordingProgress progress{clock};

    explicit TimedExchange(int lines)
    {
        WorkingList program("List4");
        for (int index = 0; index < lines; ++index)
            program.append("MA " + std::to_string(index) + ",0;");
        ControllerLink link(line, sleeper, messages);
        EXPECT_EQ(link.StopRunningProgram("/dev/ttyS0"), StopOutcome::Stopped);
        link.sendSpeed("5");
        link.download(program, progress);
    }
};

TEST(ControllerTiming, TheTransferTimeIsEveryPauseOfTheExchange)
{
    const struct {
        int lines;
        double seconds; // 50 ms a line, 200 ms after the probe, 3 x 200 ms between the escapes
    } rows[] = {{0, 0.8}, {1, 0.85}, {120, 6.8}, {WorkingList::kMaxLines, 1639.15}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines);
        const TimedExchange exchange(row.lines);
        EXPECT_NEAR(transferSeconds(row.lines), row.seconds, 1e-9);
        EXPECT_NEAR(transferSeconds(row.lines), static_cast<double>(exchange.clock.now) / 1000, 1e-9);
    }
}

TEST(ControllerTiming, TheSecondsLeftAreThePausesStillAheadRoundedDown)
{
    const TimedExchange exchange(126);
    const long end = exchange.clock.now;
    ASSERT_EQ(exchange.progress.linesSent.size(), 126u);
    for (const auto& [index, time] : exchange.progress.linesSent) {
        SCOPED_TRACE(index);
        EXPECT_EQ(secondsLeft(index + 1, 126), (end - time) / 1000);
    }
    const struct {
        int sent, count, seconds;
    } rows[] = {{1, 126, 6}, {106, 126, 1}, {107, 126, 0}, {126, 126, 0}, {0, 0, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(secondsLeft(row.sent, row.count), row.seconds) << row.sent << " of " << row.count;
}

} // namespace
} // namespace dxfcut
