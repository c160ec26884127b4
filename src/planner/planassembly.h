// Plan assembly: chains and circles appended to the plan, the leading travel mark, and the collapse.
#pragma once

#include "chaining.h"
#include "workinglist.h"

#include <string>
#include <vector>

namespace dxfcut {

// Appends each chain to the plan in cutting order, a reversed record with ",B", and one travel mark
// after it. A chain is assembled in `assembled` first (List5, emptied again), so a chain too long for a
// working list stops there.
// One chain in cutting order, by way of List5 (`assembled`), followed by "UP".
void appendChain(const std::vector<std::string>& pool, const Chain& chain, WorkingList& assembled, WorkingList& plan);

void appendChains(const std::vector<std::string>& pool, const std::vector<Chain>& chains, WorkingList& assembled,
                  WorkingList& plan);
// The same with the records moved out of a pool that is spent then: every record is in exactly one chain.
void appendChains(std::vector<std::string>&& pool, const std::vector<Chain>& chains, WorkingList& assembled,
                  WorkingList& plan);

// Appends every circle record of the group, in order, each after one travel mark.
void appendCircles(const std::vector<std::string>& group, WorkingList& plan);

// Puts one travel mark in front of the plan, by way of `scratch` (List7), which ends empty.
void putLeadingMark(WorkingList& plan, WorkingList& scratch);

// Rewrites the plan into `collapsed`: no two travel marks in a row, a travel mark before every circle and
// before a segment that follows a circle, records of any other kind dropped. A plan that went through it
// comes out the same, so a pass with nothing new leaves the plan as it was.
void collapsePlan(const WorkingList& plan, WorkingList& collapsed);

// Where the collapse stands after the records it has gone through: a travel mark was the last record
// kept, a circle was, or neither (also before the first record).
struct CollapseState {
    bool lastIsMark = false;
    bool lastIsCircle = false;
};
// Where the collapse stands at the end of a plan that came out of it: a collapse that went on from there
// through more records writes what a collapse of the whole plan with those records would write after it.
CollapseState collapseStateAfter(const std::vector<std::string>& plan, std::size_t end);
// The collapse of `records` from `first` on, picking up at `state` (which moves on), appended to `collapsed`.
void collapseFrom(const std::vector<std::string>& records, std::size_t first, CollapseState& state,
                  std::vector<std::string>& collapsed);
// How many records that collapse would write, `state` left as it is.
std::size_t collapsedCount(const std::vector<std::string>& records, std::size_t first, CollapseState state);
// The same for records that are spent then: the records kept as they are are moved, not copied.
void collapseFrom(std::vector<std::string>&& records, std::size_t first, CollapseState& state,
                  std::vector<std::string>& collapsed);
// Whether the collapse of records[first, end) from `state` keeps every one of them as it is and adds nothing,
// so that a plan whose part it is needs no rewriting.
bool collapseKeepsAll(const std::vector<std::string>& records, std::size_t first, std::size_t end, CollapseState state);

} // namespace dxfcut
