// The one road of every entity record a read keeps: scaled where needed, checked, in record text.
#pragma once

#include "dxfentities.h"
#include "shape.h"
#include "workinglist.h"

#include <array>
#include <cstdint>

namespace dxfcut {

// LINE, CIRCLE and ARC of the drawing and the shapes of its polylines and placed blocks all leave here,
// so that each record is formed, bounded and refused by a full list in the same way. Throws DxfError
// for a record number of 1E+300 or more (no sum the planner forms from the numbers can then overflow)
// and, with Cause::ListFull, when the list is full.
class RecordWriter {
public:
    // `endTolerance` in record units, as ReadOptions gives it.
    RecordWriter(WorkingList& records, DrawingScales scales, double endTolerance)
        : m_records(records), m_scales(scales), m_endTolerance(endTolerance)
    {
    }

    // A complete LINE, CIRCLE or ARC of ENTITIES, its values already in record units, as it lies: an arc or
    // circle whose extrusion runs along -Z mirrored into the drawing (a tilted one never comes here). A number too
    // large names the line of its value; an arc's end points, computed, name the line of the arc.
    void write(const DxfEntity& entity);

    // A shape in drawing units on `layer`, from the polyline or INSERT on `line`, which every failure
    // names. An arc from a bulge whose ends would not land on its vertices (a huge radius, a bulge
    // near 0) becomes the LINE between them.
    void write(const Shape& shape, std::int32_t layer, long line);

private:
    // Where a record's numbers come from, for the message of one that is too large.
    struct SourceLines {
        std::array<long, kMaxValues> values{}; // of each value, in the order of the kind's codes
        long entity = 0;                       // of the entity: computed numbers and a full list
    };

    void append(const EntityKind& kind, const std::array<double, kMaxValues>& values, std::int32_t layer,
                const SourceLines& lines);
    Shape inRecordUnits(const Shape& shape) const;
    bool endsLandOnVertices(const Shape& shape) const;

    WorkingList& m_records;
    DrawingScales m_scales;
    double m_endTolerance;
};

} // namespace dxfcut
