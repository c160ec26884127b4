// The entities of a drawing, one by one, turned into records, blocks and counts as the options ask.
#include "drawingbuilder.h"

namespace dxfcut {
namespace {

// Counts an entity passed over under its kind, or under kOtherKinds once kMostKindsCounted kinds are known.
void countPassedOver(std::map<std::string, int>& passedOver, const std::string& kind)
{
    const auto found = passedOver.find(kind);
    if (found != passedOver.end())
        ++found->second;
    else if (passedOver.size() < kMostKindsCounted)
        passedOver.emplace(kind, 1);
    else
        ++passedOver[kOtherKinds];
}

Point pointOf(const DxfEntity& entity)
{
    Point point;
    for (const GroupNumber& group : entity.groups) {
        if (group.code == 10)
            point.x = group.value;
        else if (group.code == 20)
            point.y = group.value;
    }
    return point;
}

bool hasSegments(const Polyline& polyline)
{
    return polyline.complete && polyline.vertices.size() >= 2;
}

} // namespace

DrawingBuilder::DrawingBuilder(WorkingList& records, DrawingScales scales, ReadOptions options, ReadReport& report)
    : m_report(report), m_writer(records, scales, options.endTolerance), m_placer(m_blocks, m_writer, report.passedOver)
{
}

void DrawingBuilder::take(const DxfEntity& entity)
{
    if (m_polyline && gatherVertex(entity))
        return;
    if (entity.inBlocks)
        takeInBlocks(entity);
    else
        takeTopLevel(entity);
}

void DrawingBuilder::finish()
{
    if (m_polyline)
        finishPolyline();
}

bool DrawingBuilder::gatherVertex(const DxfEntity& entity)
{
    const bool sameSection = entity.inBlocks == m_polyline->inBlocks;
    if (sameSection && entity.name == "VERTEX") {
        if (!m_polyline->spatial)
            addVertex(m_polyline->polyline, entity);
        return true;
    }
    finishPolyline();
    // The SEQEND that closes the vertices belongs to the polyline and is not counted on its own.
    return sameSection && entity.name == "SEQEND";
}

void DrawingBuilder::startPolyline(const DxfEntity& entity)
{
    PendingPolyline pending;
    pending.polyline = heavyPolyline(entity);
    pending.spatial = isSpatialPolyline(polylineFlags(entity));
    pending.inBlocks = entity.inBlocks;
    pending.layer = entity.layer;
    pending.blockLayer = blockLayer(entity);
    pending.line = entity.line;
    m_polyline = pending;
}

void DrawingBuilder::finishPolyline()
{
    const PendingPolyline pending = *m_polyline;
    m_polyline.reset();
    if (pending.spatial) {
        if (!pending.inBlocks)
            ++m_report.passedOver["POLYLINE"];
        return;
    }
    if (pending.inBlocks)
        keepPolyline(pending.polyline, pending.blockLayer);
    else
        writePolyline(pending.polyline, "POLYLINE", pending.layer, pending.line);
}

void DrawingBuilder::takeTopLevel(const DxfEntity& entity)
{
    if (entity.kind != nullptr) {
        writeRecord(entity);
        return;
    }
    if (entity.grouped != nullptr) {
        if (entity.name == "LWPOLYLINE") {
            writePolyline(lightweightPolyline(entity), entity.name, entity.layer, entity.line);
            return;
        }
        if (entity.name == "POLYLINE") {
            startPolyline(entity);
            return;
        }
        if (entity.name == "INSERT") {
            if (m_placer.place(insertEntity(entity), entity.layer))
                ++m_report.read[entity.name];
            return;
        }
    }
    countPassedOver(m_report.passedOver, entity.name);
}

void DrawingBuilder::takeInBlocks(const DxfEntity& entity)
{
    if (entity.name == "BLOCK") {
        m_block = &m_blocks[entity.blockName];
        *m_block = Block{pointOf(entity), {}};
        return;
    }
    if (entity.name == "ENDBLK")
        m_block = nullptr;
    if (m_block == nullptr)
        return;
    if (entity.complete())
        m_block->items.push_back({blockLayer(entity), shapeOf(*entity.kind, entity.values), std::nullopt});
    else if (entity.name == "LWPOLYLINE" && entity.grouped != nullptr)
        keepPolyline(lightweightPolyline(entity), blockLayer(entity));
    else if (entity.name == "POLYLINE" && entity.grouped != nullptr)
        startPolyline(entity);
    else if (entity.name == "INSERT" && entity.grouped != nullptr)
        m_block->items.push_back({blockLayer(entity), std::nullopt, insertEntity(entity)});
}

void DrawingBuilder::writeRecord(const DxfEntity& entity)
{
    if (!entity.complete()) {
        ++m_report.incomplete[entity.name];
        return;
    }
    m_writer.write(entity);
    ++m_report.read[entity.name];
}

void DrawingBuilder::writePolyline(const Polyline& polyline, const std::string& kind, std::int32_t layer, long line)
{
    if (!hasSegments(polyline)) {
        ++m_report.incomplete[kind];
        return;
    }
    for (const Shape& shape : polylineShapes(polyline))
        m_writer.write(shape, layer, line);
    ++m_report.read[kind];
}

void DrawingBuilder::keepPolyline(const Polyline& polyline, BlockLayer layer)
{
    if (m_block == nullptr || !hasSegments(polyline))
        return;
    for (const Shape& shape : polylineShapes(polyline))
        m_block->items.push_back({layer, shape, std::nullopt});
}

} // namespace dxfcut
