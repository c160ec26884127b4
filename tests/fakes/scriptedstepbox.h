// A step box for tests: records each question and answers from a script.
#pragma once

#include "stepbox.h"

#include <deque>
#include <utility>
#include <vector>

namespace dxfcut::testing {

class ScriptedStepBox : public StepBox {
public:
    std::vector<std::pair<int, int>> asked; // (step, steps) of each question
    std::deque<StepAnswer> answers;         // taken in order; when empty, 下一步 is pressed
    int finishedCount = 0;

    StepAnswer ask(int step, int steps) override
    {
        asked.emplace_back(step, steps);
        if (answers.empty())
            return StepAnswer::Next;
        const StepAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void finished() override { ++finishedCount; }
};

} // namespace dxfcut::testing
