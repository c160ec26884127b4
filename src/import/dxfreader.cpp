// The DXF reader: group-code/value pairs of the ENTITIES section become entity records.
#include "dxfreader.h"

#include "drawingbuilder.h"
#include "dxfentities.h"
#include "dxferror.h"
#include "dxfpairs.h"
#include "dxfsections.h"

namespace dxfcut {
namespace {

// The drawing's own scales, and with the option the factor of its unit to millimetres on top: coordinates
// and radii then reach the records in millimetres, as the machine takes them; angles stay as they are.
DrawingScales recordScales(double xScale, double yScale, ReadReport& report, const ReadOptions& options)
{
    const double millimetres = millimetresPerUnit(report.units.code);
    if (!options.toMillimetres || millimetres == 1)
        return drawingScales(xScale, yScale);
    report.toMillimetres = true;
    return drawingScales(xScale * millimetres, yScale * millimetres);
}

} // namespace

ReadReport readDrawing(std::istream& drawing, double xScale, double yScale, WorkingList& records,
                       const ReadOptions& options)
{
    ReadReport report;
    try {
        DxfPairReader pairs(drawing);
        EntitiesSection section(pairs, options.blocks);
        report.units = drawingUnit(section.readHeader());
        const DrawingScales scales = recordScales(xScale, yScale, report, options);
        EntityAssembler entities(section, scales, options);
        DrawingBuilder builder(records, scales, options, report);
        DxfEntity entity;
        while (entities.next(entity))
            builder.take(entity);
        builder.finish();
    } catch (const DxfError& error) {
        report.failed = true;
        report.listFull = error.cause() == DxfError::Cause::ListFull;
        report.failureLine = error.line();
        report.failure = error.what();
    }
    return report;
}

} // namespace dxfcut
