// OPENS: the dialog's filter, folder and title, and a cancel that keeps the drawing chosen before.
#include "opens.h"

#include "fakes/scriptedfiledialog.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(Opens, RecordsTheChosenDrawingAndKeepsItOnCancel)
{
    SharedState state;
    testing::ScriptedFileDialog dialog;
    dialog.answers = {std::nullopt, "/home/op/part.DWG.txt", std::nullopt};

    OPENS(state, dialog, "/home/op");
    EXPECT_EQ(state.DrawingFileName, ""); // cancelled before any choice: the read then fails with 失敗
    OPENS(state, dialog, "/home/op");
    EXPECT_EQ(state.DrawingFileName, "/home/op/part.DWG.txt"); // any name typed by hand is taken
    OPENS(state, dialog, "/home/op");
    EXPECT_EQ(state.DrawingFileName, "/home/op/part.DWG.txt");

    ASSERT_EQ(dialog.requests.size(), 3u);
    EXPECT_EQ(dialog.requests[0].filterName, "*.dxf");
    EXPECT_EQ(dialog.requests[0].filterPattern, "*.dxf");
    EXPECT_EQ(dialog.requests[0].initialFolder, "/home/op");
    EXPECT_EQ(dialog.requests[0].title, "選擇欲載入之檔案");
}

} // namespace
} // namespace dxfcut
