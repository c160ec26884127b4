// The whole job in words, before it runs: for the command line's summary and the main window's status bar.
#pragma once

#include "advancedoptions.h"
#include "duplicates.h"
#include "dxfreader.h"
#include "jobsummary.h"
#include "nearmisses.h"

#include <map>
#include <string>
#include <vector>

namespace dxfcut {

// The command line's lines, "label: value", lengths in drawing units; the cutting time says it is an estimate.
// `transferLines` are the lines of the assembled program, templates included, that the upload would send.
std::vector<std::string> jobReportLines(const JobSummary& job, int transferLines,
                                        const std::vector<NearMiss>& nearMisses);

// One line for the status bar, in the operator's words.
std::string jobStatusText(const JobSummary& job, int transferLines, const std::vector<NearMiss>& nearMisses);

// The status line's figures one by one, in the order jobStatusText joins them: the lengths, the transfer
// time, the cutting time when there is an estimate, the near misses when there are any.
struct JobStatusParts {
    std::string lengths;
    std::string transfer;
    std::string cuttingTime;
    std::string nearMisses;
};
JobStatusParts jobStatusParts(const JobSummary& job, int transferLines, const std::vector<NearMiss>& nearMisses);

// One near miss in the operator's words: "(17.536, 11.387) 與 (17.536, 11.386) 相距 0.001".
std::string nearMissText(const NearMiss& miss);

// The two reports' ways of counting entities by kind.
enum class CountWords {
    CommandLine, // "1 CIRCLE, 2 LINE"
    StatusBar    // "CIRCLE 1、LINE 2"
};

// The counts in the order of the kinds' names; empty when there are none.
std::string countsText(const std::map<std::string, int>& counts, CountWords words);

// The passed-over counts, each kind that an option would read followed, while that option is off, by the
// option's name: "13 LWPOLYLINE (讀取聚合線 reads them)", "LWPOLYLINE 13(勾選「讀取聚合線」可讀取)".
// Those of paper space or tilted are counted under other names, which no option reads.
std::string passedOverText(const std::map<std::string, int>& counts, const AdvancedOptions& options, CountWords words);

// The drawing's unit for the command line: "units:" with the unit's name and where the header gives it, and
// whether the records were scaled to millimetres; then, for a unit other than millimetres cut as if it
// were, a "warning:" line that names the option.
std::vector<std::string> unitReportLines(const ReadReport& read);

// The same for the status bar: "圖檔單位: 英吋", the warning or "(已換算為公釐)"; empty when the header names
// no unit.
std::string unitStatusText(const ReadReport& read);

// What the duplicate removal left out, in drawing units, once the option is on: the command line's
// "duplicates:" line and the status bar's words (empty while the option is off).
std::string duplicatesReportLine(const DuplicatesFound& found);
std::string duplicatesStatusText(const DuplicatesFound& found, const AdvancedOptions& options);
// What the curves became, kind by kind: "2 ELLIPSE into 16 arcs and 0 lines, largest deviation 0.004",
// "ELLIPSE 2 條成 16 弧 0 線(最大偏差 0.004)".
std::string curvesText(const std::map<std::string, CurveCount>& curves, CountWords words);

// A number of drawing units or seconds as the reports show it: at most three decimals, no trailing zeros.
std::string reportNumber(double value);

} // namespace dxfcut
