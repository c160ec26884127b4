// A layer's contours once shaped by the kerf and the direction, read back as a pool of chains and circles.
#include "shapedlayer.h"

#include "cutdirection.h"
#include "kerfoffset.h"
#include "nesting.h"

#include <utility>

namespace dxfcut {
namespace {

// The pool segment a record's text reads as, from the cut formed with it: as readSegment would give it.
Segment segmentOf(const Cut& cut)
{
    if (const ArcCut* arc = std::get_if<ArcCut>(&cut))
        return arc->arc;
    return std::get<LineCut>(cut).line;
}

// A contour that is one CIRCLE record stays a circle; anything else, a circle the direction turned into
// two half arcs among them, becomes a chain of its records in cutting order.
void addContour(CutContour& contour, ShapedLayer& layer)
{
    if (contour.kind == FigureKind::Circle) {
        // The circle the offset or the placing formed with the record is what its text reads as.
        const bool withCut = contour.cuts.size() == 1;
        layer.circleValues.push_back(withCut ? std::get<CircleCut>(contour.cuts.front()).circle
                                             : readCircle(contour.records.front().text));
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

// One figure after another placed, offset and turned, in lists kept from one figure to the next.
class ContourShaper {
public:
    ContourShaper(const AdvancedOptions& options, double halfKerf, KerfFigures& kerf)
        : m_options(options), m_offset(halfKerf, kerf)
    {
    }

    // The contours the figure becomes, placed from `joint`: they hold until the next figure. The offset
    // and the direction depend on its depth and its turn, not on where its cut starts.
    ContourSlots& shape(std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                        const std::vector<Chain>& chains, std::vector<std::string>& circles, const Figure& figure,
                        int joint, int depth)
    {
        placeContour(pool, segments, chains, circles, figure, joint, depth, m_placed);
        m_shaped.clear();
        if (m_options.kerf)
            m_offset.offset(m_placed, m_shaped);
        else
            m_shaped.add(std::move(m_placed));
        for (std::size_t k = 0; k < m_shaped.size(); ++k)
            orientContour(m_shaped[k], m_options.direction, m_memo);
        return m_shaped;
    }

private:
    const AdvancedOptions& m_options;
    KerfOffset m_offset;
    NumberMemo m_memo; // for the half arcs of circles the direction turns
    CutContour m_placed;
    ContourSlots m_shaped;
};

} // namespace

ShapedLayer shapeLayer(std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                       const std::vector<Chain>& chains, std::vector<std::string>& circles,
                       const std::vector<Figure>& figures, const AdvancedOptions& options, double halfKerf,
                       double tolerance, KerfFigures& kerf)
{
    const std::vector<int> depths = nestingDepths(figures, tolerance);
    ShapedLayer layer;
    // The kerf adds a corner arc after each record where an outline turns outward, and the direction
    // turns a circle into two arcs: room for that many records is room for most layers.
    const std::size_t records = 2 * (pool.size() + circles.size());
    layer.pool.reserve(records);
    layer.segments.reserve(records);
    layer.chains.reserve(chains.size());
    layer.circles.reserve(circles.size());
    layer.circleValues.reserve(circles.size());
    if (options.kerf) // a travel mark and the drawn records of every contour
        kerf.drawn.reserve(kerf.drawn.size() + figures.size() + pool.size() + circles.size());
    ContourShaper shaper(options, halfKerf, kerf);
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
        ContourSlots& shaped = shaper.shape(pool, segments, chains, circles, figures[figure], 0, depths[figure]);
        for (std::size_t k = 0; k < shaped.size(); ++k)
            addContour(shaped[k], layer);
    }
    return layer;
}

void appendShapedFigures(std::vector<std::string>& pool, const std::vector<PoolSegment>& segments,
                         const std::vector<Chain>& chains, std::vector<std::string>& circles,
                         const std::vector<Figure>& figures, const std::vector<FigureStart>& order,
                         const AdvancedOptions& options, double halfKerf, const std::vector<std::vector<int>>& inside,
                         KerfFigures& kerf, WorkingList& assembled, WorkingList& plan)
{
    const std::vector<int> depths = nestingDepths(figures, inside);
    if (options.kerf)
        kerf.drawn.reserve(kerf.drawn.size() + figures.size() + pool.size() + circles.size());
    ContourShaper shaper(options, halfKerf, kerf);
    for (const FigureStart& start : order) {
        const auto figure = static_cast<std::size_t>(start.figure);
        ContourSlots& shaped =
            shaper.shape(pool, segments, chains, circles, figures[figure], start.joint, depths[figure]);
        for (std::size_t k = 0; k < shaped.size(); ++k)
            appendContour(shaped[k], assembled, plan);
    }
}

} // namespace dxfcut
