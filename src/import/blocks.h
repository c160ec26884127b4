// The blocks of a drawing's BLOCKS section, and the INSERT entities that place them.
#pragma once

#include "dxfentities.h"
#include "placement.h"
#include "shape.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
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

// The INSERT's values, with the defaults of a drawing that leaves them out (scales 1, one copy).
InsertEntity insertEntity(const DxfEntity& entity);

// One entity of a block: a LINE, ARC or CIRCLE (polylines come as theirs), or an INSERT of another.
struct BlockItem {
    BlockLayer layer;
    std::optional<Shape> shape;
    std::optional<InsertEntity> insert;
};

struct Block {
    Point base; // drawing units: the point that lands on an INSERT's insertion point
    std::vector<BlockItem> items;
};

using BlockTable = std::map<std::string, Block, std::less<>>;

} // namespace dxfcut
