// 列印工作單: the one page that goes to the machine with a job, gathered from the read, the plan and the program.
#pragma once

#include "advancedoptions.h"
#include "duplicates.h"
#include "dxfreader.h"
#include "filesystem.h"
#include "jobsummary.h"
#include "nearmisses.h"
#include "settingsfile.h"
#include "sheetwriter.h"
#include "workinglist.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dxfcut {

inline constexpr const char* kJobSheetTitle = "工作單";
inline constexpr const char* kPrintJobSheetText = "列印工作單";
// The picture in picture units: as wide as the page and a little over half as high, so that a drawing
// wider than high fills it.
inline constexpr double kSheetPictureWidth = 16000;
inline constexpr double kSheetPictureHeight = 8640;
// Near misses listed one by one; the count gives the rest.
inline constexpr std::size_t kSheetNearMisses = 5;

// What the sheet tells about one job.
struct JobSheetFacts {
    std::string drawing;                        // the drawing's path as chosen
    std::chrono::system_clock::time_point made; // when the program was assembled
    std::string fingerprint;                    // 8 hex digits; empty when no program could be assembled
    JobSummary job;
    int transferLines = 0; // lines of the assembled program, templates included
    std::vector<NearMiss> nearMisses;
    ReadReport read;
    DuplicatesFound duplicates;
    SetupValues settings;
    AdvancedOptions options;
    std::int16_t xDirection = 1;
    std::int16_t yDirection = 1;
    std::string templateFolder; // where MAIN.txt and MAIN1.txt were read; empty: the current folder
};

// The page: the drawing, the date and the fingerprint above the picture of `plan` (the plan as the machine
// cuts it, mirrored where an axis is reversed) with its cutting order, then the job's figures, what the
// read left out, the settings of DATACAD.TXT, the advanced options and the templates.
SheetContent jobSheet(const JobSheetFacts& facts, const WorkingList& plan);

// The plan fitted whole into the picture, cuts and travels in colours that show on white paper, each chain
// and circle numbered in cutting order beside a ring at the point where it starts.
void drawSheetPicture(const WorkingList& plan, SheetPicture& picture);

// Makes the sheet's PDF and writes it to `path`, replacing a file there whole; empty when written, else the
// message for the operator, which names the file.
std::string saveJobSheet(const SheetContent& sheet, SheetWriter& writer, FileSystem& files, const std::string& path);

} // namespace dxfcut
