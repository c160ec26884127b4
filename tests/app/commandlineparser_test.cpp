// The verbs' flags read from argv's bytes: long and short names, values in either form, arguments among
// the options, and every way a command line can be wrong.
#include "commandlineparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dxfcut {
namespace {

// The shape of the job flags: a short and long name, a flag with a value, two plain flags.
struct Flags {
    CommandLineOption help{{"h", "help"}, "Show this help."};
    CommandLineOption out{"out", "Write the five files into DIR.", "DIR"};
    CommandLineOption xReverse{"x-reverse", "Reverse the X axis."};
    CommandLineOption yReverse{"y-reverse", "Reverse the Y axis."};

    CommandLineParser parser() const
    {
        CommandLineParser parser;
        parser.addPositionalArgument("DRAWING", "The DXF drawing to read.", "convert DRAWING");
        parser.addOptions({help, out, xReverse, yReverse});
        return parser;
    }
};

std::vector<std::string> commandLine(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "/usr/bin/dxfcut");
    return arguments;
}

struct Accepted {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> positional;
    bool help, xReverse, yReverse;
    const char* out; // nullptr: not given
};

TEST(CommandLineParser, ReadsOptionsAndArgumentsInAnyOrder)
{
    const Accepted cases[] = {
        {"bare verb and drawing", {"convert", "a.dxf"}, {"convert", "a.dxf"}, false, false, false, nullptr},
        {"value as the next argument",
         {"convert", "--out", "dir", "a.dxf"},
         {"convert", "a.dxf"},
         false,
         false,
         false,
         "dir"},
        {"value after an equals sign",
         {"convert", "a.dxf", "--out=d=1"},
         {"convert", "a.dxf"},
         false,
         false,
         false,
         "d=1"},
        {"empty value after an equals sign",
         {"convert", "--out=", "a.dxf"},
         {"convert", "a.dxf"},
         false,
         false,
         false,
         ""},
        {"value that looks like a flag",
         {"convert", "--out", "--x-reverse", "a.dxf"},
         {"convert", "a.dxf"},
         false,
         false,
         false,
         "--x-reverse"},
        {"the last of two values",
         {"convert", "--out", "one", "a.dxf", "--out", "two"},
         {"convert", "a.dxf"},
         false,
         false,
         false,
         "two"},
        {"flags after the drawing",
         {"convert", "a.dxf", "--y-reverse", "--x-reverse"},
         {"convert", "a.dxf"},
         false,
         true,
         true,
         nullptr},
        {"short help", {"convert", "-h"}, {"convert"}, true, false, false, nullptr},
        {"long help", {"upload", "--help"}, {"upload"}, true, false, false, nullptr},
        {"a lone dash is an argument", {"convert", "-"}, {"convert", "-"}, false, false, false, nullptr},
        {"a double dash ends the flags",
         {"convert", "--", "--x-reverse", "-h"},
         {"convert", "--x-reverse", "-h"},
         false,
         false,
         false,
         nullptr},
        {"bytes that are no UTF-8 stay as they are",
         {"convert", "\xA4\xE5.dxf", "--out", "\xB9\xCF"},
         {"convert", "\xA4\xE5.dxf"},
         false,
         false,
         false,
         "\xB9\xCF"},
    };
    const Flags flags;
    for (const Accepted& accepted : cases) {
        SCOPED_TRACE(accepted.what);
        CommandLineParser parser = flags.parser();
        ASSERT_TRUE(parser.parse(commandLine(accepted.arguments))) << parser.errorText();
        EXPECT_EQ(parser.positionalArguments(), accepted.positional);
        EXPECT_EQ(parser.isSet(flags.help), accepted.help);
        EXPECT_EQ(parser.isSet(flags.xReverse), accepted.xReverse);
        EXPECT_EQ(parser.isSet(flags.yReverse), accepted.yReverse);
        EXPECT_EQ(parser.isSet(flags.out), accepted.out != nullptr);
        EXPECT_EQ(parser.value(flags.out), accepted.out ? accepted.out : "");
    }
}

TEST(CommandLineParser, NamesWhatIsWrongWithACommandLine)
{
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"convert", "a.dxf", "--no-such-option"}, "Unknown option 'no-such-option'."},
        {{"convert", "a.dxf", "-x"}, "Unknown option 'x'."},
        {{"convert", "a.dxf", "-hx"}, "Unknown option 'x'."},
        {{"convert", "a.dxf", "--out"}, "Missing value after '--out'."},
        {{"convert", "a.dxf", "--x-reverse=yes"}, "Unexpected value after '--x-reverse'."},
        {{"convert", "a.dxf", "--OUT", "dir"}, "Unknown option 'OUT'."},
    };
    const Flags flags;
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.back());
        CommandLineParser parser = flags.parser();
        EXPECT_FALSE(parser.parse(commandLine(arguments)));
        EXPECT_EQ(parser.errorText(), error);
    }
}

TEST(CommandLineParser, ForgetsAnEarlierParse)
{
    const Flags flags;
    CommandLineParser parser = flags.parser();
    ASSERT_TRUE(parser.parse(commandLine({"convert", "a.dxf", "--x-reverse", "--out", "dir"})));
    ASSERT_FALSE(parser.parse(commandLine({"convert", "--bad"})));
    ASSERT_TRUE(parser.parse(commandLine({"convert", "b.dxf"})));
    EXPECT_FALSE(parser.isSet(flags.xReverse));
    EXPECT_FALSE(parser.isSet(flags.out));
    EXPECT_EQ(parser.errorText(), "");
    EXPECT_EQ(parser.positionalArguments(), (std::vector<std::string>{"convert", "b.dxf"}));
}

// Every option with its value's name, and the argument, in aligned columns; long descriptions fold.
TEST(CommandLineParser, HelpListsEveryOptionAndTheArgument)
{
    const Flags flags;
    CommandLineParser parser = flags.parser();
    parser.setApplicationDescription("Reads DRAWING.");
    const CommandLineOption wordy{
        "tolerance", std::string(30, 'a') + " " + std::string(30, 'b') + " " + std::string(30, 'c'), "VALUE"};
    parser.addOptions({wordy});
    // The longest left column, "--tolerance <VALUE>", sets the descriptions' column at 2 + 19 + 2; the third
    // word would end past column 79.
    const std::string expected = "Usage: dxfcut [options] convert DRAWING\n"
                                 "Reads DRAWING.\n"
                                 "\n"
                                 "Options:\n"
                                 "  -h, --help           Show this help.\n"
                                 "  --out <DIR>          Write the five files into DIR.\n"
                                 "  --x-reverse          Reverse the X axis.\n"
                                 "  --y-reverse          Reverse the Y axis.\n"
                                 "  --tolerance <VALUE>  " +
                                 std::string(30, 'a') + "\n" + std::string(23, ' ') + std::string(30, 'b') + "\n" +
                                 std::string(23, ' ') + std::string(30, 'c') +
                                 "\n"
                                 "\n"
                                 "Arguments:\n"
                                 "  DRAWING              The DXF drawing to read.\n";
    EXPECT_EQ(parser.helpText(), expected);
}

} // namespace
} // namespace dxfcut
