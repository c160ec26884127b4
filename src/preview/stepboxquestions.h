// The renderer's question before every plan line, put to the step box with the line's number.
#pragma once

#include "messagebox.h"
#include "stepbox.h"

namespace dxfcut {

// 顯示 asks "要顯示下一步嗎?" once before every plan line; this answers it from the step box, counting the
// lines, so that the operator sees "第 n / N 步". 全部顯示 ends the questions as Cancel does and is kept,
// so that the caller draws the whole plan.
class StepBoxQuestions : public MessageBox {
public:
    StepBoxQuestions(StepBox& box, int steps) : m_box(box), m_steps(steps) {}

    MessageResponse show(const std::string& text, MessageButtons buttons, const std::string& title) override;
    bool showAll() const { return m_showAll; }

private:
    StepBox& m_box;
    int m_steps;
    int m_asked = 0;
    bool m_showAll = false;
};

} // namespace dxfcut
