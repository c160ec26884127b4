// Which figures of a layer lie inside which closed chain or circle, for cutting the insides first.
#pragma once

#include "figures.h"

#include <vector>

namespace dxfcut {

// For every figure, the figures that lie inside it (ascending). Only a closed chain or a circle holds
// anything. A figure is inside another when every point of its outline is: inside the polygon of a closed
// chain (its arcs approximated by chords), or nearer a circle's centre than its radius. A figure must
// also enclose less area than its container, so two copies of one outline never hold each other and the
// relation has no cycles.
std::vector<std::vector<int>> figuresInside(const std::vector<Figure>& figures);

// Whether `point` lies inside `container` (a closed chain or a circle), as figuresInside decides it.
bool pointInside(Point point, const Figure& container);

} // namespace dxfcut
