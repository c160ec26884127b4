// LIST4.info.txt: what a LIST4.txt was made from (drawing, settings, options, date), with its fingerprint.
#pragma once

#include "filesystem.h"
#include "settingsfile.h"
#include "sharedstate.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace dxfcut {

inline const std::string kProgramInfoFileName = "LIST4.info.txt";

// What the side file records beyond the shared state (the drawing, the axis factors and the options).
struct ProgramRecord {
    SetupValues settings;                       // DATACAD.TXT's values in force: the port and speed as sent
    std::chrono::system_clock::time_point made; // when the program was assembled
};

// The facts the side file gives, gathered before it is written.
struct ProgramInfo {
    std::string fingerprint; // 8 hex digits
    std::string digest;      // the whole SHA-256, 64 hex digits
    int programLines = 0;
    std::string drawing;                   // the drawing's path as chosen
    std::optional<FileFacts> drawingFacts; // nothing when the file system could not tell
    std::int16_t xDirection = 1;
    std::int16_t yDirection = 1;
    AdvancedOptions options;
    ProgramRecord record;
    std::string programFile = "LIST4.txt"; // the program file it describes
    int restartFrom = 0;                   // the contour a restart's program starts at; 0: the whole job
};

// A time as UTC, to the second: "2026-12-25T16:30:05Z".
std::string utcTimeText(std::chrono::system_clock::time_point time);

// The side file's "key=value" lines, ASCII (so UTF-8): Big5 bytes of the settings and control bytes of any
// value are written as "\xNN"; a drawing path's other bytes stand as the system named the file.
std::vector<std::string> programInfoLines(const ProgramInfo& info);

} // namespace dxfcut
