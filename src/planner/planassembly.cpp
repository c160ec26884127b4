// Plan assembly: chains and circles appended to the plan, the leading travel mark, and the collapse.
#include "planassembly.h"

#include "planrecord.h"

namespace dxfcut {

void appendChain(const std::vector<std::string>& pool, const Chain& chain, WorkingList& assembled, WorkingList& plan)
{
    assembled.clear();
    for (const ChainLink& link : chain) {
        const std::string& record = pool[static_cast<std::size_t>(link.record)];
        assembled.append(link.reversed ? reversedRecord(record) : record);
    }
    assembled.append(std::string(kTravelMark));
    for (const std::string& line : assembled.lines())
        plan.append(line);
    assembled.clear();
}

void appendChains(const std::vector<std::string>& pool, const std::vector<Chain>& chains, WorkingList& assembled,
                  WorkingList& plan)
{
    for (const Chain& chain : chains)
        appendChain(pool, chain, assembled, plan);
}

void appendCircles(const std::vector<std::string>& group, WorkingList& plan)
{
    for (const std::string& record : group) {
        if (selectionKind(record) != RecordKind::Circle)
            continue;
        plan.append(std::string(kTravelMark));
        plan.append(record);
    }
}

void putLeadingMark(WorkingList& plan, WorkingList& scratch)
{
    scratch.clear();
    scratch.append(std::string(kTravelMark));
    for (const std::string& line : plan.lines())
        scratch.append(line);
    plan.clear();
    for (const std::string& line : scratch.lines())
        plan.append(line);
    scratch.clear();
}

void collapsePlan(const WorkingList& plan, WorkingList& collapsed)
{
    bool lastIsMark = false;
    bool lastIsCircle = false;
    for (const std::string& record : plan.lines()) {
        switch (recordKind(record)) {
        case RecordKind::TravelMark:
            if (!lastIsMark)
                collapsed.append(record);
            lastIsMark = true;
            lastIsCircle = false;
            break;
        case RecordKind::Circle:
            if (!lastIsMark)
                collapsed.append(std::string(kTravelMark));
            collapsed.append(record);
            lastIsMark = false;
            lastIsCircle = true;
            break;
        case RecordKind::Line:
        case RecordKind::Arc:
            if (lastIsCircle)
                collapsed.append(std::string(kTravelMark));
            collapsed.append(record);
            lastIsMark = false;
            lastIsCircle = false;
            break;
        case RecordKind::Other: break; // dropped
        }
    }
}

} // namespace dxfcut
