// Shapes in drawing units written as entity records: scaled, checked, in record text.
#pragma once

#include "dxfentities.h"
#include "shape.h"
#include "workinglist.h"

#include <cstdint>

namespace dxfcut {

class ShapeRecordWriter {
public:
    // `endTolerance` in record units, as ReadOptions gives it.
    ShapeRecordWriter(WorkingList& records, DrawingScales scales, double endTolerance)
        : m_records(records), m_scales(scales), m_endTolerance(endTolerance)
    {
    }

    // Appends the record of the shape on `layer`; an arc from a bulge whose ends would not land on its
    // vertices (a huge radius, a bulge near 0) becomes the LINE between them. Throws DxfError naming
    // `line` for a record number of 1E+300 or more and when the list is full.
    void write(const Shape& shape, std::int32_t layer, long line);

private:
    Shape scaled(const Shape& shape) const;
    bool endsLandOnVertices(const Shape& arc) const;

    WorkingList& m_records;
    DrawingScales m_scales;
    double m_endTolerance;
};

} // namespace dxfcut
