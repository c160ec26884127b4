// The advanced options of 進階設定: all off by default, so that the program comes out as it always has.
#pragma once

namespace dxfcut {

// How a lead reaches the contour: straight across to it, or on a quarter circle that meets it tangentially.
enum class LeadShape { Line, Arc };

struct AdvancedOptions {
    bool polylines = false;      // LWPOLYLINE and 2D POLYLINE become LINE and ARC records
    bool blocks = false;         // INSERT places its block's entities
    bool shortestTravel = false; // chains and circles of a layer cut in an order that shortens the travel
    bool insideFirst = false;    // what lies inside a closed chain or circle is cut before it
    double tolerance = 0.0001;   // drawing units: two ends touch when closer than this on each axis
    // A drawing in inches, feet, centimetres ... (as its header says) is scaled to millimetres.
    bool toMillimetres = false;
    // Copies and overlaps of lines, arcs and circles of a layer are cut once.
    bool removeDuplicates = false;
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
// A lead, a lead-out or an overcut, in drawing units: above 0 and at most this.
inline constexpr double kLargestLead = 1000;

} // namespace dxfcut
