// The message box the logic shows the operator: a text, a set of buttons and a title.
#pragma once

#include <string>

namespace dxfcut {

// YesNo asks before something that moves the machine, so No is its default: Enter and Escape answer No.
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageResponse { Ok, Cancel, Yes, No };

// Texts are UTF-8. The window shows a modal box; the command line writes the text to stderr.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageResponse show(const std::string& text, MessageButtons buttons, const std::string& title) = 0;
};

// The title of the messages the program adds of its own.
inline const std::string kMessageTitle = "訊息";
// The title of a box shown without a title of its own: the program's name.
inline const std::string kProgramTitle = "dxfcut";

} // namespace dxfcut
