// The verbs of `dxfcut` and their options, parsed from the command line.
#include "commandline.h"

#include "commandlineparser.h"
#include "companionprograms.h"
#include "convert.h"
#include "filesystem.h"
#include "leadlengths.h"
#include "loadedserialline.h"
#include "loadedsheetwriter.h"
#include "optionsfile.h"
#include "simulatedcontroller.h"
#include "threadsleeper.h"
#include "upload.h"
#include "workinglist.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>

namespace dxfcut {
namespace {

const char* const kOverview =
    "dxfcut turns DXF drawings into programs for a two-axis motion controller.\n"
    "\n"
    "Usage:\n"
    "  dxfcut                 the main window (MAIN.txt must be in the current folder)\n"
    "  dxfcut convert DRAWING [--out DIR] [--templates DIR] [--x-reverse] [--y-reverse] [--from N]\n"
    "                 [--sheet FILE]\n"
    "                 [OPTIONS]\n"
    "      Read and plan DRAWING and assemble the controller program, without serial traffic.\n"
    "  dxfcut upload DRAWING --port PORT [--speed TEXT] [--templates DIR] [--out DIR] [--x-reverse]\n"
    "                [--y-reverse] [--start] [--from N] [OPTIONS]\n"
    "      The whole upload without windows: the same bytes and pauses as the upload window.\n"
    "  dxfcut simulate [--log FILE] [--silent] [--answer TEXT] [--flood] [--hang-up-after N]\n"
    "                  [--stop-reading-after N]\n"
    "      A simulated controller on a pseudo-terminal, to try the upload without a machine.\n"
    "  dxfcut --help | dxfcut VERB --help\n"
    "\n"
    "OPTIONS, the advanced settings of the window 進階設定, all off unless given:\n"
    "  --polylines --blocks --shortest-travel --inside-first --tolerance VALUE\n"
    "  --to-mm --remove-duplicates\n"
    "  --curves --curve-tolerance VALUE\n"
    "  --kerf WIDTH --direction cw|ccw\n"
    "  --lead-in LENGTH [--lead-type line|arc] [--lead-out LENGTH] [--overcut LENGTH]\n";

int usageError(const std::string& message, const std::string& help)
{
    std::cerr << "dxfcut: " << message << "\n\n" << help;
    return kExitUsage;
}

const char* const kToleranceRange = "--tolerance takes a number of drawing units from 0.00001 to 0.1";

// The options `convert` and `upload` share.
struct JobOptions {
    CommandLineOption help{{"h", "help"}, "Show this help."};
    CommandLineOption out{"out", "Write TRY1, LIST1, LIST6, CSR and LIST4 into DIR (default: the current folder).",
                          "DIR"};
    CommandLineOption templates{"templates", "Read MAIN.txt and MAIN1.txt from DIR (default: the current folder).",
                                "DIR"};
    CommandLineOption xReverse{"x-reverse", "Reverse the X axis, as the box X軸反向 does."};
    CommandLineOption yReverse{"y-reverse", "Reverse the Y axis, as the box Y軸反向 does."};
    CommandLineOption polylines{"polylines", "Read LWPOLYLINE and 2D POLYLINE as lines and arcs."};
    CommandLineOption blocks{"blocks", "Place the entities of each INSERT's block."};
    CommandLineOption shortestTravel{"shortest-travel",
                                     "Cut each layer's chains in an order that shortens the travel."};
    CommandLineOption insideFirst{"inside-first", "Cut what lies inside a closed chain or circle before it."};
    CommandLineOption toMillimetres{"to-mm", "Scale a drawing in inches, feet, centimetres or metres (as its header "
                                             "says) to millimetres, as the box 換算為公釐 does."};
    CommandLineOption removeDuplicates{"remove-duplicates",
                                       "Cut copies and overlaps of lines, arcs and circles of a layer once, as the "
                                       "box 移除重複線段 does."};
    CommandLineOption tolerance{"tolerance",
                                "Ends closer than VALUE drawing units on each axis touch (0.00001 to 0.1, "
                                "default 0.0001).",
                                "VALUE"};
    CommandLineOption curves{"curves", "Read SPLINE and ELLIPSE as arcs and lines."};
    CommandLineOption curveTolerance{"curve-tolerance",
                                     "The arcs and lines of a curve lie within VALUE drawing units of it (0.0001 "
                                     "to 1, default 0.01).",
                                     "VALUE"};
    CommandLineOption kerf{"kerf",
                           "Offset every closed chain and circle off the part by half of WIDTH drawing units, the "
                           "width the tool cuts away (0.001 to 100).",
                           "WIDTH"};
    CommandLineOption direction{
        "direction", "Cut outlines clockwise and holes counter-clockwise (cw), or the reverse (ccw).", "cw|ccw"};
    CommandLineOption from{"from",
                           "Start the program at contour N, counted in cutting order as the preview's order marks "
                           "number them: a travel with the tool raised from the origin to its start, then the rest "
                           "of the plan. Written to CSR-from-N.txt and LIST4-from-N.txt (convert writes the whole "
                           "job's files as well, upload only the restart's).",
                           "N"};
    CommandLineOption leadIn{"lead-in",
                             "Start every closed contour and circle at the middle of its longest line and pierce "
                             "off the part, on a lead of LENGTH drawing units (above 0, at most 1000), as the box "
                             "引入線 does.",
                             "LENGTH"};
    CommandLineOption leadType{"lead-type",
                               "The lead runs straight to the contour (line, the default) or on a "
                               "quarter circle tangent to it (arc).",
                               "line|arc"};
    CommandLineOption leadOut{"lead-out", "With --lead-in: leave each contour on a lead of LENGTH.", "LENGTH"};
    CommandLineOption overcut{"overcut", "With --lead-in: cut the first LENGTH of each contour again.", "LENGTH"};

    void addTo(CommandLineParser& parser) const
    {
        parser.addOptions(
            {help, out, templates, xReverse, yReverse, polylines, blocks, shortestTravel, insideFirst, tolerance});
        parser.addOptions({toMillimetres, removeDuplicates});
        parser.addOptions({curves, curveTolerance});
        parser.addOptions({kerf, direction});
        parser.addOptions({leadIn, leadType, leadOut, overcut});
        parser.addOptions({from});
    }

    // The job DRAWING and the flags ask for; nullopt, with what is wrong in `refusal`, when a flag's value is
    // outside what it takes.
    std::optional<JobRequest> request(const CommandLineParser& parser, std::string& refusal) const
    {
        const std::optional<AdvancedOptions> options = advanced(parser, refusal);
        if (!options)
            return std::nullopt;
        return JobRequest{parser.positionalArguments().at(1),
                          parser.value(out),
                          parser.value(templates),
                          parser.isSet(xReverse),
                          parser.isSet(yReverse),
                          *options};
    }

private:
    std::optional<AdvancedOptions> advanced(const CommandLineParser& parser, std::string& refusal) const
    {
        AdvancedOptions options;
        options.polylines = parser.isSet(polylines);
        options.blocks = parser.isSet(blocks);
        options.shortestTravel = parser.isSet(shortestTravel);
        options.insideFirst = parser.isSet(insideFirst);
        options.toMillimetres = parser.isSet(toMillimetres);
        options.removeDuplicates = parser.isSet(removeDuplicates);
        if (parser.isSet(tolerance)) {
            const std::optional<double> value = readTolerance(parser.value(tolerance));
            if (!value) {
                refusal = kToleranceRange;
                return std::nullopt;
            }
            options.tolerance = *value;
        }
        options.curves = parser.isSet(curves);
        if (parser.isSet(curveTolerance)) {
            const std::optional<double> value = readCurveTolerance(parser.value(curveTolerance));
            if (!value) {
                refusal = "--curve-tolerance takes a number of drawing units from 0.0001 to 1";
                return std::nullopt;
            }
            options.curveTolerance = *value;
        }
        return shaped(parser, options, refusal);
    }

    std::optional<AdvancedOptions> shaped(const CommandLineParser& parser, AdvancedOptions options,
                                          std::string& refusal) const
    {
        if (parser.isSet(kerf)) {
            const std::optional<double> width = readKerfWidth(parser.value(kerf));
            if (!width) {
                refusal = "--kerf takes a width of drawing units from " + toleranceText(kSmallestKerf) + " to " +
                          toleranceText(kLargestKerf);
                return std::nullopt;
            }
            options.kerf = true;
            options.kerfWidth = *width;
        }
        if (parser.isSet(direction)) {
            const std::optional<CutDirection> rule = readDirection(parser.value(direction));
            if (!rule || *rule == CutDirection::AsDrawn) {
                refusal = "--direction takes cw or ccw";
                return std::nullopt;
            }
            options.direction = *rule;
        }
        if (!readLeads(parser, options, refusal))
            return std::nullopt;
        return options;
    }

    bool readLeads(const CommandLineParser& parser, AdvancedOptions& options, std::string& problem) const
    {
        const std::pair<const CommandLineOption*, double AdvancedOptions::*> lengths[] = {
            {&leadIn, &AdvancedOptions::leadIn},
            {&leadOut, &AdvancedOptions::leadOut},
            {&overcut, &AdvancedOptions::overcut}};
        for (const auto& [option, member] : lengths) {
            if (!parser.isSet(*option))
                continue;
            const std::optional<double> length = readLeadLength(parser.value(*option));
            if (!length) {
                problem = "--" + option->names().front() + " takes a length of drawing units " + leadLengthRange() +
                          ", not " + parser.value(*option);
                return false;
            }
            options.*member = *length;
        }
        if (parser.isSet(leadType)) {
            const std::optional<LeadShape> shape = readLeadShape(parser.value(leadType));
            if (!shape) {
                problem = "--lead-type takes line or arc, not " + parser.value(leadType);
                return false;
            }
            options.leadShape = *shape;
        }
        if (!parser.isSet(leadIn) && (parser.isSet(leadOut) || parser.isSet(overcut) || parser.isSet(leadType))) {
            problem = "--lead-type, --lead-out and --overcut act only with --lead-in";
            return false;
        }
        return true;
    }
};

// A count of bytes in decimal digits, blanks around it allowed; nothing when it is no count.
std::optional<std::size_t> readCount(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    std::size_t count = 0;
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(text.data() + first, end, count);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return count;
}

const char* const kRestartRange = "--from takes the number of a contour, from 1 on";

// The contour --from names into the request; false when it is no whole number from 1 on.
bool readRestart(const CommandLineParser& parser, const JobOptions& job, JobRequest& request)
{
    if (!parser.isSet(job.from))
        return true;
    const std::optional<std::size_t> contour = readCount(parser.value(job.from));
    if (!contour || *contour < 1 || *contour > static_cast<std::size_t>(WorkingList::kMaxLines))
        return false;
    request.restartFrom = static_cast<int>(*contour);
    return true;
}

std::optional<std::string> valueIfSet(const CommandLineParser& parser, const CommandLineOption& option)
{
    return parser.isSet(option) ? std::optional<std::string>(parser.value(option)) : std::nullopt;
}

// Parses a verb's arguments; an exit code when the parse ends the run (help, or wrong arguments).
std::optional<int> parseVerb(CommandLineParser& parser, const std::vector<std::string>& arguments,
                             const CommandLineOption& help, const char* verb)
{
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), parser.helpText());
    if (parser.isSet(help)) {
        std::cout << parser.helpText();
        return kExitSuccess;
    }
    if (parser.positionalArguments().size() != 2)
        return usageError(std::string(verb) + " takes one DRAWING", parser.helpText());
    return std::nullopt;
}

int runUploadVerb(const std::vector<std::string>& arguments)
{
    CommandLineParser parser;
    parser.setApplicationDescription(
        "Reads and plans DRAWING, assembles the controller program and sends it over the serial line with\n"
        "the upload window's bytes and pauses. Messages go to stderr and are taken as confirmed. Where --port,\n"
        "--speed or the axis flags are not given, DATACAD.TXT in the current folder gives them.");
    parser.addPositionalArgument("DRAWING", "The DXF drawing to read.", "upload DRAWING");
    const JobOptions job;
    job.addTo(parser);
    const CommandLineOption port("port", "The port: a number (1 is /dev/ttyS0) or a device path.", "PORT");
    const CommandLineOption speed("speed", "The low speed sent as #VL, exactly as given: a number above 0.", "TEXT");
    const CommandLineOption start("start", "Answer Yes to 現在執行程式?: start the program after the download.");
    parser.addOptions({port, speed, start});
    if (const auto exit = parseVerb(parser, arguments, job.help, "upload"))
        return *exit;
    std::string refusal;
    std::optional<JobRequest> request = job.request(parser, refusal);
    if (!request)
        return usageError(refusal, parser.helpText());
    if (!readRestart(parser, job, *request))
        return usageError(kRestartRange, parser.helpText());

    const UploadOptions options{*request, valueIfSet(parser, port), valueIfSet(parser, speed), parser.isSet(start)};
    std::string loadError;
    const std::unique_ptr<SerialLine> line = loadSerialLine(companionPath(kSerialLineModule), loadError);
    if (!line) {
        std::cerr << "dxfcut: " << loadError << "\n";
        return kExitFailure;
    }
    LocalFileSystem files;
    ThreadSleeper sleeper;
    return runUpload(options, files, *line, sleeper, std::cout, std::cerr);
}

// The options of `simulate`: a log, and the faults it can play.
struct SimulatorFlags {
    CommandLineOption help{{"h", "help"}, "Show this help."};
    CommandLineOption log{"log", "Also write every byte received, with its time, to FILE.", "FILE"};
    CommandLineOption silent{"silent", "Never answer ?VM, as a controller that is switched off."};
    CommandLineOption answer{"answer", "Answer ?VM with TEXT as it stands, without a line end.", "TEXT"};
    CommandLineOption flood{"flood", "Once it has answered, send bytes for as long as the line takes them."};
    CommandLineOption hangUp{"hang-up-after", "Close the line after N bytes received, as a pulled adapter.", "N"};
    CommandLineOption stopReading{"stop-reading-after", "Read nothing more after N bytes: the line fills.", "N"};

    void addTo(CommandLineParser& parser) const
    {
        parser.addOptions({help, log, silent, answer, flood, hangUp, stopReading});
    }

    // The simulator the flags ask for; nullopt, with the flag named in `wrongFlag`, when a count of bytes
    // is no count.
    std::optional<SimulatorOptions> options(const CommandLineParser& parser, std::string& wrongFlag) const
    {
        SimulatorOptions options;
        options.logFile = parser.value(log);
        options.silent = parser.isSet(silent);
        if (parser.isSet(answer))
            options.probeAnswer = parser.value(answer);
        options.flood = parser.isSet(flood);
        const std::pair<const CommandLineOption*, std::optional<std::size_t>*> counts[] = {
            {&hangUp, &options.hangUpAfter}, {&stopReading, &options.stopReadingAfter}};
        for (const auto& [option, count] : counts) {
            if (!parser.isSet(*option))
                continue;
            *count = readCount(parser.value(*option));
            if (!*count) {
                wrongFlag = option->names().front();
                return std::nullopt;
            }
        }
        return options;
    }
};

int runSimulateVerb(const std::vector<std::string>& arguments)
{
    CommandLineParser parser;
    parser.setApplicationDescription(
        "A simulated controller on a pseudo-terminal: prints its device path, answers ?VM, records what it\n"
        "receives and prints it whenever the line goes idle. Give the path as the upload's port. Ends on Ctrl-C.\n"
        "The last four options make it a faulty controller, to try how an upload copes with one.");
    const SimulatorFlags flags;
    flags.addTo(parser);
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), parser.helpText());
    if (parser.isSet(flags.help)) {
        std::cout << parser.helpText();
        return kExitSuccess;
    }
    if (parser.positionalArguments().size() != 1)
        return usageError("simulate takes no DRAWING", parser.helpText());
    std::string wrongFlag;
    const std::optional<SimulatorOptions> options = flags.options(parser, wrongFlag);
    if (!options)
        return usageError("--" + wrongFlag + " takes a count of bytes", parser.helpText());
    return runSimulatedController(*options, std::cout, std::cerr);
}

int runConvertVerb(const std::vector<std::string>& arguments)
{
    CommandLineParser parser;
    parser.setApplicationDescription(
        "Reads and plans DRAWING as the read button does, then assembles the controller program as the\n"
        "upload does, without serial traffic. Writes TRY1.txt, LIST1.txt, LIST6.txt, CSR.txt and LIST4.txt.\n"
        "LIST4.info.txt beside LIST4.txt records its fingerprint (指紋) and what made it. A template that lacks\n"
        "a label the program calls or jumps to is named in the summary, and the exit code is then 1.");
    parser.addPositionalArgument("DRAWING", "The DXF drawing to read.", "convert DRAWING");
    const JobOptions job;
    job.addTo(parser);
    const CommandLineOption sheet("sheet", "Also print the job sheet (工作單), one A4 page, as the PDF FILE.", "FILE");
    parser.addOptions({sheet});
    if (const auto exit = parseVerb(parser, arguments, job.help, "convert"))
        return *exit;
    std::string refusal;
    std::optional<JobRequest> request = job.request(parser, refusal);
    if (!request)
        return usageError(refusal, parser.helpText());
    if (!readRestart(parser, job, *request))
        return usageError(kRestartRange, parser.helpText());
    if (parser.isSet(sheet) && parser.value(sheet).empty())
        return usageError("--sheet takes the path of a PDF file", parser.helpText());
    request->sheet = parser.value(sheet);
    // The graphics libraries are loaded only for a sheet: a plain conversion starts without them.
    std::unique_ptr<SheetWriter> sheets;
    if (!request->sheet.empty()) {
        std::string loadError;
        sheets = loadSheetWriter(companionPath(kSheetWriterModule), loadError);
        if (!sheets) {
            std::cerr << "dxfcut: " << loadError << "\n";
            return kExitFailure;
        }
    }
    LocalFileSystem files;
    return runConvert(*request, files, std::cout, std::cerr, sheets.get());
}

} // namespace

int runCommandLine(const std::vector<std::string>& arguments)
{
    const std::string verb = arguments.size() > 1 ? arguments[1] : std::string();
    if (verb == "convert")
        return runConvertVerb(arguments);
    if (verb == "upload")
        return runUploadVerb(arguments);
    if (verb == "simulate")
        return runSimulateVerb(arguments);
    if (verb == "--help" || verb == "-h" || verb == "help") {
        std::cout << kOverview;
        return kExitSuccess;
    }
    std::cerr << (verb.empty() ? std::string("dxfcut: name a verb\n\n") : "dxfcut: unknown verb " + verb + "\n\n")
              << kOverview;
    return kExitUsage;
}

} // namespace dxfcut
