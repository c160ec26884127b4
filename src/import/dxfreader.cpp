// The DXF reader: group-code/value pairs of the ENTITIES section become entity records.
#include "dxfreader.h"

#include "dxfentities.h"
#include "dxferror.h"
#include "dxfpairs.h"
#include "dxfrecord.h"
#include "dxfsections.h"

#include <cmath>

namespace dxfcut {
namespace {

// No sum the planner forms from record numbers below this can overflow.
constexpr double kLargestRecordNumber = 1e300;

void checkMagnitudes(const DxfEntity& entity, const RecordNumbers& record)
{
    for (std::size_t index = 0; index < record.count; ++index) {
        // Written as "not below" so that a NaN fails too.
        if (std::fabs(record.numbers[index]) < kLargestRecordNumber)
            continue;
        // A computed arc end point has no line of its own: name the line of the arc.
        const long line = index < entity.kind->codeCount ? entity.valueLines[index] : entity.line;
        throw DxfError(line, "數值的絕對值達到 1E+300 以上");
    }
}

void writeRecord(const DxfEntity& entity, WorkingList& records)
{
    const RecordNumbers record = recordNumbers(*entity.kind, entity.values);
    checkMagnitudes(entity, record);
    try {
        records.append(recordText(entity.layer, entity.name, record));
    } catch (const ListFullError&) {
        throw DxfError(entity.line, "圖元記錄超過 32767 筆,工作清單 " + records.name() + " 已滿",
                       DxfError::Cause::ListFull);
    }
}

void tally(const DxfEntity& entity, WorkingList& records, ReadReport& report)
{
    if (entity.kind == nullptr) {
        ++report.passedOver[entity.name];
    } else if (!entity.complete()) {
        ++report.incomplete[entity.name];
    } else {
        writeRecord(entity, records);
        ++report.read[entity.name];
    }
}

} // namespace

ReadReport readDrawing(std::istream& drawing, double xScale, double yScale, WorkingList& records)
{
    ReadReport report;
    try {
        DxfPairReader pairs(drawing);
        EntitiesSection section(pairs);
        EntityAssembler entities(section, drawingScales(xScale, yScale));
        DxfEntity entity;
        while (entities.next(entity))
            tally(entity, records, report);
    } catch (const DxfError& error) {
        report.failed = true;
        report.listFull = error.cause() == DxfError::Cause::ListFull;
        report.failureLine = error.line();
        report.failure = error.what();
    }
    return report;
}

} // namespace dxfcut
