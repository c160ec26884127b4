// The fourth stage of the reader: the pairs of ENTITIES gathered into entities, their values scaled.
#pragma once

#include "dxfsections.h"
#include "extrusion.h"
#include "readoptions.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

enum class ValueScale { X, Y, Radius, Angle };

struct ValueCode {
    int code = 0;
    ValueScale scale = ValueScale::X;
};

inline constexpr std::size_t kMaxValues = 5;

// What a record draws; the reader's shapes hold their geometry in this order.
enum class ShapeKind { Line, Circle, Arc };

// A kind of entity that becomes a record, and the group codes its record needs.
struct EntityKind {
    std::string_view name;
    ShapeKind shape = ShapeKind::Line;
    std::array<ValueCode, kMaxValues> codes; // in record order
    std::size_t codeCount = 0;
    bool endPoints = false; // the record adds the points at its end and start angles (arcs)
    bool planar = false;    // its numbers lie in the plane of its extrusion direction (arcs and circles)
};

// LINE, CIRCLE or ARC; nullptr for every other kind, which is passed over.
const EntityKind* entityKind(std::string_view name);
const EntityKind& entityKind(ShapeKind shape);

// A kind the options read as the list of its numbers (polylines, their vertices, blocks, inserts):
// its codes can come many times, one per vertex, so no single value per code is kept.
struct GroupedKind {
    std::string_view name;
    std::array<int, 18> codes; // the numbers it keeps, unscaled
    std::size_t codeCount = 0;
    bool layered = false; // its layer (code 8) matters
    bool named = false;   // it names a block (code 2)
};

// LWPOLYLINE, POLYLINE and INSERT: kinds the options read, whose place (paper space, extrusion) is read
// whether the options are on or not, so that what is passed over says where it lies.
bool optionKind(std::string_view name);

// SPLINE or ELLIPSE, which the curves option reads.
bool curveKindName(std::string_view name);

// The grouped kind of that name when the options ask for it; nullptr otherwise.
const GroupedKind* groupedKind(std::string_view name, const ReadOptions& options);

struct GroupNumber {
    int code = 0;
    double value = 0; // as the drawing gives it, unscaled
    long line = 0;    // 1-based line of the value
};

// The factors that turn drawing units into record units.
struct DrawingScales {
    double x = 1;
    double y = 1;
    double radius = 1; // (x² · y²)^(1/4): the geometric mean of |x| and |y|, positive whatever their signs
};
DrawingScales drawingScales(double xScale, double yScale);

// A value of the drawing in record units, as its code scales: angles stay in degrees.
inline double scaledValue(double value, ValueScale scale, const DrawingScales& scales)
{
    switch (scale) {
    case ValueScale::X: return value * scales.x;
    case ValueScale::Y: return value * scales.y;
    case ValueScale::Radius: return value * scales.radius;
    case ValueScale::Angle: return value;
    }
    return value;
}

// The most numbers one entity may carry: the x, y and bulge of 65,536 polyline vertices, more records than
// a working list holds.
inline constexpr std::size_t kMostGroupsOfAnEntity = 3 * 65536;

struct DxfEntity {
    std::string name;                 // the code-0 value that started it
    const EntityKind* kind = nullptr; // nullptr: a kind that is passed over
    long line = 0;                    // 1-based line of its name
    std::int32_t layer = 0;
    std::array<double, kMaxValues> values{}; // scaled, in the order of kind->codes
    std::array<long, kMaxValues> valueLines{};
    unsigned given = 0;    // bit i set: values[i] was in the drawing
    bool inBlocks = false; // it stands in the BLOCKS section; its values are then in drawing units
    bool layerGiven = false;
    bool layerZero = false; // its layer is "0", which in a block means the layer of the INSERT

    const GroupedKind* grouped = nullptr;
    std::vector<GroupNumber> groups; // of a grouped kind, in file order
    std::string blockName;           // code 2 of a grouped kind that names a block

    bool placeRead = false;  // code 67 (and for a planar kind 210, 220, 230) is read
    bool planar = false;     // its numbers lie in the plane of its extrusion
    bool paperSpace = false; // its code 67 reads as the number 1: a layout's, not the model's
    Extrusion extrusion;     // as the drawing gives it, last value of each code

    bool complete() const;
    // Along +Z for every kind that is not planar.
    Facing facing() const { return planar ? facingOf(extrusion) : Facing::Up; }
};

// The values of a CIRCLE or ARC of kind, in the order of its codes, as they lie in the drawing when their
// extrusion runs along -Z: the centre's x negated, and an arc from 180 - a51 to 180 - a50 so that it still
// runs counter-clockwise. `valueLines` follow their values. A LINE is left as it is.
void mirrorValues(const EntityKind& kind, std::array<double, kMaxValues>& values,
                  std::array<long, kMaxValues>& valueLines);

// The layer number of a layer name: its leading number rounded to the nearest whole number, halves to
// even ("2.5" -> 2, "3.5" -> 4, "A" -> 0). Throws DxfError, naming `line`, outside the 32-bit range.
std::int32_t layerNumber(std::string_view layerName, long line);

// Reads one entity per call. A code given twice keeps its last value; codes the kind does not use are
// never converted. An entity without a layer (code 8) takes the layer of the most recent LINE, CIRCLE
// or ARC of ENTITIES that had one, complete or not; other kinds, and entities of BLOCKS, never change
// it. Entities of BLOCKS keep drawing units: their scale is applied where they are placed.
class EntityAssembler {
public:
    EntityAssembler(EntitiesSection& section, DrawingScales scales, ReadOptions options = {})
        : m_section(section), m_scales(scales), m_options(options)
    {
    }

    // The next entity, complete or not; false when the drawing has no more. Throws DxfError for a value
    // that reads as infinite and for a layer outside the 32-bit range, even if the code comes again.
    bool next(DxfEntity& entity);

private:
    bool findFirstEntity();
    void begin(DxfEntity& entity) const;
    void take(DxfEntity& entity, const DxfPair& pair);
    void takeGrouped(DxfEntity& entity, const DxfPair& pair);
    void takeLayer(DxfEntity& entity, const DxfPair& pair);
    static bool takePlace(DxfEntity& entity, const DxfPair& pair);
    void keepNextName(const DxfPair& pair);

    EntitiesSection& m_section;
    DrawingScales m_scales;
    ReadOptions m_options;
    bool m_nextInBlocks = false;
    std::int32_t m_layer = 0; // carried from entity to entity
    bool m_haveNext = false;  // a code 0 naming the next entity has been read
    std::string m_nextName;
    long m_nextLine = 0;
};

} // namespace dxfcut
