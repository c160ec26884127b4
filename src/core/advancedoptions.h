// The advanced options of 進階設定: all off by default, so that the program comes out as it always has.
#pragma once

namespace dxfcut {

// Which way round closed contours are cut: as the drawing runs them, or outlines one way and holes the other.
enum class CutDirection { AsDrawn, OuterClockwise, OuterCounterClockwise };
// How a lead reaches the contour: straight across to it, or on a quarter circle that meets it tangentially.
enum class LeadShape { Line, Arc };

struct AdvancedOptions {
    bool polylines = false;       // LWPOLYLINE and 2D POLYLINE become LINE and ARC records
    bool blocks = false;          // INSERT places its block's entities
    bool shortestTravel = false;  // chains and circles of a layer cut in an order that shortens the travel
    bool insideFirst = false;     // what lies inside a closed chain or circle is cut before it
    double tolerance = 0.0001;    // drawing units: two ends touch when closer than this on each axis
    bool curves = false;          // SPLINE and ELLIPSE become ARC and LINE records
    double curveTolerance = 0.01; // drawing units: how far those records may lie from their curve
    // A drawing in inches, feet, centimetres ... (as its header says) is scaled to millimetres.
    bool toMillimetres = false;
    // Copies and overlaps of lines, arcs and circles of a layer are cut once.
    bool removeDuplicates = false;
    bool kerf = false;      // closed chains and circles cut offset by half the kerf, off the part
    double kerfWidth = 0.2; // drawing units: the width of material the tool removes
    CutDirection direction = CutDirection::AsDrawn;
    // Drawing units; 0 is off. With a lead-in, every closed contour and circle starts at a chosen point and
    // the tool pierces off the part, at the far end of a lead of this length. Lead-out and overcut act only
    // with a lead-in.
    double leadIn = 0;
    LeadShape leadShape = LeadShape::Line;
    double leadOut = 0;
    double overcut = 0; // the contour's first stretch cut again past its start, by this length

    friend bool operator==(const AdvancedOptions&, const AdvancedOptions&) = default;
};

inline constexpr double kSmallestTolerance = 0.00001;
inline constexpr double kLargestTolerance = 0.1;
inline constexpr double kSmallestCurveTolerance = 0.0001;
inline constexpr double kLargestCurveTolerance = 1;
inline constexpr double kSmallestKerf = 0.001;
inline constexpr double kLargestKerf = 100;
// A lead, a lead-out or an overcut, in drawing units: above 0 and at most this.
inline constexpr double kLargestLead = 1000;

} // namespace dxfcut
