// The whole job in words, before it runs: for the command line's summary and the main window's status bar.
#include "jobreport.h"

#include "advancedform.h"
#include "controllertiming.h"
#include "numbertext.h"
#include "segmentindex.h"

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
    if (!options->curves && (kind == "SPLINE" || kind == "ELLIPSE"))
        return kCurvesOptionName;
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

namespace {

// Said as what the header marks, not as a fact: writers often leave a unit in the header that the numbers do
// not follow (a board of 134 by 92 marked imperial by $MEASUREMENT, a plate of 33 by 33 marked inches).
std::string unitWarning(const ReadReport& read)
{
    const std::string unit(unitName(read.units.code));
    return "圖檔標示為" + unit + ",但會當作公釐切割;若確為" + unit + ",勾選「" + kToMillimetresOptionName + "」可換算";
}

bool cutInTheWrongUnit(const ReadReport& read)
{
    return read.units.known() && read.units.code != kMillimetres && !read.toMillimetres;
}

} // namespace

std::vector<std::string> unitReportLines(const ReadReport& read)
{
    std::string unit(unitName(read.units.code));
    if (read.units.known())
        unit += read.units.fromMeasurement ? " (from $MEASUREMENT)" : " (from $INSUNITS)";
    else
        unit += " (the header names none)";
    if (read.toMillimetres)
        unit += ", scaled to millimetres";
    std::vector<std::string> lines = {label("units") + unit};
    if (cutInTheWrongUnit(read))
        lines.push_back(label("warning") + unitWarning(read) + " (--to-mm)");
    return lines;
}

std::string unitStatusText(const ReadReport& read)
{
    if (!read.units.known())
        return "";
    const std::string unit = "圖檔單位: " + std::string(unitName(read.units.code));
    if (read.toMillimetres)
        return unit + "(已換算為公釐)";
    return cutInTheWrongUnit(read) ? unit + ";注意:" + unitWarning(read) : unit;
}

std::string duplicatesReportLine(const DuplicatesFound& found)
{
    if (found.removedWhole == 0 && found.shortened == 0)
        return label("duplicates") + "none";
    return label("duplicates") + std::to_string(found.removedWhole) + " left out, " + std::to_string(found.shortened) +
           " shortened, " + reportNumber(found.savedLength / kHundredthsPerUnit) + " drawing units of cut saved";
}

std::string duplicatesStatusText(const DuplicatesFound& found, const AdvancedOptions& options)
{
    if (!options.removeDuplicates)
        return "";
    if (found.removedWhole == 0 && found.shortened == 0)
        return "沒有重複線段";
    return "重複線段:移除 " + std::to_string(found.removedWhole) + " 段、縮短 " + std::to_string(found.shortened) +
           " 段,少切 " + reportNumber(found.savedLength / kHundredthsPerUnit);
}

std::string curvesText(const std::map<std::string, CurveCount>& curves, CountWords words)
{
    const bool statusBar = words == CountWords::StatusBar;
    std::string text;
    for (const auto& [kind, count] : curves) {
        const std::string deviation = distanceText(count.largestDeviation);
        text += text.empty() ? "" : statusBar ? "、" : "; ";
        if (statusBar)
            text += kind + " " + std::to_string(count.curves) + " 條成 " + std::to_string(count.arcs) + " 弧 " +
                    std::to_string(count.lines) + " 線(最大偏差 " + deviation + ")";
        else
            text += std::to_string(count.curves) + " " + kind + " into " + std::to_string(count.arcs) + " arcs and " +
                    std::to_string(count.lines) + " lines, largest deviation " + deviation;
    }
    return text;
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

JobStatusParts jobStatusParts(const JobSummary& job, int transferLines, const std::vector<NearMiss>& nearMisses)
{
    JobStatusParts parts;
    parts.lengths = "切割 " + reportNumber(job.cutLength) + "、空跑 " + reportNumber(job.travelLength);
    if (job.travelSaved)
        parts.lengths += "(縮短 " + reportNumber(*job.travelSaved) + "," + savedPercent(job) + "%)";
    parts.transfer = "傳輸約 " + reportNumber(std::round(transferSeconds(transferLines))) + " 秒";
    if (job.estimatedCuttingSeconds)
        parts.cuttingTime = "切割約 " + reportNumber(std::round(*job.estimatedCuttingSeconds)) + " 秒(估計)";
    if (!nearMisses.empty())
        parts.nearMisses = std::to_string(nearMisses.size()) + " 處端點接近但未接合";
    return parts;
}

std::string jobStatusText(const JobSummary& job, int transferLines, const std::vector<NearMiss>& nearMisses)
{
    const JobStatusParts parts = jobStatusParts(job, transferLines, nearMisses);
    std::string text = parts.lengths + ";" + parts.transfer;
    for (const std::string& part : {parts.cuttingTime, parts.nearMisses})
        if (!part.empty())
            text += ";" + part;
    return text;
}

std::string nearMissText(const NearMiss& miss)
{
    return point(miss.first) + " 與 " + point(miss.second) + " 相距 " + distanceText(miss.distance);
}

} // namespace dxfcut
