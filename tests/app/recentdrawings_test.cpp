// The last folder and the recent drawings: kept in dxfcut.ini, newest first, missing files left out, drops.
#include "recentdrawings.h"

#include "fakes/fakefilesystem.h"
#include "fakes/fakeoptionsstore.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(DrawingHistory, IsWrittenToTheStoreAndReadBackBesideTheOtherKeys)
{
    testing::FakeOptionsStore store;
    store.entries["polylines"] = "true"; // an option of 進階設定 stays as it is
    DrawingHistory history;
    rememberDrawing(history, "/parts/a.dxf", true);
    rememberDrawing(history, "/parts/old/b.dxf", true);
    ASSERT_TRUE(saveDrawingHistory(store, history));
    EXPECT_EQ(store.entries["last_folder"], "/parts/old");
    EXPECT_EQ(store.entries["recent_1"], "/parts/old/b.dxf");
    EXPECT_EQ(store.entries["recent_2"], "/parts/a.dxf");
    EXPECT_EQ(store.entries["recent_8"], "");
    EXPECT_EQ(store.entries["polylines"], "true");

    const DrawingHistory loaded = loadDrawingHistory(store);
    EXPECT_EQ(loaded.lastFolder, "/parts/old");
    EXPECT_EQ(loaded.recent, (std::vector<std::string>{"/parts/old/b.dxf", "/parts/a.dxf"}));

    testing::FakeOptionsStore empty; // no dxfcut.ini yet
    EXPECT_EQ(loadDrawingHistory(empty).lastFolder, "");
    EXPECT_TRUE(loadDrawingHistory(empty).recent.empty());
    empty.writable = false;
    EXPECT_FALSE(saveDrawingHistory(empty, history));
}

TEST(DrawingHistory, KeepsTheNewestFirstEachOnceUpToEight)
{
    DrawingHistory history;
    for (int drawing = 1; drawing <= 10; ++drawing)
        rememberDrawing(history, "/d/" + std::to_string(drawing) + ".dxf", true);
    ASSERT_EQ(history.recent.size(), kRecentDrawingCount);
    EXPECT_EQ(history.recent.front(), "/d/10.dxf");
    EXPECT_EQ(history.recent.back(), "/d/3.dxf"); // 1 and 2 fell off the end

    rememberDrawing(history, "/d/5.dxf", true); // read again: moved up, not doubled
    EXPECT_EQ(history.recent.front(), "/d/5.dxf");
    EXPECT_EQ(std::count(history.recent.begin(), history.recent.end(), "/d/5.dxf"), 1);
    EXPECT_EQ(history.recent.size(), kRecentDrawingCount);

    rememberDrawing(history, "/broken/x.dxf", false); // a failed read: its folder only
    EXPECT_EQ(history.lastFolder, "/broken");
    EXPECT_EQ(history.recent.front(), "/d/5.dxf");

    testing::FakeOptionsStore store; // a hand-edited file with a path twice and a gap
    store.entries = {{"recent_1", "/a.dxf"}, {"recent_2", "/a.dxf"}, {"recent_4", "/b.dxf"}};
    EXPECT_EQ(loadDrawingHistory(store).recent, (std::vector<std::string>{"/a.dxf", "/b.dxf"}));
}

TEST(DrawingHistory, OffersOnlyDrawingsThatStillExist)
{
    testing::FakeFileSystem files;
    files.files["/d/kept.dxf"] = "";
    files.files["/d/also.dxf"] = "";
    files.folders.insert("/d/folder.dxf");
    EXPECT_EQ(existingDrawings({"/d/kept.dxf", "/d/gone.dxf", "/d/folder.dxf", "/d/also.dxf"}, files),
              (std::vector<std::string>{"/d/kept.dxf", "/d/also.dxf"}));
}

TEST(DrawingHistory, FolderOfAPathAndTheDrawingOfADrop)
{
    const struct {
        const char* path;
        const char* folder;
    } rows[] = {{"/parts/a.dxf", "/parts"}, {"/a.dxf", "/"}, {"a.dxf", ""}, {"/x/y/z.DXF", "/x/y"}};
    for (const auto& row : rows)
        EXPECT_EQ(folderOf(row.path), row.folder) << row.path;

    EXPECT_EQ(droppedDrawing({"/notes.txt", "/p/Part.DXF", "/p/b.dxf"}), "/p/Part.DXF");
    EXPECT_EQ(droppedDrawing({"/p/a.dxf.bak", "/p/.dxf", "/p/dxf"}), std::nullopt);
    EXPECT_EQ(droppedDrawing({}), std::nullopt);
}

} // namespace
} // namespace dxfcut
