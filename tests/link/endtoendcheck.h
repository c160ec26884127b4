// What the controller must have received from one whole upload: the bytes in order and their pacing.
#pragma once

#include "receivedbytes.h"

#include <string>
#include <vector>

namespace dxfcut::testing {

struct UploadExpectation {
    std::vector<std::string> programLines; // the assembled program, as LIST4.txt holds it
    std::string lowSpeed = "1";            // the text after "#VL="
    bool start = true;                     // "G" at the end
};

// Every byte of the exchange, with CR line ends and the lone escapes.
std::string expectedUploadBytes(const UploadExpectation& upload);

// What is wrong with the record of one upload; empty when the bytes and the pauses are right.
std::vector<std::string> checkUploadRecord(const std::vector<ReceivedByte>& record, const UploadExpectation& upload);

} // namespace dxfcut::testing
