// The program's fingerprint: a short hash of LIST4.txt's bytes that ties what the controller holds to the
// drawing and settings it was made from.
#include "programfingerprint.h"

#include "programassembly.h"
#include "restartplan.h"
#include "sha256.h"
#include "templatecheck.h"
#include "templates.h"

namespace dxfcut {

std::string programDigest(const std::vector<std::string>& lines)
{
    Sha256 hash;
    for (const std::string& line : lines) {
        hash.add(line);
        hash.add("\r\n");
    }
    return hexDigits(hash.finish());
}

std::string fingerprintOf(const std::string& digest)
{
    return digest.substr(0, 8);
}

std::string fingerprintText(const std::string& fingerprint)
{
    return kFingerprintLabel + " " + fingerprint;
}

std::optional<std::string> fingerprintOfNextUpload(const SharedState& state, FileSystem& files,
                                                   const std::string& templateFolder, int restartFrom)
{
    const auto head = readTemplateLines(files, pathInFolder(templateFolder, kHeadTemplateName));
    const auto tail = head ? readTemplateLines(files, pathInFolder(templateFolder, kTailTemplateName)) : std::nullopt;
    if (!head || !tail)
        return std::nullopt;
    if (restartFrom > 0) {
        WorkingList program, drill;
        if (!emitRestart(state.List6.lines(), restartFrom, {state.XDirection, state.YDirection}, program, drill))
            return std::nullopt;
        return fingerprintOf(programDigest(assembledLines(*head, program.lines(), drill.lines(), *tail)));
    }
    return fingerprintOf(programDigest(assembledLines(*head, state.List1.lines(), state.List9.lines(), *tail)));
}

} // namespace dxfcut
