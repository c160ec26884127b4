// `dxfcut upload` on fakes: where the port, speed and axes come from, and the exit codes.
#include "upload.h"

#include "convert.h"
#include "fakes/fakeclock.h"
#include "fakes/fakefilesystem.h"
#include "fakes/fakeserialline.h"
#include "fakes/templatelabels.h"
#include "sha256.h"
#include "textfiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dxfcut {
namespace {

const char* const kDrawing = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n10\n21\n5\n0\nENDSEC\n0\nEOF\n";

struct Job {
    testing::FakeClock clock;
    testing::FakeSerialLine line{clock};
    testing::FakeSleeper sleeper{clock};
    testing::FakeFileSystem files;
    UploadOptions options;
    std::ostringstream out;
    std::ostringstream err;

    Job()
    {
        files.files["part.dxf"] = kDrawing;
        files.files["MAIN.txt"] = "HEAD\r\n";
        files.files["MAIN1.txt"] = "TAIL\r\n" + testing::kLabelsTail;
        options.drawing = "part.dxf";
    }
    int run() { return runUpload(options, files, line, sleeper, out, err); }
    bool sent(const std::string& bytes) const { return line.bytes().find(bytes) != std::string::npos; }
};

TEST(Upload, TakesWhatTheOptionsLeaveOutFromTheSettingsFile)
{
    Job job;
    job.files.files["DATACAD.TXT"] = "/dev/ttyUSB7\r\n-1\r\n1\r\n100\r\n12.5\r\n800\r\n100\r\n1\r\n1\r\n";
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    EXPECT_EQ(job.line.portsSet, std::vector<std::string>{"/dev/ttyUSB7"});
    EXPECT_TRUE(job.sent("#VL=12.5\r"));
    EXPECT_TRUE(job.sent("MA -10,5;\r")); // line 2 reverses X, line 3 leaves Y
    EXPECT_FALSE(job.sent("G\r"));        // without --start the question is answered No
    EXPECT_NE(job.out.str().find("/dev/ttyUSB7"), std::string::npos);
}

TEST(Upload, OptionsWinOverTheSettingsFile)
{
    Job job;
    job.files.files["DATACAD.TXT"] = "/dev/ttyUSB7\r\n1\r\n1\r\n100\r\n12.5\r\n800\r\n100\r\n1\r\n1\r\n";
    job.options.port = "3";
    job.options.speed = " 7 ";
    job.options.yReverse = true;
    job.options.start = true;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    EXPECT_EQ(job.line.portsSet, std::vector<std::string>{"/dev/ttyS2"});
    EXPECT_TRUE(job.sent("#VL= 7 \r"));
    EXPECT_TRUE(job.sent("MA 10,-5;\r"));
    EXPECT_TRUE(job.sent("\rG\r"));
}

// The program that went out is named by its fingerprint, the hash of LIST4.txt's bytes, and LIST4.info.txt
// records the settings as this upload used them, not as the file has them.
TEST(Upload, NamesTheProgramItSentAndRecordsTheSettingsItUsed)
{
    Job job;
    job.files.files["DATACAD.TXT"] = "/dev/ttyUSB7\r\n1\r\n1\r\n100\r\n12.5\r\n800\r\n100\r\n1\r\n1\r\n";
    job.options.port = "3";
    job.options.speed = "7";
    job.options.xReverse = true;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    const std::string digest = sha256Hex(job.files.files.at("LIST4.txt"));
    EXPECT_NE(job.out.str().find("fingerprint:        指紋 " + digest.substr(0, 8) + "\n"), std::string::npos)
        << job.out.str();
    const std::string& info = job.files.files.at("LIST4.info.txt");
    for (const std::string& line :
         {"fingerprint=" + digest.substr(0, 8), std::string("datacad.port=3"), std::string("datacad.x_factor=-1"),
          std::string("datacad.low_speed=7"), std::string("datacad.travel_speed=100"), std::string("x_direction=-1")})
        EXPECT_NE(info.find(line + "\r\n"), std::string::npos) << line << "\nin:\n" << info;
}

TEST(Upload, TemplatesLackingALabelSendNothingAndExitWithOne)
{
    Job job;
    job.files.files["MAIN1.txt"] = "TAIL\r\n";
    EXPECT_EQ(job.run(), kExitFailure);
    EXPECT_EQ(job.line.openCount, 0);
    EXPECT_EQ(job.line.writeCalls, 0);
    EXPECT_NE(job.err.str().find("$END:"), std::string::npos) << job.err.str();
    EXPECT_NE(job.err.str().find("MAIN1.txt"), std::string::npos) << job.err.str();
    EXPECT_EQ(job.out.str(), "");
}

TEST(Upload, WithoutASettingsFileTheDefaultsHold)
{
    Job job;
    ASSERT_EQ(job.run(), kExitSuccess) << job.err.str();
    EXPECT_EQ(job.line.portsSet, std::vector<std::string>{"/dev/ttyS0"});
    EXPECT_TRUE(job.sent("#VL=1\r"));
    EXPECT_TRUE(job.sent("MA 10,5;\r"));
    EXPECT_EQ(job.files.files.count("DATACAD.TXT"), 0u); // nothing is saved by an upload
}

TEST(Upload, EveryFailureExitsWithOne)
{
    const struct {
        const char* name;
        const char* drawing;
        const char* port;
        bool silent;
        bool refuseOpen;
        const char* message;
    } rows[] = {
        {"drawing cannot be read", "no drawing\n", "1", false, false, "失敗"},
        {"no port of that name", kDrawing, "COM one", false, false, "COM one"},
        {"port will not open", kDrawing, "1", false, true, "/dev/ttyS0"},
        {"controller does not answer", kDrawing, "1", true, false, "通訊有誤!"},
        {"drawing with nothing to cut", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n0\nENDSEC\n0\nEOF\n", "1",
         false, false, "圖檔沒有可切割的圖元"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Job job;
        job.files.files["part.dxf"] = row.drawing;
        job.options.port = row.port;
        job.line.refuseOpen = row.refuseOpen;
        if (row.silent)
            job.line.probeAnswer.clear();
        EXPECT_EQ(job.run(), kExitFailure);
        EXPECT_NE(job.err.str().find(row.message), std::string::npos) << job.err.str();
        EXPECT_FALSE(job.sent("DL\r"));
        EXPECT_FALSE(job.line.isOpen());
    }
}

// A low speed that is no number above 0, from --speed or from DATACAD.TXT's line 5, ends the upload with
// exit 1 and the field named, before the port opens.
TEST(Upload, ALowSpeedThatIsNoNumberAboveZeroNeverTouchesThePort)
{
    const struct {
        const char* name;
        std::optional<std::string> option;
        std::string settingsLine;
    } rows[] = {
        {"--speed nan", "nan", "60"},
        {"--speed 0 over a good line 5", "0", "60"},
        {"line 5 with a NUL", std::nullopt, std::string("60\0", 3)},
        {"line 5 of garbage bytes", std::nullopt, "\xFF\x01\xFE"},
        {"an empty line 5", std::nullopt, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Job job;
        job.files.files["DATACAD.TXT"] = "1\r\n1\r\n1\r\n100\r\n" + row.settingsLine + "\r\n800\r\n100\r\n1\r\n1\r\n";
        job.options.speed = row.option;
        EXPECT_EQ(job.run(), kExitFailure);
        EXPECT_NE(job.err.str().find("低速度必須是大於 0 的數字"), std::string::npos) << job.err.str();
        EXPECT_EQ(job.line.openCount, 0);
        EXPECT_EQ(job.line.writeCalls, 0);
        EXPECT_TRUE(job.out.str().empty());
    }
}

TEST(Upload, ADrawingWithNothingToCutNeverTouchesThePort)
{
    Job job;
    job.files.files["part.dxf"] = "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(job.run(), kExitFailure);
    EXPECT_NE(job.err.str().find("圖檔沒有可切割的圖元"), std::string::npos) << job.err.str();
    EXPECT_EQ(job.line.writeCalls, 0);
    EXPECT_EQ(job.line.openCount, 0);
    EXPECT_TRUE(job.out.str().empty());
}

// The upload holds its output folder from the read to the end of the transfer; one another run holds is
// named, and the line is never opened.
TEST(Upload, HoldsTheFolderToTheEndAndLeavesAFolderHeldElsewhere)
{
    Job clean;
    ASSERT_EQ(clean.run(), kExitSuccess) << clean.err.str();
    EXPECT_EQ(clean.files.writtenUnheld, std::vector<std::string>{});
    EXPECT_TRUE(clean.files.heldFolders.empty());

    Job busy;
    busy.files.busyFolders.insert("");
    EXPECT_EQ(busy.run(), kExitFailure);
    EXPECT_NE(busy.err.str().find(folderBusyMessage("")), std::string::npos) << busy.err.str();
    EXPECT_EQ(busy.files.calls, 0);
    EXPECT_EQ(busy.line.openCount, 0);
}

} // namespace
} // namespace dxfcut
