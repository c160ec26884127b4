// A layer's contours once shaped by the kerf and the direction, read back as a pool of chains and circles.
#include "shapedlayer.h"

#include "cutdirection.h"

#include <utility>

namespace dxfcut {
namespace {

// Every figure from its first joint: the offset and the direction do not depend on where a cut starts.
std::vector<FigureStart> asDrawn(const std::vector<Figure>& figures)
{
    std::vector<FigureStart> order;
    order.reserve(figures.size());
    for (std::size_t index = 0; index < figures.size(); ++index)
        order.push_back({static_cast<int>(index), 0});
    return order;
}

// The pool segment a record's text reads as, from the cut formed with it: as readSegment would give it.
Segment segmentOf(const Cut& cut)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
        return arc->arc;
    return std::get<LineCut>(cut).line;
}

// A contour that is one CIRCLE record stays a circle; anything else, a circle the direction turned into
// two half arcs among them, becomes a chain of its records in cutting order.
void addContour(CutContour&& contour, ShapedLayer& layer)
{
    if (contour.kind == FigureKind::Circle) {
        layer.circles.push_back(std::move(contour.records.front().text));
        return;
    }
    const bool withCuts = contour.cuts.size() == contour.records.size();
    Chain chain;
    chain.reserve(contour.records.size());
    for (std::size_t k = 0; k < contour.records.size(); ++k) {
        PlacedRecord& record = contour.records[k];
        chain.push_back({static_cast<int>(layer.pool.size()), record.reversed});
        layer.segments.push_back(
            {withCuts ? segmentOf(contour.cuts[k]) : readSegment(record.text), !record.text.empty()});
        layer.pool.push_back(std::move(record.text));
    }
    layer.chains.push_back(std::move(chain));
}

} // namespace

ShapedLayer shapeLayer(const std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                       const std::vector<Chain>& chains, const std::vector<std::string>& circles,
                       const std::vector<Figure>& figures, const AdvancedOptions& options, double halfKerf,
                       double tolerance, KerfFigures& kerf)
{
    const std::vector<int> depths = nestingDepths(figures, tolerance);
    std::vector<CutContour> contours =
        placedContours(pool, segments, chains, circles, figures, asDrawn(figures), depths);
    if (options.kerf)
        contours = offsetForKerf(std::move(contours), halfKerf, kerf);
    contours = orientContours(std::move(contours), options.direction);
    ShapedLayer layer;
    std::size_t records = 0;
    for (const CutContour& contour : contours)
        records += contour.kind == FigureKind::Circle ? 0 : contour.records.size();
    layer.pool.reserve(records);
    layer.segments.reserve(records);
    layer.chains.reserve(contours.size());
    for (CutContour& contour : contours)
        addContour(std::move(contour), layer);
    return layer;
}

} // namespace dxfcut
