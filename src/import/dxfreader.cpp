// The DXF reader: group-code/value pairs of the ENTITIES section become entity records.
#include "dxfreader.h"

#include "drawingbuilder.h"
#include "dxfentities.h"
#include "dxferror.h"
#include "dxfpairs.h"
#include "dxfsections.h"

namespace dxfcut {

ReadReport readDrawing(std::istream& drawing, double xScale, double yScale, WorkingList& records,
                       const ReadOptions& options)
{
    ReadReport report;
    try {
        DxfPairReader pairs(drawing);
        EntitiesSection section(pairs, options.blocks);
        const DrawingScales scales = drawingScales(xScale, yScale);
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
