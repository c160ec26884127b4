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

// Entities of a block passed over under one name, each time the block is placed: for where they lie or
// what they are (a tilted arc, a 3D polyline), or as a kind the reader places nothing of (a SPLINE, a TEXT,
// a polyline without its option: `asKind`, counted with the drawing's own kinds).
struct PassedOverCount {
    std::string name;
    bool asKind = false;
    bool incomplete = false; // an entity the block holds but that lacks what it needs, counted as incomplete
    int count = 0;
};

// One entity of a block: a LINE, ARC or CIRCLE (polylines come as theirs), an INSERT of another, or the
// entities passed over between two such, gathered by name in the order each name first comes, so that a
// copy of a block of many texts adds one count, not one for each text.
struct BlockItem {
    BlockLayer layer;
    std::optional<Shape> shape;
    std::optional<InsertEntity> insert;
    std::vector<PassedOverCount> passedOver;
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
