// The blocks of a drawing's BLOCKS section, and the INSERT entities that place them.
#pragma once

#include "dxfentities.h"
#include "placement.h"
#include "shape.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dxfcut {

// An entity's layer inside a block: its own, or the layer of the INSERT that places it when it is on
// layer "0" (or names none).
struct BlockLayer {
    std::int32_t number = 0;
    bool byInsert = false;
};

BlockLayer blockLayer(const DxfEntity& entity);

struct InsertEntity {
    std::string block;
    InsertValues values;
    long line = 0; // 1-based line of its name
};

// The INSERT's values, with the defaults of a drawing that leaves them out (scales 1, one copy), as it
// places its block in the drawing. With its extrusion along -Z its numbers lie in a plane whose x runs the
// other way: mirror·turn(r)·scale(sx, sy) is turn(-r)·scale(-sx, sy), so the insertion point's x, the
// rotation, the X scale and the column spacing change their signs.
InsertEntity insertEntity(const DxfEntity& entity);

// One entity of a block: a LINE, ARC or CIRCLE (polylines come as theirs), an INSERT of another, or one
// that is passed over each time the block is placed: for where it lies or what it is (a tilted arc, a 3D
// polyline: `passedOver`, as the counts name it), or as a kind the reader places nothing of (a SPLINE, a
// TEXT, a polyline without its option: `passedOverKind`, counted with the drawing's own kinds).
struct BlockItem {
    BlockLayer layer;
    std::optional<Shape> shape;
    std::optional<InsertEntity> insert;
    std::string passedOver;
    std::string passedOverKind;
};

struct Block {
    Point base; // drawing units: the point that lands on an INSERT's insertion point
    std::vector<BlockItem> items;
};

// Orders block names as a drawing matches them: without regard to the case of ASCII letters, so that an
// INSERT of "flange" places the BLOCK "FLANGE"; every other byte must match as it is.
struct BlockNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

using BlockTable = std::map<std::string, Block, BlockNameLess>;

} // namespace dxfcut
