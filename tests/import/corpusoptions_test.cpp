// Real drawings read with polylines and blocks: they read wherever the plain read does, and only gain records.
#include "dxfreader.h"

#include "dxfsamples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dxfcut {
namespace {

using Read = testing::SampleRead;

Read readCorpus(const std::filesystem::path& path, const ReadOptions& options)
{
    return testing::readDrawingFile(path, options);
}

// `part` in order within `whole`, other lines between allowed.
bool inOrderWithin(const std::vector<std::string>& part, const std::vector<std::string>& whole)
{
    std::size_t at = 0;
    for (const std::string& line : whole)
        if (at < part.size() && line == part[at])
            ++at;
    return at == part.size();
}

TEST(CorpusWithOptions, EveryDrawingReadsAndKeepsItsPlainRecords)
{
    ReadOptions options;
    options.polylines = true;
    options.blocks = true;
    int gained = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DXFCUT_CORPUS_DIR)) {
        if (entry.path().extension() != ".dxf")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const Read plain = readCorpus(entry.path(), ReadOptions{});
        const Read full = readCorpus(entry.path(), options);
        if (plain.report.failed)
            continue;
        ASSERT_FALSE(full.report.failed) << full.report.failure;
        for (const char* kind : {"LINE", "ARC", "CIRCLE"})
            EXPECT_EQ(full.report.read.count(kind) ? full.report.read.at(kind) : 0,
                      plain.report.read.count(kind) ? plain.report.read.at(kind) : 0)
                << kind;
        EXPECT_TRUE(inOrderWithin(plain.records, full.records));
        if (full.records.size() > plain.records.size())
            ++gained;
    }
    // Several of these drawings are made of polylines and blocks: the options must find some.
    EXPECT_GT(gained, 0);
}

TEST(CorpusWithOptions, WhatThePlacedBlocksHoldIsCounted)
{
    // The plate's 60 INSERT place each of its blocks once; the blocks hold 28 SPLINE and 36 POLYLINE of 180
    // VERTEX (each with its SEQEND), the drawing's own ENTITIES 4 SPLINE, 2 HATCH and 2 POLYLINE of 4 VERTEX.
    // Counted from the file's pairs by hand, block by block. With polylines read, every POLYLINE is placed.
    const std::filesystem::path path = std::filesystem::path(DXFCUT_CORPUS_DIR) / "crkbd--plates_mini_top-bottom.dxf";
    const struct {
        const char* name;
        bool polylines;
        std::map<std::string, int> passedOver;
    } rows[] = {
        {"blocks alone", false, {{"HATCH", 2}, {"POLYLINE", 38}, {"SEQEND", 38}, {"SPLINE", 32}, {"VERTEX", 184}}},
        {"blocks and polylines", true, {{"HATCH", 2}, {"SPLINE", 32}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ReadOptions options;
        options.blocks = true;
        options.polylines = row.polylines;
        const Read read = readCorpus(path, options);
        ASSERT_FALSE(read.report.failed) << read.report.failure;
        EXPECT_EQ(read.report.passedOver, row.passedOver);
    }
}

} // namespace
} // namespace dxfcut
