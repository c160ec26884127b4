// The true outline of a figure, its lines and arcs as the records give them, and where a point lies from it.
#pragma once

#include "planrecord.h"

#include <vector>

namespace dxfcut {

// A figure's outline piece by piece, in hundredths: lines by their two ends, arcs by their centre, radius,
// angles and written end points. A circle is one arc of 360 degrees starting and ending on its right.
using Contour = std::vector<Segment>;

// The piece's box as drawn, its arcs bulging past their end points where they pass an axis.
Bounds pieceBounds(const Segment& piece);

// The nearest distance from `point` to the piece.
double distanceTo(Point point, const Segment& piece);

// Whether `point` lies inside the closed contour, by the parity of its crossings with a ray towards +x. An
// arc crosses as its chord does, once more when the point lies between the chord and the arc.
bool insideContour(Point point, const Contour& contour);

// Where `piece` meets `other` or passes its ends, as fractions strictly between 0 and 1 of the way along
// `piece` (a line from its start, an arc from its start angle), unsorted. It may hold more than the true
// meetings: each only splits the piece where it might leave or rejoin `other`.
void appendMeetings(const Segment& piece, const Segment& other, double tolerance, std::vector<double>& fractions);

// The point a fraction of the way along the piece.
Point pointAlong(const Segment& piece, double fraction);

} // namespace dxfcut
