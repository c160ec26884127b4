// The one road of every entity record a read keeps: scaled where needed, checked, in record text.
#include "recordwriter.h"

#include "angles.h"
#include "dxferror.h"
#include "dxfrecord.h"
#include "numbertext.h"

#include <cmath>

namespace dxfcut {
namespace {

// No sum the planner forms from record numbers below this can overflow.
constexpr double kLargestRecordNumber = 1e300;

// Below this a number's text, of 15 significant digits, cannot round up to 1E+300.
constexpr double kSurelyBelowLargest = 9.99e299;

// The planner sees the numbers as the record text gives them back.
double asWritten(double value)
{
    return textToNumber(numberText(value));
}

Point asWritten(Point point)
{
    return {asWritten(point.x), asWritten(point.y)};
}

void checkMagnitudes(const EntityKind& kind, const RecordNumbers& numbers,
                     const std::array<long, kMaxValues>& valueLines, long entityLine)
{
    for (std::size_t index = 0; index < numbers.count; ++index) {
        // Checked as the record will be written: 9.999999999999999E+299 is written "1E+300". Written as
        // "not below" so that a NaN fails too, and an infinity is never read back from its text.
        const double number = numbers.numbers[index];
        if (std::fabs(number) < kSurelyBelowLargest)
            continue;
        if (std::fabs(number) < kLargestRecordNumber && std::fabs(asWritten(number)) < kLargestRecordNumber)
            continue;
        // A computed arc end point has no line of its own: it names the line of the arc.
        const long line = index < kind.codeCount ? valueLines[index] : entityLine;
        throw DxfError(line, "數值的絕對值達到 1E+300 以上");
    }
}

} // namespace

void RecordWriter::write(const DxfEntity& entity)
{
    if (entity.facing() != Facing::Down) {
        append(*entity.kind, entity.values, entity.layer, {entity.valueLines, entity.line});
        return;
    }
    std::array<double, kMaxValues> values = entity.values;
    SourceLines lines{entity.valueLines, entity.line};
    mirrorValues(*entity.kind, values, lines.values);
    append(*entity.kind, values, entity.layer, lines);
}

void RecordWriter::write(const Shape& shape, std::int32_t layer, long line)
{
    Shape record = inRecordUnits(shape);
    if (record.fromBulge && !endsLandOnVertices(record))
        record = lineShape(record.chordStart, record.chordEnd);
    SourceLines lines;
    lines.values.fill(line);
    lines.entity = line;
    append(kindOf(record), valuesOf(record), layer, lines);
}

void RecordWriter::append(const EntityKind& kind, const std::array<double, kMaxValues>& values, std::int32_t layer,
                          const SourceLines& lines)
{
    const RecordNumbers numbers = recordNumbers(kind, values);
    checkMagnitudes(kind, numbers, lines.values, lines.entity);
    try {
        m_records.append(recordText(layer, kind.name, numbers));
    } catch (const ListFullError&) {
        throw DxfError(lines.entity, "圖元記錄超過 32767 筆,工作清單 " + m_records.name() + " 已滿",
                       DxfError::Cause::ListFull);
    }
}

// Each value scales as the table of kinds says its code does, as the values of ENTITIES already have.
Shape RecordWriter::inRecordUnits(const Shape& shape) const
{
    const EntityKind& kind = kindOf(shape);
    std::array<double, kMaxValues> values = valuesOf(shape);
    for (std::size_t index = 0; index < kind.codeCount; ++index)
        values[index] = scaledValue(values[index], kind.codes[index].scale, m_scales);
    Shape result = shapeOf(kind, values);
    result.fromBulge = shape.fromBulge;
    result.chordStart = {shape.chordStart.x * m_scales.x, shape.chordStart.y * m_scales.y};
    result.chordEnd = {shape.chordEnd.x * m_scales.x, shape.chordEnd.y * m_scales.y};
    return result;
}

bool RecordWriter::endsLandOnVertices(const Shape& shape) const
{
    // The end points as the record computes them, from the numbers it lists.
    const Arc& arc = std::get<Arc>(shape.geometry);
    const Point end = asWritten(PointAtAngle(arc.centre.x, arc.centre.y, arc.radius, arc.endAngle));
    const Point start = asWritten(PointAtAngle(arc.centre.x, arc.centre.y, arc.radius, arc.startAngle));
    const Point from = asWritten(shape.chordStart);
    const Point to = asWritten(shape.chordEnd);
    // Written so that a NaN never touches.
    const auto touches = [this](Point a, Point b) {
        return std::fabs(a.x - b.x) < m_endTolerance && std::fabs(a.y - b.y) < m_endTolerance;
    };
    // A mirror reverses the arc, so either end may lie on either vertex.
    return (touches(start, from) && touches(end, to)) || (touches(start, to) && touches(end, from));
}

} // namespace dxfcut
