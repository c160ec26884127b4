// The controller's command lines as the planner writes them: fixed texts and the line builders.
#pragma once

#include <string>
#include <string_view>

namespace dxfcut {

inline constexpr std::string_view kToolUp = "CALL $UP";     // raises the tool; ends every program
inline constexpr std::string_view kToolDown = "CALL $DOWN"; // lowers the tool; ends every travel
inline constexpr std::string_view kWait = "CALL $WAIT";     // opens each point of the drill block
inline constexpr std::string_view kMotionEnd = "DN";        // closes each motion
// "$鑽:" in Big5, the controller's encoding: list lines are byte strings, never UTF-8.
inline constexpr std::string_view kDrillLabel = "\x24\xC6\x70\x3A";

// Clockwise and counter-clockwise as seen in drawing coordinates (Y upward). The axis factors change
// the numbers of an arc line, never its direction word.
enum class ArcDirection { Clockwise, CounterClockwise };

// Numbers are command numbers already formed (drawing units); they are written as default number texts.
std::string positionXLine(double x);              // "XMA " x
std::string positionYLine(double y);              // "YMA " y
std::string straightMoveLine(double x, double y); // "MA " x "," y
// "AAR " or "AAL " x "," y "," radius; the radius comes as its finished text (a circle's is "5.00").
std::string arcLine(ArcDirection direction, double x, double y, std::string_view radiusText);

} // namespace dxfcut
