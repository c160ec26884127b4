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

// A contour that is one CIRCLE record stays a circle; anything else, a circle the direction turned into
// two half arcs among them, becomes a chain of its records in cutting order.
void addContour(CutContour&& contour, ShapedLayer& layer)
{
    if (contour.kind == FigureKind::Circle) {
        layer.circles.push_back(std::move(contour.records.front().text));
        return;
    }
    Chain chain;
    chain.reserve(contour.records.size());
    for (PlacedRecord& record : contour.records) {
        chain.push_back({static_cast<int>(layer.pool.size()), record.reversed});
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
    for (CutContour& contour : contours)
        addContour(std::move(contour), layer);
    layer.segments = readPool(layer.pool);
    return layer;
}

} // namespace dxfcut
