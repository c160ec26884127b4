// The box of the step-by-step drawing as the logic asks it: which step comes next, of how many.
#pragma once

namespace dxfcut {

enum class StepAnswer {
    Next,    // draw this step and ask again
    ShowAll, // draw this step and every one after it without asking
    Stop     // draw nothing more; what is drawn stays
};

class StepBox {
public:
    virtual ~StepBox() = default;
    // Before step `step` (from 1) of `steps`; the box may stay on show until finished().
    virtual StepAnswer ask(int step, int steps) = 0;
    // The sequence is over, however it ended.
    virtual void finished() = 0;
};

} // namespace dxfcut
