// LIST4.info.txt: what a LIST4.txt was made from (drawing, settings, options, date), with its fingerprint.
#include "programinfo.h"

#include "numbertext.h"
#include "optionsfile.h"
#include "readablebytes.h"

#include <cstdio>

namespace dxfcut {
namespace {

// DATACAD.TXT's lines in order, by what each holds.
constexpr const char* kSettingNames[] = {"port",       "x_factor",   "y_factor", "travel_speed", "low_speed",
                                         "reserved_1", "reserved_2", "time_1",   "time_2"};
static_assert(std::size(kSettingNames) == std::tuple_size_v<SetupValues>);

// Only control bytes are escaped: a path's UTF-8 stays readable in the UTF-8 file.
std::string pathText(const std::string& path)
{
    std::string text;
    for (const char byte : path) {
        const auto value = static_cast<unsigned char>(byte);
        text +=
            value < 0x20 || value == 0x7f || byte == '\\' ? readableBytes(std::string(1, byte)) : std::string(1, byte);
    }
    return text;
}

} // namespace

std::string utcTimeText(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss clock(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::vector<std::string> programInfoLines(const ProgramInfo& info)
{
    std::vector<std::string> lines = {
        "fingerprint=" + info.fingerprint,
        "sha256=" + info.digest,
        "program=" + info.programFile,
    };
    // Only a restart says where it starts, so the whole job's file reads as it always has.
    if (info.restartFrom > 0)
        lines.push_back("restart_from=" + std::to_string(info.restartFrom));
    lines.insert(lines.end(), {
                                  "program_lines=" + std::to_string(info.programLines),
                                  "made=" + utcTimeText(info.record.made),
                                  "drawing=" + pathText(info.drawing),
                                  "drawing_size=" + (info.drawingFacts ? std::to_string(info.drawingFacts->size)
                                                                       : std::string("unknown")),
                                  "drawing_modified=" + (info.drawingFacts ? utcTimeText(info.drawingFacts->modified)
                                                                           : std::string("unknown")),
                                  "x_direction=" + std::to_string(info.xDirection),
                                  "y_direction=" + std::to_string(info.yDirection),
                              });
    for (std::size_t index = 0; index < info.record.settings.size(); ++index)
        lines.push_back(std::string("datacad.") + kSettingNames[index] + "=" +
                        readableBytes(info.record.settings[index]));
    // Every option that shaped the program, in the words dxfcut.ini keeps them in.
    for (const auto& [key, value] : optionEntries(info.options))
        lines.push_back("option." + key + "=" + value);
    return lines;
}

} // namespace dxfcut
