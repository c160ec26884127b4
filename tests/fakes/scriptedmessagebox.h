// A message box for tests: records every box shown and answers from a script.
#pragma once

#include "messagebox.h"

#include <deque>
#include <string>
#include <vector>

namespace dxfcut::testing {

struct ShownMessage {
    std::string text;
    MessageButtons buttons;
    std::string title;
};

class ScriptedMessageBox : public MessageBox {
public:
    std::vector<ShownMessage> shown;
    std::deque<MessageResponse> answers; // taken in order; when empty, the first button is pressed

    MessageResponse show(const std::string& text, MessageButtons buttons, const std::string& title) override
    {
        shown.push_back({text, buttons, title});
        if (!answers.empty()) {
            const MessageResponse answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? MessageResponse::Yes : MessageResponse::Ok;
    }
};

} // namespace dxfcut::testing
