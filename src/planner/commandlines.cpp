// The controller's command lines as the planner writes them: fixed texts and the line builders.
#include "commandlines.h"

#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace dxfcut {
namespace {

// Most command numbers are whole hundredths k / 100 with |k| below 1E+13. The double nearest k / 100 lies
// within 1.2E-16 of it, relatively, far inside half a step of a 15th significant digit, and k / 100 has at
// most 13 of them and lies between 0.01 and 1E+11: so its default text is the exact decimal of k / 100,
// written here from k's digits. Any other value gets the general conversion.
std::size_t writeCommandNumber(double value, char* text)
{
    const double hundredths = std::nearbyint(value * 100);
    if (!(std::fabs(hundredths) < 1e13) || hundredths / 100 != value)
        return writeNumberText(value, text);
    char* at = text;
    if (hundredths < 0)
        *at++ = '-';
    const auto magnitude = static_cast<std::uint64_t>(std::fabs(hundredths));
    at = std::to_chars(at, text + kNumberTextRoom, magnitude / 100).ptr;
    if (const std::uint64_t fraction = magnitude % 100; fraction != 0) {
        *at++ = '.';
        *at++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            *at++ = static_cast<char>('0' + fraction % 10);
    }
    return static_cast<std::size_t>(at - text);
}

// A word and one number.
std::string positionLine(std::string_view word, double value)
{
    char number[kNumberTextRoom];
    const std::size_t length = writeCommandNumber(value, number);
    std::string line;
    line.reserve(word.size() + length);
    line.append(word).append(number, length);
    return line;
}

} // namespace

std::string positionXLine(double x)
{
    return positionLine("XMA ", x);
}

std::string positionYLine(double y)
{
    return positionLine("YMA ", y);
}

namespace {

// A move's word, its point "x,y" and, for an arc, ",radius" (the comma even when the radius text is empty).
// The emission writes one of these for every cut, so the numbers go into a stack buffer and the line is
// sized once, not grown piece by piece.
std::string moveLine(std::string_view word, double x, double y, const std::string_view* radiusText = nullptr)
{
    char point[2 * kNumberTextRoom];
    std::size_t length = writeCommandNumber(x, point);
    point[length++] = ',';
    length += writeCommandNumber(y, point + length);
    std::string line;
    line.reserve(word.size() + length + (radiusText ? 1 + radiusText->size() : 0));
    line.append(word).append(point, length);
    if (radiusText)
        line.append(",").append(*radiusText);
    return line;
}

} // namespace

std::string straightMoveLine(double x, double y)
{
    return moveLine("MA ", x, y);
}

std::string arcLine(ArcDirection direction, double x, double y, std::string_view radiusText)
{
    return moveLine(direction == ArcDirection::Clockwise ? "AAR " : "AAL ", x, y, &radiusText);
}

} // namespace dxfcut
