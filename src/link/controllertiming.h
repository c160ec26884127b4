// The controller's pauses in an upload, and how long a transfer takes because of them.
#pragma once

namespace dxfcut {

// After "?VM": the time the controller has to answer before the line is read.
inline constexpr int kProbeWaitMilliseconds = 200;
// Four escapes stop a running program; the controller needs this long between two of them.
inline constexpr int kStopEscapes = 4;
inline constexpr int kEscapePauseMilliseconds = 200;
// After every line of the download: the controller takes one line at a time.
inline constexpr int kLinePauseMilliseconds = 50;

inline constexpr double kSecondsPerLine = kLinePauseMilliseconds / 1000.0;
// The pauses before the download: the probe's wait and the gaps between the escapes.
inline constexpr double kExchangeSeconds =
    kProbeWaitMilliseconds / 1000.0 + (kStopEscapes - 1) * (kEscapePauseMilliseconds / 1000.0);

// The seconds an upload of `lines` program lines takes, from the probe to the last line's pause; the
// writes themselves are taken as instant.
constexpr double transferSeconds(int lines)
{
    return kSecondsPerLine * lines + kExchangeSeconds;
}

// Whole seconds of line pauses still ahead once `sent` of `count` lines went out, rounded down.
constexpr int secondsLeft(int sent, int count)
{
    return (count - sent) * kLinePauseMilliseconds / 1000;
}

} // namespace dxfcut
