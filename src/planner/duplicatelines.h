// Lines of a layer that lie on one another, each cut only where no line taken before it cuts.
#pragma once

#include "stretches.h"

#include <memory>
#include <string>

namespace dxfcut {

// Takes lines longest first: each keeps what no line taken before lies on, and what it keeps is then
// taken into account for the lines after it.
class LineOverlaps {
public:
    explicit LineOverlaps(double tolerance);
    ~LineOverlaps();
    LineOverlaps(const LineOverlaps&) = delete;
    LineOverlaps& operator=(const LineOverlaps&) = delete;

    // `body` is the record of `line` (hundredths): kept whole, shortened or left out.
    DuplicateOutcome take(const Line& line, const std::string& body);

private:
    class Index;
    std::unique_ptr<Index> m_index;
};

} // namespace dxfcut
