// The fourth stage of the reader: the pairs of ENTITIES gathered into entities, their values scaled.
#include "dxfentities.h"

#include "dxferror.h"
#include "numbertext.h"

#include <cmath>

namespace dxfcut {
namespace {

constexpr int kLayerCode = 8;
constexpr int kBlockNameCode = 2;
constexpr int kPaperSpaceCode = 67;
using enum ValueScale;

// The one table of the kinds that become records.
constexpr EntityKind kEntityKinds[] = {
    {"LINE", ShapeKind::Line, {{{10, X}, {20, Y}, {11, X}, {21, Y}}}, 4, false},
    {"CIRCLE", ShapeKind::Circle, {{{10, X}, {20, Y}, {40, Radius}}}, 3, false, true},
    {"ARC", ShapeKind::Arc, {{{10, X}, {20, Y}, {40, Radius}, {50, Angle}, {51, Angle}}}, 5, true, true},
};

// Vertices: 10/20 point, 42 bulge, 70 flags. Inserts: 10/20 point, 41/42 scales, 50 rotation,
// 70/71 columns and rows, 44/45 their spacing. Blocks: 10/20 base point.
constexpr GroupedKind kPolylineKinds[] = {
    {"LWPOLYLINE", {10, 20, 42, 70}, 4, true, false},
    {"POLYLINE", {70}, 1, true, false},
    {"VERTEX", {10, 20, 42, 70}, 4, false, false},
};
constexpr GroupedKind kBlockKinds[] = {
    {"INSERT", {10, 20, 41, 42, 50, 70, 71, 44, 45}, 9, true, true},
    {"BLOCK", {10, 20}, 2, false, true},
};
// Splines: 70 flags, 71 degree, 72-74 counts, 40 knots, 41 weights, 10/20 control points, 11/21 fit points,
// 12/22 and 13/23 end tangents, 42-44 tolerances. Ellipses: 10/20 centre, 11/21 major axis, 40 ratio, 41/42
// parameters.
constexpr GroupedKind kCurveKinds[] = {
    {"SPLINE", {70, 71, 72, 73, 74, 40, 41, 10, 20, 11, 21, 12, 22, 13, 23, 42, 43, 44}, 18, true, false},
    {"ELLIPSE", {10, 20, 11, 21, 40, 41, 42}, 7, true, false},
};
constexpr DrawingScales kDrawingUnits{1, 1, 1};

double roundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        return below + 1;
    return below;
}

} // namespace

const EntityKind* entityKind(std::string_view name)
{
    for (const EntityKind& kind : kEntityKinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

const EntityKind& entityKind(ShapeKind shape)
{
    for (const EntityKind& kind : kEntityKinds)
        if (kind.shape == shape)
            return kind;
    return kEntityKinds[0]; // every ShapeKind stands in the table
}

const GroupedKind* groupedKind(std::string_view name, const ReadOptions& options)
{
    if (options.polylines)
        for (const GroupedKind& kind : kPolylineKinds)
            if (kind.name == name)
                return &kind;
    if (options.blocks)
        for (const GroupedKind& kind : kBlockKinds)
            if (kind.name == name)
                return &kind;
    if (options.curves)
        for (const GroupedKind& kind : kCurveKinds)
            if (kind.name == name)
                return &kind;
    return nullptr;
}

bool curveKindName(std::string_view name)
{
    return name == "SPLINE" || name == "ELLIPSE";
}

bool optionKind(std::string_view name)
{
    return name == "LWPOLYLINE" || name == "POLYLINE" || name == "INSERT";
}

void mirrorValues(const EntityKind& kind, std::array<double, kMaxValues>& values,
                  std::array<long, kMaxValues>& valueLines)
{
    if (kind.shape == ShapeKind::Line)
        return;
    values[0] = -values[0];
    if (kind.shape != ShapeKind::Arc)
        return;
    const double startAngle = wholeTurnAngle(180 - values[4]);
    const double endAngle = wholeTurnAngle(180 - values[3]);
    values[3] = startAngle;
    values[4] = endAngle;
    std::swap(valueLines[3], valueLines[4]);
}

DrawingScales drawingScales(double xScale, double yScale)
{
    return {xScale, yScale, std::pow(xScale * xScale * yScale * yScale, 0.25)};
}

bool DxfEntity::complete() const
{
    return kind != nullptr && given == (1u << kind->codeCount) - 1;
}

std::int32_t layerNumber(std::string_view layerName, long line)
{
    const double rounded = roundHalfToEven(textToNumber(layerName));
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw DxfError(line, "圖層號碼超出 32 位元整數的範圍");
    return static_cast<std::int32_t>(rounded);
}

bool EntityAssembler::next(DxfEntity& entity)
{
    if (!m_haveNext && !findFirstEntity())
        return false;
    begin(entity);
    m_haveNext = false;
    DxfPair pair;
    while (m_section.next(pair)) {
        if (pair.code == 0) {
            keepNextName(pair);
            return true;
        }
        if (entity.kind != nullptr)
            take(entity, pair);
        else if (entity.grouped != nullptr)
            takeGrouped(entity, pair);
        else if (entity.placeRead)
            takePlace(entity, pair);
    }
    return true;
}

bool EntityAssembler::findFirstEntity()
{
    // Pairs between 2 ENTITIES and the first code 0 belong to no entity.
    DxfPair pair;
    while (!m_haveNext && m_section.next(pair))
        if (pair.code == 0)
            keepNextName(pair);
    return m_haveNext;
}

void EntityAssembler::keepNextName(const DxfPair& pair)
{
    // 0 ENDSEC ends the entity before it and starts none.
    m_haveNext = pair.value != "ENDSEC";
    m_nextName.assign(pair.value);
    m_nextLine = pair.valueLine;
    m_nextInBlocks = m_section.inBlocks();
}

void EntityAssembler::begin(DxfEntity& entity) const
{
    entity.name.assign(m_nextName);
    entity.kind = entityKind(entity.name);
    entity.line = m_nextLine;
    entity.layer = m_layer;
    entity.values.fill(0);
    entity.valueLines.fill(0);
    entity.given = 0;
    entity.inBlocks = m_nextInBlocks;
    entity.layerGiven = false;
    entity.layerZero = false;
    entity.grouped = entity.kind == nullptr ? groupedKind(entity.name, m_options) : nullptr;
    entity.groups.clear();
    entity.blockName.clear();
    // A curve's place is read only when the curves option reads it: without it, it is counted as it always was.
    const bool readByOption = entity.kind == nullptr &&
                              (optionKind(entity.name) || (entity.grouped != nullptr && curveKindName(entity.name)));
    entity.placeRead = entity.kind != nullptr || readByOption;
    entity.planar = entity.kind != nullptr ? entity.kind->planar : readByOption;
    entity.paperSpace = false;
    entity.extrusion = Extrusion{};
}

void EntityAssembler::take(DxfEntity& entity, const DxfPair& pair)
{
    if (pair.code == kLayerCode) {
        takeLayer(entity, pair);
        return;
    }
    const EntityKind& kind = *entity.kind;
    for (std::size_t index = 0; index < kind.codeCount; ++index) {
        if (kind.codes[index].code != pair.code)
            continue;
        const double number = textToNumber(pair.value);
        if (std::isinf(number))
            throw DxfError(pair.valueLine, "數值太大,無法讀取");
        const DrawingScales& scales = entity.inBlocks ? kDrawingUnits : m_scales;
        entity.values[index] = scaledValue(number, kind.codes[index].scale, scales);
        entity.valueLines[index] = pair.valueLine;
        entity.given |= 1u << index;
        return;
    }
    takePlace(entity, pair);
}

namespace {

// A part of an extrusion direction. Writers give nearly every one as 0, 1 or -1, plainly written: these
// are known without the general conversion, which would cost arcs and circles a few percent of the read.
double directionPart(std::string_view text)
{
    if (text == "0" || text == "0.0")
        return 0;
    if (text == "1" || text == "1.0")
        return 1;
    if (text == "-1" || text == "-1.0")
        return -1;
    return textToNumber(text);
}

} // namespace

bool EntityAssembler::takePlace(DxfEntity& entity, const DxfPair& pair)
{
    // Each converted only where it is read; a value that is not finite makes the extrusion the default, so
    // it fails no read.
    switch (pair.code) {
    case kPaperSpaceCode: entity.paperSpace = textToNumber(pair.value) == 1; return true;
    case 210:
        if (entity.planar)
            entity.extrusion.x = directionPart(pair.value);
        return true;
    case 220:
        if (entity.planar)
            entity.extrusion.y = directionPart(pair.value);
        return true;
    case 230:
        if (entity.planar)
            entity.extrusion.z = directionPart(pair.value);
        return true;
    default: return false;
    }
}

void EntityAssembler::takeLayer(DxfEntity& entity, const DxfPair& pair)
{
    entity.layer = layerNumber(pair.value, pair.valueLine);
    entity.layerGiven = true;
    entity.layerZero = pair.value == "0";
    if (entity.kind != nullptr && !entity.inBlocks)
        m_layer = entity.layer;
}

void EntityAssembler::takeGrouped(DxfEntity& entity, const DxfPair& pair)
{
    const GroupedKind& kind = *entity.grouped;
    if (pair.code == kLayerCode) {
        if (kind.layered)
            takeLayer(entity, pair);
        return;
    }
    if (entity.placeRead && takePlace(entity, pair))
        return;
    if (pair.code == kBlockNameCode && kind.named) {
        entity.blockName.assign(pair.value);
        return;
    }
    for (std::size_t index = 0; index < kind.codeCount; ++index) {
        if (kind.codes[index] != pair.code)
            continue;
        const double number = textToNumber(pair.value);
        if (std::isinf(number))
            throw DxfError(pair.valueLine, "數值太大,無法讀取");
        // A polyline of this many values would make far more records than a list holds: refusing it here keeps
        // the memory of one entity bounded, however long the drawing makes it.
        if (entity.groups.size() >= kMostGroupsOfAnEntity)
            throw DxfError(pair.valueLine,
                           "這個圖元的數值超過 " + std::to_string(kMostGroupsOfAnEntity) + " 個,無法處理",
                           DxfError::Cause::ListFull);
        entity.groups.push_back({pair.code, number, pair.valueLine});
        return;
    }
}

} // namespace dxfcut
