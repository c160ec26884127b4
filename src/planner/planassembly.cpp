// Plan assembly: chains and circles appended to the plan, the leading travel mark, and the collapse.
#include "planassembly.h"

#include "planrecord.h"

namespace dxfcut {

void appendChain(const std::vector<std::string>& pool, const Chain& chain, WorkingList& assembled, WorkingList& plan)
{
    // The chain and its mark pass through `assembled` by count only: a chain that would not fit there
    // stops the pass before any of it reaches the plan.
    assembled.clear();
    if (chain.size() + 1 > static_cast<std::size_t>(WorkingList::kMaxLines))
        throw ListFullError(assembled.name());
    for (const ChainLink& link : chain) {
        const std::string& record = pool[static_cast<std::size_t>(link.record)];
        plan.append(link.reversed ? reversedRecord(record) : record);
    }
    plan.append(std::string(kTravelMark));
}

void appendChains(const std::vector<std::string>& pool, const std::vector<Chain>& chains, WorkingList& assembled,
                  WorkingList& plan)
{
    for (const Chain& chain : chains)
        appendChain(pool, chain, assembled, plan);
}

void appendChains(std::vector<std::string>&& pool, const std::vector<Chain>& chains, WorkingList& assembled,
                  WorkingList& plan)
{
    for (const Chain& chain : chains) {
        assembled.clear();
        if (chain.size() + 1 > static_cast<std::size_t>(WorkingList::kMaxLines))
            throw ListFullError(assembled.name());
        for (const ChainLink& link : chain) {
            std::string& record = pool[static_cast<std::size_t>(link.record)];
            if (link.reversed)
                record.append(",B"); // as reversedRecord writes it
            plan.append(std::move(record));
        }
        plan.append(std::string(kTravelMark));
    }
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

namespace {

// Hands what the collapse keeps of `record` to `keep`, in order, and moves the state on.
template <typename Keep>
void collapseRecord(const std::string& record, CollapseState& state, Keep&& keep)
{
    switch (recordKind(record)) {
    case RecordKind::TravelMark:
        if (!state.lastIsMark)
            keep(record);
        state = {true, false};
        break;
    case RecordKind::Circle:
        if (!state.lastIsMark)
            keep(std::string(kTravelMark));
        keep(record);
        state = {false, true};
        break;
    case RecordKind::Line:
    case RecordKind::Arc:
        if (state.lastIsCircle)
            keep(std::string(kTravelMark));
        keep(record);
        state = {false, false};
        break;
    case RecordKind::Other: break; // dropped
    }
}

} // namespace

void collapsePlan(const WorkingList& plan, WorkingList& collapsed)
{
    CollapseState state;
    for (const std::string& record : plan.lines())
        collapseRecord(record, state, [&collapsed](const std::string& kept) { collapsed.append(kept); });
}

CollapseState collapseStateAfter(const std::vector<std::string>& plan, std::size_t end)
{
    // The collapse keeps every mark, circle and segment it ends on, so the last such record tells.
    for (std::size_t position = end; position-- > 0;) {
        switch (recordKind(plan[position])) {
        case RecordKind::TravelMark: return {true, false};
        case RecordKind::Circle: return {false, true};
        case RecordKind::Line:
        case RecordKind::Arc: return {false, false};
        case RecordKind::Other: break;
        }
    }
    return {};
}

void collapseFrom(const std::vector<std::string>& records, std::size_t first, CollapseState& state,
                  std::vector<std::string>& collapsed)
{
    for (std::size_t position = first; position < records.size(); ++position)
        collapseRecord(records[position], state, [&collapsed](const std::string& kept) { collapsed.push_back(kept); });
}

std::size_t collapsedCount(const std::vector<std::string>& records, std::size_t first, CollapseState state)
{
    std::size_t count = 0;
    for (std::size_t position = first; position < records.size(); ++position)
        collapseRecord(records[position], state, [&count](const std::string&) { ++count; });
    return count;
}

void collapseFrom(std::vector<std::string>&& records, std::size_t first, CollapseState& state,
                  std::vector<std::string>& collapsed)
{
    for (std::size_t position = first; position < records.size(); ++position) {
        std::string& record = records[position];
        // Two statements, not one conditional: `a ? std::move(record) : kept` is a copy either way.
        collapseRecord(record, state, [&](const std::string& kept) {
            if (&kept == &record)
                collapsed.push_back(std::move(record));
            else
                collapsed.push_back(kept);
        });
    }
}

bool collapseKeepsAll(const std::vector<std::string>& records, std::size_t first, std::size_t end, CollapseState state)
{
    for (std::size_t position = first; position < end; ++position) {
        const std::string& record = records[position];
        int kept = 0;
        bool itself = true;
        collapseRecord(record, state, [&](const std::string& keptRecord) {
            ++kept;
            itself = itself && &keptRecord == &record;
        });
        if (kept != 1 || !itself)
            return false;
    }
    return true;
}

} // namespace dxfcut
