// Fuzzes the DXF reader: records of the right shape and numbers, and every entity counted exactly once.
#include "duplicates.h"
#include "dxfreader.h"
#include "extrusion.h"
#include "fuzzcheck.h"
#include "layergroups.h"
#include "numbertext.h"
#include "planrecord.h"
#include "workinglist.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using dxfcut::fuzz::require;
using dxfcut::fuzz::visible;

namespace {

// The scales every read uses: drawing units become hundredths.
constexpr double kScale = 100;

// ---- The fuzzer's own count of the entities, from the bytes alone ----

std::vector<std::string_view> linesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n')
            continue;
        lines.push_back(bytes.substr(start, at - start));
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

// A group code is an optional "-" and digits, leading zeros allowed; which code it is matters only for
// 0, 2 and 999, so any code of more than nine digits after its leading zeros counts as one that is none.
bool codeOf(std::string_view line, long& code)
{
    if (!line.empty() && line.front() == '-')
        line.remove_prefix(1);
    if (line.empty() || line.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const std::size_t firstSignificant = line.find_first_not_of('0');
    const std::string_view significant =
        firstSignificant == std::string_view::npos ? "" : line.substr(firstSignificant);
    code = significant.size() > 9 ? 1'000'000'000 : 0;
    for (const char c : significant.size() > 9 ? std::string_view() : significant)
        code = code * 10 + (c - '0');
    return true;
}

// An entity of ENTITIES as the fuzzer sees it: its name and where it lies (codes 67, 210, 220, 230, each
// its last value).
struct OwnEntity {
    std::string name;
    bool paperSpace = false;
    dxfcut::Extrusion extrusion;
};

struct OwnCount {
    bool mustFail = false;           // the bytes break the pair structure or the ENTITIES section
    std::vector<OwnEntity> entities; // code-0 names inside ENTITIES, ENDSEC aside, in file order
};

void notePlace(OwnEntity& entity, long code, std::string_view value)
{
    if (code == 67)
        entity.paperSpace = dxfcut::textToNumber(value) == 1;
    else if (code == 210)
        entity.extrusion.x = dxfcut::textToNumber(value);
    else if (code == 220)
        entity.extrusion.y = dxfcut::textToNumber(value);
    else if (code == 230)
        entity.extrusion.z = dxfcut::textToNumber(value);
}

OwnCount countEntities(std::string_view bytes)
{
    OwnCount count;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    const std::vector<std::string_view> lines = linesOf(bytes);
    enum { Outside, SectionName, Entities } place = Outside;
    for (std::size_t at = 0; at < lines.size(); at += 2) {
        long code = 0;
        if (!codeOf(trimmed(lines[at]), code) || at + 1 == lines.size()) {
            count.mustFail = true;
            return count;
        }
        const std::string_view value = trimmed(lines[at + 1]);
        if (code == 999)
            continue;
        if (place == Entities) {
            if (code == 0 && value == "EOF") {
                count.mustFail = true;
                return count;
            }
            if (code == 0 && value == "ENDSEC")
                place = Outside;
            else if (code == 0)
                count.entities.push_back({std::string(value), false, {}});
            else if (!count.entities.empty())
                notePlace(count.entities.back(), code, value);
            continue;
        }
        if (place == SectionName && code == 2 && value == "ENTITIES") {
            place = Entities;
            continue;
        }
        if (code == 0 && value == "EOF")
            return count;
        place = (code == 0 && value == "SECTION") ? SectionName : Outside;
    }
    count.mustFail = place == Entities;
    return count;
}

// ---- The shape of each record ----

std::vector<std::string_view> fieldsOf(std::string_view numbers)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t comma = numbers.find(','); comma != std::string_view::npos; comma = numbers.find(',', start)) {
        fields.push_back(numbers.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(numbers.substr(start));
    return fields;
}

// The layer: plain decimal, "-" only before a non-zero number, no leading zeros, within 32 bits.
bool isLayerText(std::string_view layer)
{
    const std::string_view digits = (!layer.empty() && layer[0] == '-') ? layer.substr(1) : layer;
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    if (digits.size() > 1 && digits[0] == '0')
        return false;
    const long long value = std::stoll(std::string(layer));
    return value >= -2147483648LL && value <= 2147483647LL && layer != "-0";
}

std::size_t fieldCount(std::string_view kind)
{
    if (kind == "LINE")
        return 4;
    if (kind == "CIRCLE")
        return 3;
    return kind == "ARC" ? 9 : 0;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the planner reads from the body (the record without its layer), in record order.
std::vector<double> plannerNumbers(std::string_view kind, std::string_view body)
{
    if (kind == "LINE") {
        const dxfcut::Line line = dxfcut::readLine(body);
        return {line.start.x, line.start.y, line.end.x, line.end.y};
    }
    if (kind == "CIRCLE") {
        const dxfcut::Circle circle = dxfcut::readCircle(body);
        return {circle.centre.x, circle.centre.y, circle.radius};
    }
    const dxfcut::ArcRecord arc = dxfcut::readArc(body);
    return {arc.centre.x,     arc.centre.y,     arc.radius,         arc.startAngle,    arc.endAngle,
            arc.atEndAngle.x, arc.atEndAngle.y, arc.atStartAngle.x, arc.atStartAngle.y};
}

// Checks one record and returns its kind word.
std::string checkRecord(const std::string& record)
{
    const std::size_t layerEnd = record.find(' ');
    require(layerEnd != std::string::npos && isLayerText(record.substr(0, layerEnd)),
            "a record starts with a 32-bit layer number", visible(record));
    const std::string_view body = std::string_view(record).substr(layerEnd + 1);
    const std::size_t kindEnd = body.find(' ');
    const std::string_view kind = body.substr(0, kindEnd);
    require(kindEnd != std::string_view::npos && fieldCount(kind) > 0, "a record names LINE, CIRCLE or ARC",
            visible(record));
    const std::vector<std::string_view> fields = fieldsOf(body.substr(kindEnd + 1));
    require(fields.size() == fieldCount(kind), "a record has the fields of its kind", visible(record));
    const std::vector<double> planned = plannerNumbers(kind, body);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const std::string_view field = fields[index];
        const double number = dxfcut::textToNumber(field);
        require(dxfcut::numberText(number) == field, "every field is the default text of its number",
                visible(record) + " field " + std::to_string(index + 1));
        require(std::fabs(number) < 1e300, "every record number is below 1E+300", visible(record));
        require(sameBits(planned[index], number), "the planner reads every field as the number it is",
                visible(record) + " field " + std::to_string(index + 1));
    }
    return std::string(kind);
}

int sum(const std::map<std::string, int>& counts)
{
    int total = 0;
    for (const auto& [kind, count] : counts)
        total += count;
    return total;
}

bool becomesRecords(const std::string& kind)
{
    return kind == "LINE" || kind == "CIRCLE" || kind == "ARC";
}

bool optionKind(const std::string& kind)
{
    return kind == "LWPOLYLINE" || kind == "POLYLINE" || kind == "INSERT";
}

// Where an entity lies, when that passes it over whatever it holds: " (paper space)", " (tilted)" or "".
std::string whereItLies(const OwnEntity& entity)
{
    const bool placed = becomesRecords(entity.name) || optionKind(entity.name);
    if (!placed)
        return "";
    if (entity.paperSpace)
        return " (paper space)";
    const bool planar = entity.name != "LINE";
    return planar && dxfcut::facingOf(entity.extrusion) == dxfcut::Facing::Tilted ? " (tilted)" : "";
}

// What the report should hold, worked out from the entities alone: LINE, CIRCLE and ARC as read or
// incomplete, those of paper space or tilted (and such polylines and inserts) under their kind and where
// they lie, every other kind passed over; past kMostKindsCounted distinct passed-over kinds, the new
// ones go together under kOtherKinds.
std::map<std::string, int> expectedCounts(const std::vector<OwnEntity>& entities)
{
    std::map<std::string, int> counts;
    std::map<std::string, int> passedOver;
    int others = 0;
    for (const OwnEntity& entity : entities) {
        const std::string& name = entity.name;
        const std::string where = whereItLies(entity);
        if (!where.empty())
            ++counts[name + where];
        else if (becomesRecords(name))
            ++counts[name];
        else if (passedOver.count(name) > 0 || passedOver.size() < dxfcut::kMostKindsCounted)
            ++passedOver[name];
        else
            ++others;
    }
    if (others > 0)
        passedOver[dxfcut::kOtherKinds] += others;
    for (const auto& [kind, count] : passedOver)
        counts[kind] += count;
    return counts;
}

std::string shown(const std::map<std::string, int>& counts)
{
    std::string text;
    for (const auto& [kind, count] : counts)
        text += visible(kind) + "=" + std::to_string(count) + " ";
    return text;
}

void checkCounts(const dxfcut::ReadReport& report, const OwnCount& own, std::string_view bytes)
{
    std::map<std::string, int> reported = report.passedOver;
    for (const auto* counts : {&report.read, &report.incomplete})
        for (const auto& [kind, count] : *counts)
            reported[kind] += count;
    const std::map<std::string, int> expected = expectedCounts(own.entities);
    require(reported == expected, "read + incomplete + passed over is every entity, by kind",
            shown(expected) + "counted here; the reader: " + shown(reported) + "in " + visible(bytes.substr(0, 400)));
}

// What the duplicate removal leaves of each layer is records of the kinds it was given, never more of them
// than it kept whole and shortened, and it never saves a negative length.
void checkDuplicateRemoval(const std::vector<std::string>& records)
{
    for (const dxfcut::LayerGroup& group : dxfcut::groupByLayer(records)) {
        const dxfcut::DuplicateRemoval removal = dxfcut::removeDuplicates(group.bodies, 0.01);
        for (const std::string& body : removal.bodies)
            checkRecord("0 " + body);
        const int left = static_cast<int>(group.bodies.size()) - removal.found.removedWhole;
        require(static_cast<int>(removal.bodies.size()) >= left && removal.found.removedWhole >= 0,
                "the removal keeps every record it does not leave out", std::to_string(removal.bodies.size()));
        require(!(removal.found.savedLength < 0), "the removal saves no negative length",
                std::to_string(removal.found.savedLength));
    }
}

// Polylines, blocks and curves make records of their own: each must have the shape and numbers of its kind too,
// also scaled from the drawing's unit to millimetres.
void readWithEveryOption(std::string_view bytes)
{
    std::istringstream drawing{std::string(bytes), std::ios::binary};
    dxfcut::WorkingList records("List1");
    dxfcut::ReadOptions options;
    options.polylines = true;
    options.blocks = true;
    options.toMillimetres = true;
    options.curves = true;
    const dxfcut::ReadReport report = dxfcut::readDrawing(drawing, kScale, kScale, records, options);
    for (const std::string& record : records.lines())
        checkRecord(record);
    if (!report.failed)
        checkDuplicateRemoval(records.lines());
    require(!report.failed || (!report.failure.empty() && report.failureLine > 0), "a failure says where",
            report.failure);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readWithEveryOption(bytes);
    std::istringstream drawing{std::string(bytes), std::ios::binary};
    dxfcut::WorkingList records("List1");
    const dxfcut::ReadReport report = dxfcut::readDrawing(drawing, kScale, kScale, records);

    std::map<std::string, int> written;
    for (const std::string& record : records.lines())
        ++written[checkRecord(record)];
    if (report.failed) {
        require(!report.failure.empty() && report.failureLine > 0, "a failure says where", report.failure);
        return 0;
    }
    require(report.failure.empty() && !report.listFull, "a read that worked reports no failure", report.failure);
    require(written == report.read, "the records written are the records counted as read",
            std::to_string(records.count()) + " records, " + std::to_string(sum(report.read)) + " read");
    const OwnCount own = countEntities(bytes);
    require(!own.mustFail, "a drawing whose pairs or ENTITIES section are broken fails", visible(bytes.substr(0, 400)));
    checkCounts(report, own, bytes);
    return 0;
}
