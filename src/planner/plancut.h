// The cuts of a plan as typed values: a line or an arc in its cutting direction, or a circle.
#pragma once

#include "planrecord.h"

#include <optional>
#include <string_view>
#include <variant>

namespace dxfcut {

// All in hundredths of a drawing unit, as the records hold them.

// A line cut from its start to its end, or from its end to its start when reversed (",B").
struct LineCut {
    Line line;
    bool reversed = false;

    Point start() const { return reversed ? line.end : line.start; }
    Point end() const { return reversed ? line.start : line.end; }
    double length() const { return distance(start(), end()); }
};

// An arc cut clockwise from E to S, or counter-clockwise from S to E when reversed (",B").
struct ArcCut {
    ArcRecord arc;
    bool reversed = false;

    Point start() const { return reversed ? arc.atStartAngle : arc.atEndAngle; }
    Point end() const { return reversed ? arc.atEndAngle : arc.atStartAngle; }
    double length() const { return arc.length(); }
};

// A circle cut clockwise from its top point round to it again; a reversal mark does not turn it.
struct CircleCut {
    Circle circle;

    Point start() const { return circle.top(); }
    Point end() const { return circle.top(); }
    double length() const { return circle.length(); }
};

using Cut = std::variant<LineCut, ArcCut, CircleCut>;

inline Point cutStart(const Cut& cut)
{
    return std::visit([](const auto& piece) { return piece.start(); }, cut);
}
inline Point cutEnd(const Cut& cut)
{
    return std::visit([](const auto& piece) { return piece.end(); }, cut);
}
inline double cutLength(const Cut& cut)
{
    return std::visit([](const auto& piece) { return piece.length(); }, cut);
}

// The cut a plan record makes, as the emission judges its kind: by the first two characters. Nothing for
// a travel mark or a record of any other kind.
std::optional<Cut> readCut(std::string_view record);

// A pool segment cut in the direction a chain link gives it.
Cut segmentCut(const Segment& segment, bool reversed);

} // namespace dxfcut
