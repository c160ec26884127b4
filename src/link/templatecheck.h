// Whether the templates define every label the assembled program calls or jumps to, before the controller
// is touched: a controller stops at a CALL or JP whose label it cannot find.
#pragma once

#include <string>
#include <vector>

namespace dxfcut {

inline const std::string kHeadTemplateName = "MAIN.txt";
inline const std::string kTailTemplateName = "MAIN1.txt";

struct MissingLabel {
    std::string name;         // "$UP": the label's bytes as the CALL or JP writes them (Big5)
    std::string reference;    // the first line that calls or jumps to it, as it stands
    std::string templateName; // the template that should define it
};

// The labels that the program's lines call (CALL $X) or jump to (JP $X) and that no line defines ($X: at
// the start of a line, after blanks). A label counts wherever it stands in the program, in either template
// or in the generated lines (the drill block's own label), so one in the other template than the usual
// one is found. Names compare byte for byte. Each missing label is given once, in the order of its first
// reference through the program. Where it belongs: a subroutine in MAIN.txt, with the shipped ones ahead of
// the cutting program; $END in MAIN1.txt, where both jumps after the cutting program and the drill block
// lead; another jump's label in the template that jumps to it (MAIN1.txt for the generated lines).
std::vector<MissingLabel> missingLabels(const std::vector<std::string>& head, const std::vector<std::string>& generated,
                                        const std::vector<std::string>& tail);

// For the operator, before the port opens: each label, the line that needs it and its template.
std::string missingLabelsMessage(const std::vector<MissingLabel>& missing);

// For the command line's summary: "$UP: (CALL $UP;) belongs in MAIN.txt", one per label.
std::vector<std::string> missingLabelLines(const std::vector<MissingLabel>& missing);

} // namespace dxfcut
