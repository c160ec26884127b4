// The advanced options of 進階設定: all off by default, so that the program comes out as it always has.
#pragma once

namespace dxfcut {

// Which way round closed contours are cut: as the drawing runs them, or outlines one way and holes the other.
enum class CutDirection { AsDrawn, OuterClockwise, OuterCounterClockwise };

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

    friend bool operator==(const AdvancedOptions&, const AdvancedOptions&) = default;
};

inline constexpr double kSmallestTolerance = 0.00001;
inline constexpr double kLargestTolerance = 0.1;
inline constexpr double kSmallestCurveTolerance = 0.0001;
inline constexpr double kLargestCurveTolerance = 1;
inline constexpr double kSmallestKerf = 0.001;
inline constexpr double kLargestKerf = 100;

} // namespace dxfcut
