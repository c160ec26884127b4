// Which figures of a layer lie inside which closed chain or circle, for cutting the insides first.
#pragma once

#include "figures.h"

#include <vector>

namespace dxfcut {

// For every figure, the figures directly inside it (ascending): one that lies inside a figure that lies
// inside this one is listed under that one only, since cutting it before that one cuts it before this one
// too. Only a closed chain or a circle holds anything. A figure is inside another when no part of its
// lines and arcs lies outside the other's true contour and some part lies strictly inside: a hole that
// touches its part, or a slot that ends on it, is inside; a figure lying wholly on the other's contour is
// not. "On" is within `tolerance` (hundredths), the chaining's touch tolerance. A figure must also enclose
// less area than its container, so two copies of one outline never hold each other and the relation has
// no cycles.
std::vector<std::vector<int>> figuresInside(const std::vector<Figure>& figures, double tolerance);

// How deep each figure lies in the layer's closed chains and circles: 0 outside all, 1 in a hole, 2 for an
// island in a hole, and so on. `inside` lists, for every figure, the figures directly inside it.
std::vector<int> nestingDepths(const std::vector<Figure>& figures, const std::vector<std::vector<int>>& inside);

} // namespace dxfcut
