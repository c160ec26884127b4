// Arcs of a layer that lie on one another on one circle, each cut only where no arc taken before it cuts.
#pragma once

#include "planrecord.h"
#include "stretches.h"

#include <memory>
#include <string>

namespace dxfcut {

// Takes arcs longest first, as LineOverlaps takes lines: each keeps what no arc of its circle taken before
// covers.
class ArcOverlaps {
public:
    explicit ArcOverlaps(double tolerance);
    ~ArcOverlaps();
    ArcOverlaps(const ArcOverlaps&) = delete;
    ArcOverlaps& operator=(const ArcOverlaps&) = delete;

    // `body` is the record of `arc` (hundredths and degrees): kept whole, shortened or left out.
    DuplicateOutcome take(const ArcRecord& arc, const std::string& body);

private:
    class Index;
    std::unique_ptr<Index> m_index;
};

} // namespace dxfcut
