// A start chosen in the preview: with leads the plate is planned again from there, until the next read.
#include "mainwindowlogic.h"
#include "startchoice.h"

#include "fakes/fakefilesystem.h"
#include "fakes/scriptedmessagebox.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

// A plate of 100 by 60 drawing units, counter-clockwise from its bottom left corner.
const char* const kPlate = "0\nSECTION\n2\nENTITIES\n"
                           "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n0\n"
                           "0\nLINE\n8\n0\n10\n100\n20\n0\n11\n100\n21\n60\n"
                           "0\nLINE\n8\n0\n10\n100\n20\n60\n11\n0\n21\n60\n"
                           "0\nLINE\n8\n0\n10\n0\n20\n60\n11\n0\n21\n0\n"
                           "0\nENDSEC\n0\nEOF\n";

struct Session {
    testing::FakeFileSystem files;
    testing::ScriptedMessageBox messages;
    SharedState state;

    explicit Session(double leadIn)
    {
        files.files["part.dxf"] = kPlate;
        state.Options.leadIn = leadIn;
        takeDrawing(state, "part.dxf");
    }
    // The plan's first record after the leading travel mark: the plate's lead-in with leads on.
    std::string firstCut() const { return state.List6.lines().at(1); }
};

TEST(StartChoice, APointOnThePlateIsWhereItsLeadMeetsItUntilTheNextRead)
{
    Session session(3);
    planDrawing(session.state, session.files, session.messages);
    EXPECT_EQ(session.firstCut(), "LINE 5000,-300,5000,0");
    // The preview shows the plan mirrored in X: its right edge lies at x = -100 there.
    const std::optional<PlanSummary> replanned =
        chooseStart(session.state, session.files, session.messages, {-10000, 3000}, {-1, 1});
    ASSERT_TRUE(replanned.has_value());
    EXPECT_EQ(replanned->contoursWithLead, 1);
    EXPECT_EQ(session.state.chosenStarts, (std::vector<Point>{{10000, 3000}}));
    EXPECT_EQ(session.firstCut(), "LINE 10300,3000,10000,3000");
    planDrawing(session.state, session.files, session.messages);
    EXPECT_TRUE(session.state.chosenStarts.empty());
    EXPECT_EQ(session.firstCut(), "LINE 5000,-300,5000,0");
}

TEST(StartChoice, WithoutLeadsAClickChoosesNothing)
{
    Session session(0);
    planDrawing(session.state, session.files, session.messages);
    const std::vector<std::string> plan = session.state.List6.lines();
    EXPECT_FALSE(chooseStart(session.state, session.files, session.messages, {10000, 3000}, {1, 1}).has_value());
    EXPECT_TRUE(session.state.chosenStarts.empty());
    EXPECT_EQ(session.state.List6.lines(), plan);
}

} // namespace
} // namespace dxfcut
