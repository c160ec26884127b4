// The entities of a drawing, one by one, turned into records, blocks and counts as the options ask.
#pragma once

#include "blockplacer.h"
#include "blocks.h"
#include "dxfentities.h"
#include "dxfreader.h"
#include "extrusion.h"
#include "polyline.h"
#include "recordwriter.h"

#include <map>
#include <optional>
#include <string>

namespace dxfcut {

// Takes every entity the assembler gives, in file order. LINE, CIRCLE and ARC of ENTITIES go to the
// records as they always have; polylines, the BLOCKS section and INSERT only when the options say so.
// A POLYLINE gathers the VERTEX entities after it and ends at SEQEND or at the first other entity.
class DrawingBuilder {
public:
    DrawingBuilder(WorkingList& records, DrawingScales scales, ReadOptions options, ReadReport& report);

    void take(const DxfEntity& entity);
    // The drawing has ended: a POLYLINE still gathering its vertices is finished.
    void finish();

private:
    struct PendingPolyline {
        Polyline polyline;
        bool spatial = false; // a 3D polyline or a mesh: passed over with its vertices
        Facing facing = Facing::Up;
        std::string passedOverAs; // in paper space or tilted: passed over with its vertices, under this kind
        bool inBlocks = false;
        std::int32_t layer = 0;
        BlockLayer blockLayer;
        long line = 0;
    };

    bool gatherVertex(const DxfEntity& entity);
    void startPolyline(const DxfEntity& entity);
    void finishPolyline();
    void takeTopLevel(const DxfEntity& entity);
    bool passOverWhereItLies(const DxfEntity& entity);
    void countPassedOver(const std::string& kind);
    void takeInBlocks(const DxfEntity& entity);
    void writeRecord(const DxfEntity& entity);
    void writeCurve(const DxfEntity& entity);
    void writePolyline(const Polyline& polyline, const std::string& kind, std::int32_t layer, long line);
    void keepPolyline(const Polyline& polyline, const std::string& kind, BlockLayer layer);
    void keepPassedOver(const std::string& name, BlockLayer layer);
    void keepPassedOverKind(const std::string& kind, BlockLayer layer);
    void keepIncomplete(const std::string& kind, BlockLayer layer);
    void keepPassedOverCount(const std::string& name, bool asKind, bool incomplete, BlockLayer layer);
    void keepShape(const DxfEntity& entity);
    void keepCurve(const DxfEntity& entity);

    ReadReport& m_report;
    // The kinds passed over as they are named, the drawing's own and those of placed blocks, kept apart from
    // the counts that say why (paper space, tilted, an INSERT's faults) so that only these fill the kinds
    // counted each on its own; added at the end.
    std::map<std::string, int> m_passedOverKinds;
    RecordWriter m_writer;
    double m_curveTolerance;
    BlockTable m_blocks;
    BlockPlacer m_placer;
    std::optional<PendingPolyline> m_polyline;
    Block* m_block = nullptr; // the block being defined, between BLOCK and ENDBLK
};

} // namespace dxfcut
