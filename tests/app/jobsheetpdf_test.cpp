// The real `dxfcut convert --sheet`: the PDF it prints, read back as text and as an image by poppler's tools,
// the module loaded only for a sheet, and a sheet path that cannot be written.
#include "link/childprocess.h"
#include "sha256.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dxfcut {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;

std::string fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct Finished {
    int exit = -1;
    std::string output;
};

Finished run(const std::vector<std::string>& arguments, const std::string& folder)
{
    ChildProcess child(arguments, folder);
    const std::optional<int> exit = child.wait(60s);
    return {exit.value_or(-1), child.output()};
}

// A folder of its own for each case, removed after it.
class SheetFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/dxfcut-sheet-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    Finished convert(const std::vector<std::string>& extra)
    {
        std::vector<std::string> arguments = {DXFCUT_PROGRAM, "convert",           DXFCUT_EXAMPLES_DIR "/bracket.dxf",
                                              "--templates",  DXFCUT_EXAMPLES_DIR, "--out",
                                              m_folder};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments, m_folder);
    }

    std::string m_folder;
};

// A binary PPM (P6) as pdftoppm writes it: width, height and three bytes a pixel.
struct Picture {
    int width = 0, height = 0;
    std::string pixels;
    // How many pixels of the rows from `top` to `bottom` (parts of the height) `matches` takes.
    template <typename Test>
    int count(double top, double bottom, Test matches) const
    {
        int found = 0;
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y)
            for (int x = 0; x < width; ++x) {
                const auto* pixel = reinterpret_cast<const unsigned char*>(pixels.data()) + 3 * (y * width + x);
                found += matches(pixel[0], pixel[1], pixel[2]) ? 1 : 0;
            }
        return found;
    }
};

Picture readPpm(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::string magic;
    int maximum = 0;
    Picture picture;
    in >> magic >> picture.width >> picture.height >> maximum;
    in.get();
    picture.pixels = bytes.substr(static_cast<std::size_t>(in.tellg()));
    if (magic != "P6" || maximum != 255 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3)
        return {};
    return picture;
}

bool red(unsigned char r, unsigned char g, unsigned char b)
{
    return r > 180 && g < 100 && b < 100;
}

bool dark(unsigned char r, unsigned char g, unsigned char b)
{
    return r < 150 && g < 150 && b < 150;
}

TEST_F(SheetFolder, ThePdfHoldsTheJobAsTextAndThePlanAsAPicture)
{
    const std::string pdf = m_folder + "/job.pdf";
    const Finished converted = convert({"--sheet", pdf});
    ASSERT_EQ(converted.exit, 0) << converted.output;
    // Nothing but the summary: the graphics libraries keep their notes to themselves.
    EXPECT_EQ(converted.output.find("QStandardPaths"), std::string::npos) << converted.output;

    const Finished info = run({PDFINFO_PROGRAM, pdf}, m_folder);
    ASSERT_EQ(info.exit, 0) << info.output;
    const std::size_t pages = info.output.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info.output;
    EXPECT_EQ(info.output.substr(info.output.find_first_not_of(' ', pages + 6), 2), "1\n") << info.output;
    EXPECT_NE(info.output.find("(A4)"), std::string::npos) << info.output;

    ASSERT_EQ(run({PDFTOTEXT_PROGRAM, pdf, m_folder + "/job.txt"}, m_folder).exit, 0);
    const std::string text = fileBytes(m_folder + "/job.txt");
    const std::string fingerprint = sha256Hex(fileBytes(m_folder + "/LIST4.txt")).substr(0, 8);
    // The figures of bracket.dxf as convert's summary gives them, the Chinese labels as searchable text.
    for (const std::string& expected :
         {std::string("工作單"), "指紋 " + fingerprint, std::string("bracket.dxf"), std::string("輪廓"),
          std::string("555.929"), std::string("389.801"), std::string("約 7 秒(126 行)"),
          std::string("約 9 分 20 秒(估計)"), std::string("TEXT 1"), std::string("空跑速度"),
          std::string("移除重複線段"), std::string("MAIN1.txt")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " is not in:\n" << text;

    ASSERT_EQ(run({PDFTOPPM_PROGRAM, "-r", "60", pdf, m_folder + "/page"}, m_folder).exit, 0);
    const Picture page = readPpm(fileBytes(m_folder + "/page-1.ppm"));
    ASSERT_GT(page.width, 0) << "pdftoppm wrote no P6 picture";
    EXPECT_LT(page.width, page.height); // upright
    // The cuts in red fill the picture's box in the upper half, and nothing below it is red; the text
    // under the box is dark.
    EXPECT_GT(page.count(0.12, 0.5, red), 200);
    EXPECT_EQ(page.count(0.55, 1.0, red), 0);
    EXPECT_GT(page.count(0.55, 0.9, dark), 500);
}

TEST_F(SheetFolder, OnlyAConversionWithASheetLoadsTheModule)
{
    // The dynamic loader names every library it opens.
    ::setenv("LD_DEBUG", "files", 1);
    const Finished plain = convert({});
    const Finished sheet = convert({"--sheet", m_folder + "/job.pdf"});
    ::unsetenv("LD_DEBUG");
    ASSERT_EQ(plain.exit, 0) << plain.output;
    ASSERT_EQ(sheet.exit, 0) << sheet.output;
    EXPECT_EQ(plain.output.find("dxfcut-sheet.so"), std::string::npos);
    EXPECT_EQ(plain.output.find("libQt6"), std::string::npos);
    EXPECT_NE(sheet.output.find("dxfcut-sheet.so"), std::string::npos);
    EXPECT_NE(sheet.output.find("libQt6Gui"), std::string::npos);
    EXPECT_EQ(sheet.output.find("libQt6Widgets"), std::string::npos);
}

// Refused before anything is read or written (exit 2), and offered in the help.
TEST_F(SheetFolder, TheSheetFlagsArguments)
{
    const Finished empty = convert({"--sheet", ""});
    EXPECT_EQ(empty.exit, 2) << empty.output;
    EXPECT_NE(empty.output.find("--sheet takes the path of a PDF file"), std::string::npos) << empty.output;
    const Finished missing = convert({"--sheet"});
    EXPECT_EQ(missing.exit, 2) << missing.output;
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/LIST4.txt"));
    const Finished help = run({DXFCUT_PROGRAM, "convert", "--help"}, m_folder);
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.output.find("--sheet"), std::string::npos) << help.output;
}

TEST_F(SheetFolder, ASheetPathThatCannotBeWrittenIsNamedAndTheFilesStand)
{
    const std::string pdf = m_folder + "/no such folder/job.pdf";
    const Finished converted = convert({"--sheet", pdf});
    EXPECT_EQ(converted.exit, 1) << converted.output;
    EXPECT_NE(converted.output.find("無法寫入工作單 " + pdf), std::string::npos) << converted.output;
    for (const char* name : {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt", "LIST4.txt", "LIST4.info.txt"})
        EXPECT_TRUE(std::filesystem::is_regular_file(m_folder + "/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace dxfcut
