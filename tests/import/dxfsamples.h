// Small inline drawings for the reader's tests, written as the lines a DXF file is made of.
#pragma once

#include "dxfreader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <initializer_list>
#include <string>
#include <string_view>

namespace dxfcut::testing {

// The lines, each ended by `lineEnd`.
inline std::string lines(std::initializer_list<std::string_view> items, std::string_view lineEnd = "\n")
{
    std::string text;
    for (const std::string_view item : items)
        text.append(item).append(lineEnd);
    return text;
}

// A drawing whose only section is ENTITIES holding `body`. The body starts on line 5.
inline std::string entitiesDrawing(const std::string& body)
{
    return lines({"0", "SECTION", "2", "ENTITIES"}) + body + lines({"0", "ENDSEC", "0", "EOF"});
}

// What a read of a sample gives: the report and the records it wrote.
struct SampleRead {
    ReadReport report;
    std::vector<std::string> records;
};

inline SampleRead readSample(const std::string& bytes, const ReadOptions& options = {}, double xScale = 100,
                             double yScale = 100)
{
    std::istringstream input(bytes);
    WorkingList records("List1");
    SampleRead read{readDrawing(input, xScale, yScale, records, options), {}};
    read.records = records.lines();
    return read;
}

// The same for a drawing on disk, such as one of the corpus of real drawings.
inline SampleRead readDrawingFile(const std::filesystem::path& path, const ReadOptions& options = {})
{
    std::ifstream drawing(path, std::ios::binary);
    EXPECT_TRUE(drawing.is_open()) << path;
    WorkingList records("List1");
    SampleRead read{readDrawing(drawing, 100, 100, records, options), {}};
    read.records = records.lines();
    return read;
}

} // namespace dxfcut::testing
