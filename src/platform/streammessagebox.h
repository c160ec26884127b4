// The message box of the command line: the text goes to a stream (stderr) and is taken as confirmed.
#pragma once

#include "messagebox.h"

#include <ostream>

namespace dxfcut {

class StreamMessageBox : public MessageBox {
public:
    // `yesNoAnswer` is what a Yes/No question gets, as the operator would have pressed it.
    explicit StreamMessageBox(std::ostream& stream, MessageResponse yesNoAnswer = MessageResponse::No)
        : m_stream(stream), m_yesNoAnswer(yesNoAnswer)
    {
    }

    MessageResponse show(const std::string& text, MessageButtons buttons, const std::string& title) override
    {
        m_stream << title << ": " << text << '\n';
        m_stream.flush();
        return buttons == MessageButtons::YesNo ? m_yesNoAnswer : MessageResponse::Ok;
    }

private:
    std::ostream& m_stream;
    MessageResponse m_yesNoAnswer;
};

} // namespace dxfcut
