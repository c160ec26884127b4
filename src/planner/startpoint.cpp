// Where a closed contour starts: the middle of its longest piece or a chosen point, the contour split there.
#include "startpoint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace dxfcut {
namespace {

// A contour is tried at this many places at most, so that one of many short pieces costs no more than a plate.
constexpr std::size_t kMostPlaces = 8;

} // namespace

double turning(std::span<const ContourRecord> records)
{
    NumberMemo numbers;
    return turning(records, numbers);
}

double turning(std::span<const ContourRecord> records, NumberMemo& numbers)
{
    // The shoelace sum over points along the cuts, each taken with the one before it as they come and the
    // last with the first: no list of the points is needed.
    double twice = 0;
    bool any = false;
    Point first;
    Point previous;
    for (const ContourRecord& record : records) {
        const int steps = std::holds_alternative<ArcCut>(record.cut) ? 3 : 1;
        for (int step = 0; step < steps; ++step) {
            const Point point = pointAlongCut(record.cut, static_cast<double>(step) / steps, numbers);
            if (any)
                twice += previous.x * point.y - point.x * previous.y;
            else
                first = point;
            any = true;
            previous = point;
        }
    }
    if (any)
        twice += previous.x * first.y - first.x * previous.y;
    return twice;
}

namespace {

// A circle's two half arcs as the contour records form them: clockwise from the top down its right side and
// up its left, about the circle's own centre and radius.
bool halvesOfCircle(std::span<const ContourRecord> records, const Figure& figure)
{
    if (figure.kind != FigureKind::Circle || records.size() != 2)
        return false;
    const ArcCut* down = std::get_if<ArcCut>(&records[0].cut);
    const ArcCut* up = std::get_if<ArcCut>(&records[1].cut);
    const auto about = [&figure](const ArcCut& half) {
        return !half.reversed && half.arc.centre == figure.centre && half.arc.radius == figure.radius;
    };
    return down && up && about(*down) && about(*up) && down->arc.startAngle == -90 && down->arc.endAngle == 90 &&
           up->arc.startAngle == 90 && up->arc.endAngle == 270;
}

} // namespace

bool runsCounterClockwise(std::span<const ContourRecord> records, const Figure& figure, NumberMemo& numbers)
{
    // The turning of a circle's halves is the shoelace sum over six points of a regular hexagon cut clockwise,
    // -5.196 r squared, and its rounding stays below 1.2e-14 times the square of how far out the points lie:
    // for a circle wider than a millionth of that the sum is below 0 however it rounds.
    if (halvesOfCircle(records, figure)) {
        const double reach = std::fabs(figure.centre.x) + std::fabs(figure.centre.y) + figure.radius;
        if (figure.radius > 1e-6 * reach && reach < 1e100)
            return false;
    }
    return turning(records, numbers) > 0;
}

std::optional<StartPlace> chosenPlace(std::span<const ContourRecord> records, const Figure& figure,
                                      const std::vector<Point>* chosen)
{
    if (!chosen)
        return std::nullopt;
    for (const Point& point : *chosen) {
        const Bounds& box = figure.bounds;
        if (point.x < box.low.x - kChosenStartReach || point.x > box.high.x + kChosenStartReach ||
            point.y < box.low.y - kChosenStartReach || point.y > box.high.y + kChosenStartReach)
            continue;
        std::optional<StartPlace> nearest;
        double best = kChosenStartReach;
        for (std::size_t k = 0; k < records.size(); ++k) {
            const double fraction = fractionAlongCut(records[k].cut, point);
            const double away = distance(point, pointAlongCut(records[k].cut, fraction));
            if (away <= best) {
                best = away;
                // At a record's very end the next record starts there, unsplit.
                nearest = fraction < 1 ? StartPlace{k, fraction} : StartPlace{(k + 1) % records.size(), 0};
            }
        }
        if (nearest)
            return nearest;
    }
    return std::nullopt;
}

namespace {

// A record by its kind and length, found once, not at every comparison of the sort.
struct Piece {
    std::size_t record;
    bool line;
    double length;
};

// The lines before the arcs, the longest first, in the records' order where they are alike. Without a length
// that compares with nothing the order is the one stable order, which a sort of a few pieces by insertion finds
// without a buffer of its own.
void sortLongestLinesFirst(Piece* pieces, std::size_t count, std::size_t few)
{
    const auto before = [](const Piece& a, const Piece& b) {
        if (a.line != b.line)
            return a.line;
        return a.length > b.length;
    };
    const bool measurable =
        std::none_of(pieces, pieces + count, [](const Piece& piece) { return std::isnan(piece.length); });
    if (!measurable || count > few) {
        std::stable_sort(pieces, pieces + count, before);
        return;
    }
    for (std::size_t k = 1; k < count; ++k) {
        const Piece piece = pieces[k];
        std::size_t at = k;
        for (; at > 0 && before(piece, pieces[at - 1]); --at)
            pieces[at] = pieces[at - 1];
        pieces[at] = piece;
    }
}

} // namespace

void startPlaces(std::span<const ContourRecord> records, bool circle, std::vector<StartPlace>& places)
{
    places.clear();
    if (circle) {
        places.push_back({0, 0});
        return;
    }
    // A contour of a few pieces needs no list of its own for them.
    constexpr std::size_t kFewPieces = 32;
    std::array<Piece, kFewPieces> few;
    std::vector<Piece> many;
    const std::size_t count = records.size();
    if (count > kFewPieces)
        many.resize(count);
    Piece* const pieces = count > kFewPieces ? many.data() : few.data();
    for (std::size_t k = 0; k < count; ++k)
        pieces[k] = {k, std::holds_alternative<LineCut>(records[k].cut), cutLength(records[k].cut)};
    sortLongestLinesFirst(pieces, count, kFewPieces);
    for (std::size_t k = 0; k < count && places.size() < kMostPlaces; ++k) {
        if (pieces[k].length > 0)
            places.push_back({pieces[k].record, 0.5});
    }
    if (places.empty())
        places.push_back({0, 0});
}

StartedContour startAt(std::vector<ContourRecord>&& records, StartPlace place)
{
    NumberMemo numbers;
    return startAt(std::move(records), place, numbers);
}

ContourStart startOn(std::span<const ContourRecord> records, StartPlace place, NumberMemo& numbers)
{
    ContourStart started;
    const ContourRecord& first = records[place.record];
    started.direction = directionAlongCut(first.cut, place.fraction, numbers);
    started.from = place.record;
    if (place.fraction > 0) {
        started.split = splitRecord(first, place.fraction, numbers);
        started.start = std::move(started.split->at);
    } else {
        started.start = startText(first);
    }
    return started;
}

StartedContour startAt(std::vector<ContourRecord>&& records, StartPlace place, NumberMemo& numbers)
{
    ContourStart on = startOn(records, place, numbers);
    StartedContour started;
    started.direction = on.direction;
    started.from = on.from;
    started.start = std::move(on.start);
    // Turned in place, in the contour's own list: a start at its first record moves nothing at all.
    std::rotate(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(place.record), records.end());
    if (on.split) {
        started.split = std::move(records.front());
        records.front() = std::move(on.split->after);
        records.push_back(std::move(on.split->before));
    }
    started.records = std::move(records);
    return started;
}

std::vector<ContourRecord> unstarted(StartedContour&& started)
{
    std::vector<ContourRecord> records = std::move(started.records);
    if (started.split) {
        records.pop_back();
        records.front() = std::move(*started.split);
    }
    const auto from = static_cast<std::ptrdiff_t>(started.from);
    std::rotate(records.begin(), records.end() - from, records.end());
    return records;
}

std::vector<ContourRecord> overcutRecords(const StartedContour& started, double length, CutEnd& end)
{
    NumberMemo numbers;
    return overcutRecords(started, length, end, numbers);
}

namespace {

// The records from the cut's start on, `length` along them; `recordAt(k)` is the one cut k-th of `count`.
template <typename RecordAt>
std::vector<ContourRecord> recordsAgain(std::size_t count, const RecordAt& recordAt, double length, CutEnd& end,
                                        NumberMemo& numbers)
{
    std::vector<ContourRecord> again;
    double left = length;
    for (std::size_t k = 0; k < count; ++k) {
        const ContourRecord& record = recordAt(k);
        const double piece = cutLength(record.cut);
        if (!(left > 0))
            break;
        if (left >= piece) {
            again.push_back(record);
            end = {endText(record), directionAlongCut(record.cut, 1, numbers)};
            left -= piece;
            continue;
        }
        SplitRecord split = splitRecord(record, left / piece, numbers);
        again.push_back(std::move(split.before));
        end = {std::move(split.at), directionAlongCut(record.cut, left / piece, numbers)};
        break;
    }
    return again;
}

} // namespace

std::vector<ContourRecord> overcutRecords(const StartedContour& started, double length, CutEnd& end,
                                          NumberMemo& numbers)
{
    const auto recordAt = [&started](std::size_t k) -> const ContourRecord& { return started.records[k]; };
    return recordsAgain(started.records.size(), recordAt, length, end, numbers);
}

std::vector<ContourRecord> overcutRecords(std::span<const ContourRecord> records, const ContourStart& started,
                                          double length, CutEnd& end, NumberMemo& numbers)
{
    const auto recordAt = [records, &started](std::size_t k) -> const ContourRecord& {
        return cutRecord(records, started, k);
    };
    return recordsAgain(cutCount(records, started), recordAt, length, end, numbers);
}

} // namespace dxfcut
