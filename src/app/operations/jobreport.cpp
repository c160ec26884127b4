// The whole job in words, before it runs: for the command line's summary and the main window's status bar.
#include "jobreport.h"

#include "advancedform.h"
#include "controllertiming.h"
#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dxfcut {
namespace {

std::string point(Point p)
{
    return "(" + reportNumber(p.x) + ", " + reportNumber(p.y) + ")";
}

// Whole seconds as minutes and seconds once they pass a minute: 75 s is "1 min 15 s".
std::string duration(double seconds)
{
    const long whole = std::lround(seconds);
    if (whole < 60)
        return reportNumber(seconds) + " s";
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

// A near miss is never "0 apart": a distance that rounds to nothing at three decimals is given with
// three significant digits instead.
std::string distanceText(double value)
{
    const std::string rounded = reportNumber(value);
    if (value == 0 || textToNumber(rounded) != 0)
        return rounded;
    char text[32];
    std::snprintf(text, sizeof text, "%.3G", value);
    return text;
}

// The travel saved as a share of the travel it was saved from, to one decimal: "12.5".
std::string savedPercent(const JobSummary& job)
{
    const double before = job.travelLength + *job.travelSaved;
    return numberText(textToNumber(ROUND(before > 0 ? 100 * *job.travelSaved / before : 0, 1)));
}

std::string label(const std::string& name)
{
    return (name + ":").append(std::max<std::size_t>(20, name.size() + 2) - name.size() - 1, ' ');
}

} // namespace

std::string reportNumber(double value)
{
    return numberText(textToNumber(ROUND(value, 3)));
}

namespace {

// The option that would read a passed-over kind while it is off; nullptr for every other kind, and for
// every kind when there are no options to name.
const char* optionThatReads(const std::string& kind, const AdvancedOptions* options)
{
    if (options == nullptr)
        return nullptr;
    if (!options->polylines && (kind == "LWPOLYLINE" || kind == "POLYLINE"))
        return kPolylinesOptionName;
    if (!options->blocks && kind == "INSERT")
        return kBlocksOptionName;
    return nullptr;
}

std::string countsWithOptions(const std::map<std::string, int>& counts, CountWords words,
                              const AdvancedOptions* options)
{
    const bool statusBar = words == CountWords::StatusBar;
    std::string text;
    for (const auto& [kind, count] : counts) {
        const std::string number = std::to_string(count);
        text += text.empty() ? "" : statusBar ? "、" : ", ";
        text += statusBar ? kind + " " + number : number + " " + kind;
        if (const char* option = optionThatReads(kind, options))
            text +=
                statusBar ? std::string("(勾選「") + option + "」可讀取)" : std::string(" (") + option + " reads them)";
    }
    return text;
}

} // namespace

std::string countsText(const std::map<std::string, int>& counts, CountWords words)
{
    return countsWithOptions(counts, words, nullptr);
}

std::string passedOverText(const std::map<std::string, int>& counts, const AdvancedOptions& options, CountWords words)
{
    return countsWithOptions(counts, words, &options);
}

std::vector<std::string> jobReportLines(const JobSummary& job, int transferLines,
                                        const std::vector<NearMiss>& nearMisses)
{
    std::vector<std::string> lines = {
        label("cut length") + reportNumber(job.cutLength) + " drawing units",
        label("travel length") + reportNumber(job.travelLength) + " drawing units",
        label("transfer time") + duration(transferSeconds(transferLines)) + " (" + std::to_string(transferLines) +
            " lines, " + std::to_string(kLinePauseMilliseconds) + " ms each, and the stop sequence)",
        label("cutting time") + (job.estimatedCuttingSeconds
                                     ? "about " + duration(*job.estimatedCuttingSeconds) +
                                           " (an estimate from the travel and low speeds of DATACAD.TXT)"
                                     : std::string("no estimate: the speeds of DATACAD.TXT are not numbers above 0")),
        label("near misses") + std::to_string(nearMisses.size()),
    };
    if (job.travelSaved)
        lines.insert(lines.begin() + 2, label("travel saved") + reportNumber(*job.travelSaved) + " drawing units, " +
                                            savedPercent(job) + " % (shortest travel, against each layer as drawn)");
    for (const NearMiss& miss : nearMisses)
        lines.push_back("  " + point(miss.first) + " and " + point(miss.second) + " are " +
                        distanceText(miss.distance) + " apart");
    return lines;
}

std::string jobStatusText(const JobSummary& job, int transferLines, const std::vector<NearMiss>& nearMisses)
{
    std::string text = "切割 " + reportNumber(job.cutLength) + "、空跑 " + reportNumber(job.travelLength);
    if (job.travelSaved)
        text += "(縮短 " + reportNumber(*job.travelSaved) + "," + savedPercent(job) + "%)";
    text += ";傳輸約 " + reportNumber(std::round(transferSeconds(transferLines))) + " 秒";
    if (job.estimatedCuttingSeconds)
        text += ";切割約 " + reportNumber(std::round(*job.estimatedCuttingSeconds)) + " 秒(估計)";
    if (!nearMisses.empty())
        text += ";" + std::to_string(nearMisses.size()) + " 處端點接近但未接合";
    return text;
}

} // namespace dxfcut
