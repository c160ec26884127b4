// The verbs of `dxfcut` and their options, parsed from the command line.
#include "commandline.h"

#include "convert.h"
#include "filesystem.h"

#include <QCommandLineParser>
#include <QFile>

#include <iostream>

namespace dxfcut {
namespace {

const char* const kOverview =
    "dxfcut turns DXF drawings into programs for a two-axis motion controller.\n"
    "\n"
    "Usage:\n"
    "  dxfcut convert DRAWING [--out DIR] [--templates DIR] [--x-reverse] [--y-reverse]\n"
    "      Read and plan DRAWING and assemble the controller program, without serial traffic.\n"
    "  dxfcut --help | dxfcut VERB --help\n";

std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

int usageError(const QString& message, const QString& help)
{
    std::cerr << "dxfcut: " << message.toStdString() << "\n\n" << help.toStdString();
    return kExitUsage;
}

int runConvertVerb(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Reads and plans DRAWING as the read button does, then assembles the controller program as the\n"
        "upload does, without serial traffic. Writes TRY1.txt, LIST1.txt, LIST6.txt, CSR.txt and LIST4.txt.");
    parser.addPositionalArgument("DRAWING", "The DXF drawing to read.", "convert DRAWING");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption out("out", "Write the five files into DIR (default: the current folder).", "DIR");
    const QCommandLineOption templates("templates", "Read MAIN.txt and MAIN1.txt from DIR (default: the current folder).", "DIR");
    const QCommandLineOption xReverse("x-reverse", "Reverse the X axis, as the box X軸反向 does.");
    const QCommandLineOption yReverse("y-reverse", "Reverse the Y axis, as the box Y軸反向 does.");
    parser.addOptions({help, out, templates, xReverse, yReverse});

    if (!parser.parse(arguments))
        return usageError(parser.errorText(), parser.helpText());
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return kExitSuccess;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return usageError(positional.size() < 2 ? "convert needs one DRAWING" : "convert takes one DRAWING",
                          parser.helpText());

    ConvertOptions options;
    options.drawing = localPath(positional.at(1));
    options.outputFolder = localPath(parser.value(out));
    options.templateFolder = localPath(parser.value(templates));
    options.xReverse = parser.isSet(xReverse);
    options.yReverse = parser.isSet(yReverse);
    LocalFileSystem files;
    return runConvert(options, files, std::cout, std::cerr);
}

} // namespace

int runCommandLine(const QStringList& arguments)
{
    const QString verb = arguments.size() > 1 ? arguments.at(1) : QString();
    if (verb == "convert")
        return runConvertVerb(arguments);
    if (verb == "--help" || verb == "-h" || verb == "help") {
        std::cout << kOverview;
        return kExitSuccess;
    }
    std::cerr << (verb.isEmpty() ? std::string("dxfcut: name a verb\n\n")
                                 : "dxfcut: unknown verb " + verb.toStdString() + "\n\n")
              << kOverview;
    return kExitUsage;
}

} // namespace dxfcut
