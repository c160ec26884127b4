// Fuzzes the plan-record reading and the walk: any text reads and walks without harm, written records read back
// exactly.
#include "fuzzcheck.h"
#include "numbertext.h"
#include "planrecord.h"
#include "planwalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using dxfcut::fuzz::require;
using dxfcut::fuzz::visible;

namespace {

// Reads doubles eight bytes at a time; past the end of the input every byte is zero.
class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    double finiteDouble()
    {
        std::array<std::uint8_t, sizeof(double)> bytes{};
        for (auto& b : bytes)
            b = byte();
        double value = 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        // Records never hold infinities or NaN: the reader fails such a drawing.
        return std::isfinite(value) ? value : 0.0;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Any text at all: every reader runs to its end and answers consistently.
void readAnything(std::string_view text)
{
    (void)dxfcut::readLine(text);
    (void)dxfcut::readArc(text);
    (void)dxfcut::readCircle(text);
    (void)dxfcut::segmentEnds(text);
    (void)dxfcut::recordKind(text);
    require(dxfcut::selectionKind(text) != dxfcut::RecordKind::TravelMark, "selection never sees a travel mark",
            visible(text));
    require(dxfcut::isReversed(dxfcut::reversedRecord(text)), "a record with ,B added is reversed", visible(text));
}

bool samePoint(dxfcut::Point a, dxfcut::Point b)
{
    return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0;
}

// The text's lines as a plan: the walk goes through it in order, makes one cut for every record that is a
// cut by its first two characters, leads each travel to the cut that follows it, and starts each travel
// where the cut before it ended.
void walkAnything(std::string_view text)
{
    std::vector<std::string> plan;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        plan.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    int cutRecords = 0;
    for (const std::string& record : plan) {
        const dxfcut::RecordKind kind = dxfcut::recordKind(record);
        cutRecords += kind != dxfcut::RecordKind::TravelMark && kind != dxfcut::RecordKind::Other ? 1 : 0;
    }
    int cuts = 0, travels = 0, lastRecord = -1;
    dxfcut::Point tool;
    std::optional<dxfcut::Point> travelledTo;
    for (dxfcut::PlanWalk walk(plan); const std::optional<dxfcut::PlanStep> step = walk.next();) {
        require(step->record > lastRecord, "steps come in plan order, at most one a line", visible(text));
        const bool followsTravel = travelledTo.has_value();
        require(!followsTravel || (step->cut() && step->record == lastRecord + 1),
                "a travel is followed by the cut of the next line", visible(text));
        lastRecord = step->record;
        if (const dxfcut::Travel* travel = step->travel()) {
            require(travel->number == ++travels, "travels are numbered 1, 2, ...", visible(text));
            require(samePoint(travel->from, tool), "a travel starts where the last cut ended", visible(text));
            travelledTo = travel->to();
            continue;
        }
        ++cuts;
        const dxfcut::Cut& cut = *step->cut();
        require(!followsTravel || samePoint(*travelledTo, dxfcut::cutStart(cut)), "a travel ends where its cut starts",
                visible(text));
        travelledTo.reset();
        tool = dxfcut::cutEnd(cut);
    }
    require(cuts == cutRecords, "every cut record makes one cut", visible(text));
}

template <std::size_t Count>
struct WrittenRecord {
    std::string text;
    std::array<double, Count> numbers{}; // what each field's text stands for
};

template <std::size_t Count>
WrittenRecord<Count> writeRecord(std::string_view kindWord, ByteSource& source, bool reversed)
{
    WrittenRecord<Count> record;
    record.text = std::string(kindWord) + " ";
    for (std::size_t index = 0; index < Count; ++index) {
        const std::string field = dxfcut::numberText(source.finiteDouble());
        record.text += (index > 0 ? "," : "") + field;
        record.numbers[index] = dxfcut::textToNumber(field);
    }
    if (reversed)
        record.text += ",B";
    return record;
}

bool same(double read, double written)
{
    return std::memcmp(&read, &written, sizeof read) == 0;
}

void requireSame(const std::string& record, std::size_t field, double read, double written)
{
    require(same(read, written), "a written record reads back to its numbers",
            record + ": field " + std::to_string(field + 1) + " read as " + dxfcut::numberText(read));
}

void checkMarks(const std::string& record, bool reversed, dxfcut::RecordKind kind)
{
    require(dxfcut::isReversed(record) == reversed, "isReversed exactly when ,B was added", record);
    require(dxfcut::recordKind(record) == kind && dxfcut::selectionKind(record) == kind,
            "a written record is of the kind it was written as", record);
}

void checkLine(ByteSource& source, bool reversed)
{
    const auto written = writeRecord<4>("LINE", source, reversed);
    const dxfcut::Line line = dxfcut::readLine(written.text);
    const std::array<double, 4> read = {line.start.x, line.start.y, line.end.x, line.end.y};
    for (std::size_t field = 0; field < read.size(); ++field)
        requireSame(written.text, field, read[field], written.numbers[field]);
    const dxfcut::SegmentEnds ends = dxfcut::segmentEnds(written.text);
    require(same(ends.first.x, read[0]) && same(ends.first.y, read[1]) && same(ends.second.x, read[2]) &&
                same(ends.second.y, read[3]),
            "a line's ends are its start and end", written.text);
    checkMarks(written.text, reversed, dxfcut::RecordKind::Line);
}

void checkArc(ByteSource& source, bool reversed)
{
    const auto written = writeRecord<9>("ARC", source, reversed);
    const dxfcut::ArcRecord arc = dxfcut::readArc(written.text);
    const std::array<double, 9> read = {arc.centre.x,     arc.centre.y,       arc.radius,
                                        arc.startAngle,   arc.endAngle,       arc.atEndAngle.x,
                                        arc.atEndAngle.y, arc.atStartAngle.x, arc.atStartAngle.y};
    for (std::size_t field = 0; field < read.size(); ++field)
        requireSame(written.text, field, read[field], written.numbers[field]);
    // The chaining sees an arc from E (fields 6, 7) to S (fields 8, 9).
    const dxfcut::SegmentEnds ends = dxfcut::segmentEnds(written.text);
    require(same(ends.first.x, read[5]) && same(ends.first.y, read[6]) && same(ends.second.x, read[7]) &&
                same(ends.second.y, read[8]),
            "an arc's ends are E then S", written.text);
    checkMarks(written.text, reversed, dxfcut::RecordKind::Arc);
}

void checkCircle(ByteSource& source, bool reversed)
{
    const auto written = writeRecord<3>("CIRCLE", source, reversed);
    const dxfcut::Circle circle = dxfcut::readCircle(written.text);
    const std::array<double, 3> read = {circle.centre.x, circle.centre.y, circle.radius};
    for (std::size_t field = 0; field < read.size(); ++field)
        requireSame(written.text, field, read[field], written.numbers[field]);
    checkMarks(written.text, reversed, dxfcut::RecordKind::Circle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readAnything(std::string_view(reinterpret_cast<const char*>(data), size));
    walkAnything(std::string_view(reinterpret_cast<const char*>(data), size));

    // The same bytes once more as numbers: a choice byte (kind, and whether ",B" is added), then doubles.
    ByteSource source(data, size);
    const std::uint8_t choice = source.byte();
    const bool reversed = (choice & 1) != 0;
    switch ((choice >> 1) % 3) {
    case 0: checkLine(source, reversed); break;
    case 1: checkArc(source, reversed); break;
    default: checkCircle(source, reversed); break;
    }
    return 0;
}
