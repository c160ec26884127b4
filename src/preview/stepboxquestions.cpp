// The renderer's question before every plan line, put to the step box with the line's number.
#include "stepboxquestions.h"

namespace dxfcut {

MessageResponse StepBoxQuestions::show(const std::string&, MessageButtons, const std::string&)
{
    switch (m_box.ask(++m_asked, m_steps)) {
    case StepAnswer::Next: return MessageResponse::Ok;
    case StepAnswer::ShowAll: m_showAll = true; return MessageResponse::Cancel;
    case StepAnswer::Stop: return MessageResponse::Cancel;
    }
    return MessageResponse::Cancel;
}

} // namespace dxfcut
