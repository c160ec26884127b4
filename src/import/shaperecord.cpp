// Shapes in drawing units written as entity records: scaled, checked, in record text.
#include "shaperecord.h"

#include "bulge.h"
#include "dxferror.h"
#include "dxfrecord.h"
#include "numbertext.h"

#include <cmath>

namespace dxfcut {
namespace {

constexpr double kLargestRecordNumber = 1e300;

// The planner sees the numbers as the record text gives them back.
double asWritten(double value)
{
    return textToNumber(numberText(value));
}

Point asWritten(Point point)
{
    return {asWritten(point.x), asWritten(point.y)};
}

} // namespace

Shape ShapeRecordWriter::scaled(const Shape& shape) const
{
    Shape result = shape;
    const bool line = shape.kind->name == "LINE";
    result.values[0] = shape.values[0] * m_scales.x;
    result.values[1] = shape.values[1] * m_scales.y;
    result.values[2] = shape.values[2] * (line ? m_scales.x : m_scales.radius);
    if (line)
        result.values[3] = shape.values[3] * m_scales.y;
    result.chordStart = {shape.chordStart.x * m_scales.x, shape.chordStart.y * m_scales.y};
    result.chordEnd = {shape.chordEnd.x * m_scales.x, shape.chordEnd.y * m_scales.y};
    return result;
}

bool ShapeRecordWriter::endsLandOnVertices(const Shape& arc) const
{
    const RecordNumbers numbers = recordNumbers(*arc.kind, arc.values);
    const Point end = asWritten(Point{numbers.numbers[5], numbers.numbers[6]});
    const Point start = asWritten(Point{numbers.numbers[7], numbers.numbers[8]});
    const Point from = asWritten(arc.chordStart);
    const Point to = asWritten(arc.chordEnd);
    // Written so that a NaN never touches.
    const auto touches = [this](Point a, Point b) {
        return std::fabs(a.x - b.x) < m_endTolerance && std::fabs(a.y - b.y) < m_endTolerance;
    };
    // A mirror reverses the arc, so either end may lie on either vertex.
    return (touches(start, from) && touches(end, to)) || (touches(start, to) && touches(end, from));
}

void ShapeRecordWriter::write(const Shape& shape, std::int32_t layer, long line)
{
    Shape record = scaled(shape);
    if (record.fromBulge && !endsLandOnVertices(record))
        record = lineShape(record.chordStart, record.chordEnd);
    const RecordNumbers numbers = recordNumbers(*record.kind, record.values);
    for (std::size_t index = 0; index < numbers.count; ++index)
        if (!(std::fabs(numbers.numbers[index]) < kLargestRecordNumber))
            throw DxfError(line, "數值的絕對值達到 1E+300 以上");
    try {
        m_records.append(recordText(layer, record.kind->name, numbers));
    } catch (const ListFullError&) {
        throw DxfError(line, "圖元記錄超過 32767 筆,工作清單 " + m_records.name() + " 已滿",
                       DxfError::Cause::ListFull);
    }
}

} // namespace dxfcut
