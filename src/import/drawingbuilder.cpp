// The entities of a drawing, one by one, turned into records, blocks and counts as the options ask.
#include "drawingbuilder.h"

#include "curves.h"

#include <algorithm>

namespace dxfcut {
namespace {

constexpr const char* kPaperSpace = " (paper space)";
constexpr const char* kTilted = " (tilted)";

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
    : m_report(report), m_writer(records, scales, options.endTolerance), m_curveTolerance(options.curveTolerance),
      m_placer(m_blocks, m_writer, report.passedOver, m_passedOverKinds, report.incomplete)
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
    for (const auto& [kind, count] : m_passedOverKinds)
        m_report.passedOver[kind] += count;
    m_passedOverKinds.clear();
}

void DrawingBuilder::countPassedOver(const std::string& kind)
{
    ++passedOverKindCount(m_passedOverKinds, kind);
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
    pending.facing = entity.facing();
    if (!entity.inBlocks && entity.paperSpace)
        pending.passedOverAs = entity.name + kPaperSpace;
    else if (!pending.spatial && pending.facing == Facing::Tilted)
        pending.passedOverAs = entity.name + kTilted;
    pending.inBlocks = entity.inBlocks;
    pending.layer = entity.layer;
    pending.blockLayer = blockLayer(entity);
    pending.line = entity.line;
    m_polyline = pending;
}

void DrawingBuilder::finishPolyline()
{
    PendingPolyline pending = *m_polyline;
    m_polyline.reset();
    if (!pending.passedOverAs.empty()) {
        if (pending.inBlocks)
            keepPassedOver(pending.passedOverAs, pending.blockLayer);
        else
            ++m_report.passedOver[pending.passedOverAs];
        return;
    }
    if (pending.spatial) {
        if (pending.inBlocks)
            keepPassedOver("POLYLINE", pending.blockLayer);
        else
            ++m_report.passedOver["POLYLINE"];
        return;
    }
    if (pending.facing == Facing::Down)
        mirrorPolyline(pending.polyline);
    if (pending.inBlocks)
        keepPolyline(pending.polyline, "POLYLINE", pending.blockLayer);
    else
        writePolyline(pending.polyline, "POLYLINE", pending.layer, pending.line);
}

void DrawingBuilder::takeTopLevel(const DxfEntity& entity)
{
    if (entity.placeRead && passOverWhereItLies(entity))
        return;
    if (entity.kind != nullptr) {
        writeRecord(entity);
        return;
    }
    if (entity.grouped != nullptr) {
        if (entity.name == "LWPOLYLINE") {
            Polyline polyline = lightweightPolyline(entity);
            if (entity.facing() == Facing::Down)
                mirrorPolyline(polyline);
            writePolyline(polyline, entity.name, entity.layer, entity.line);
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
        if (curveKindName(entity.name)) {
            writeCurve(entity);
            return;
        }
    }
    countPassedOver(entity.name);
}

// An entity of a layout, or one tilted out of the drawing plane, makes no record whatever the options; it is
// counted under its kind and where it lies. A POLYLINE the options read takes its vertices with it.
bool DrawingBuilder::passOverWhereItLies(const DxfEntity& entity)
{
    const bool tilted = entity.facing() == Facing::Tilted;
    if (!entity.paperSpace && !tilted)
        return false;
    if (entity.grouped != nullptr && entity.name == "POLYLINE") {
        startPolyline(entity);
        return true;
    }
    ++m_report.passedOver[entity.name + (entity.paperSpace ? kPaperSpace : kTilted)];
    return true;
}

void DrawingBuilder::takeInBlocks(const DxfEntity& entity)
{
    if (entity.name == "BLOCK") {
        m_placer.forgetItems();
        m_block = &m_blocks[entity.blockName];
        *m_block = Block{pointOf(entity), {}};
        return;
    }
    if (entity.name == "ENDBLK")
        m_block = nullptr;
    if (m_block == nullptr)
        return;
    const bool grouped = entity.grouped != nullptr;
    if (entity.name == "POLYLINE" && grouped) {
        startPolyline(entity);
        return;
    }
    if (entity.kind != nullptr && !entity.complete()) {
        keepIncomplete(entity.name, blockLayer(entity));
        return;
    }
    // A block's entities lie where its INSERT puts them: only a tilted one is passed over there.
    if (entity.facing() == Facing::Tilted) {
        keepPassedOver(entity.name + kTilted, blockLayer(entity));
        return;
    }
    if (grouped && curveKindName(entity.name)) {
        keepCurve(entity);
        return;
    }
    // Every other kind, and a polyline without its option, is passed over each time the block is placed.
    if (entity.kind == nullptr && !(grouped && optionKind(entity.name))) {
        keepPassedOverKind(entity.name, blockLayer(entity));
        return;
    }
    if (entity.complete()) {
        keepShape(entity);
    } else if (entity.name == "LWPOLYLINE") {
        Polyline polyline = lightweightPolyline(entity);
        if (entity.facing() == Facing::Down)
            mirrorPolyline(polyline);
        keepPolyline(polyline, entity.name, blockLayer(entity));
    } else if (entity.name == "INSERT") {
        m_block->items.push_back({blockLayer(entity), std::nullopt, insertEntity(entity), {}});
    }
}

// A block's curve lies where each INSERT puts it, as its arcs and lines; one that cannot be drawn is counted
// as incomplete at each placement, as a block's incomplete LINE is.
void DrawingBuilder::keepCurve(const DxfEntity& entity)
{
    const auto curve = curveOf(entity);
    const auto fit = curve ? fittedCurve(*curve, m_curveTolerance) : std::nullopt;
    if (!fit) {
        keepIncomplete(entity.name, blockLayer(entity));
        return;
    }
    for (const Shape& shape : fit->shapes)
        m_block->items.push_back({blockLayer(entity), shape, std::nullopt, {}});
}

void DrawingBuilder::keepShape(const DxfEntity& entity)
{
    std::array<double, kMaxValues> values = entity.values;
    if (entity.facing() == Facing::Down) {
        std::array<long, kMaxValues> lines = entity.valueLines;
        mirrorValues(*entity.kind, values, lines);
    }
    m_block->items.push_back({blockLayer(entity), shapeOf(*entity.kind, values), std::nullopt, {}});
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

// A curve that cannot be drawn, or whose pieces would not be finite, writes nothing and is incomplete.
void DrawingBuilder::writeCurve(const DxfEntity& entity)
{
    const auto curve = curveOf(entity);
    const auto fit = curve ? fittedCurve(*curve, m_curveTolerance) : std::nullopt;
    if (!fit) {
        ++m_report.incomplete[entity.name];
        return;
    }
    for (const Shape& shape : fit->shapes)
        m_writer.write(shape, entity.layer, entity.line);
    ++m_report.read[entity.name];
    CurveCount& count = m_report.curves[entity.name];
    ++count.curves;
    count.arcs += fit->arcs;
    count.lines += fit->lines;
    count.largestDeviation = std::max(count.largestDeviation, fit->largestDeviation);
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

void DrawingBuilder::keepPolyline(const Polyline& polyline, const std::string& kind, BlockLayer layer)
{
    if (m_block == nullptr)
        return;
    if (!hasSegments(polyline)) {
        keepIncomplete(kind, layer);
        return;
    }
    for (const Shape& shape : polylineShapes(polyline))
        m_block->items.push_back({layer, shape, std::nullopt, {}});
}

void DrawingBuilder::keepPassedOver(const std::string& name, BlockLayer layer)
{
    keepPassedOverCount(name, false, false, layer);
}

void DrawingBuilder::keepPassedOverKind(const std::string& kind, BlockLayer layer)
{
    keepPassedOverCount(kind, true, false, layer);
}

void DrawingBuilder::keepIncomplete(const std::string& kind, BlockLayer layer)
{
    keepPassedOverCount(kind, false, true, layer);
}

// Passed-over entities that follow each other join one item, one count for each name.
void DrawingBuilder::keepPassedOverCount(const std::string& name, bool asKind, bool incomplete, BlockLayer layer)
{
    if (m_block == nullptr)
        return;
    if (m_block->items.empty() || m_block->items.back().passedOver.empty())
        m_block->items.push_back({layer, std::nullopt, std::nullopt, {}});
    std::vector<PassedOverCount>& counts = m_block->items.back().passedOver;
    for (PassedOverCount& count : counts) {
        if (count.name == name && count.asKind == asKind && count.incomplete == incomplete) {
            ++count.count;
            return;
        }
    }
    counts.push_back({name, asKind, incomplete, 1});
}

} // namespace dxfcut
