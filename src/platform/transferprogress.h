// How far a download has come, as the logic reports it to the upload window's slider.
#pragma once

namespace dxfcut {

// The slider of the upload window: its range and the line last sent.
class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    // A download of `lineCount` lines starts: the slider runs from 0 to lineCount - 1.
    virtual void started(int lineCount) = 0;
    // The line at `index` (from 0) has gone out and its pause is over.
    virtual void lineSent(int index) = 0;
};

} // namespace dxfcut
