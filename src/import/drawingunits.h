// The drawing's unit of length, as its HEADER names it, and the factor that turns it into millimetres.
#pragma once

#include <optional>
#include <string_view>

namespace dxfcut {

// The HEADER variables that say what one drawing unit is, as whole numbers; empty where the drawing does
// not give them or gives a value that is not a whole number.
struct HeaderUnits {
    std::optional<int> insertionUnits; // $INSUNITS, the unit code
    std::optional<int> measurement;    // $MEASUREMENT: 0 imperial, 1 metric

    friend bool operator==(const HeaderUnits&, const HeaderUnits&) = default;
};

// A HEADER value of code 70 as a whole number: an optional "-" and digits, nothing else.
std::optional<int> headerWholeNumber(std::string_view value);

// The unit codes of $INSUNITS that name a length.
inline constexpr int kNoUnit = 0;
inline constexpr int kInches = 1;
inline constexpr int kMillimetres = 4;

// What one drawing unit is. `code` is a unit code of $INSUNITS, kNoUnit when the drawing names none.
struct DrawingUnit {
    int code = kNoUnit;
    bool fromMeasurement = false; // $INSUNITS named no unit: $MEASUREMENT says inches or millimetres

    bool known() const { return code != kNoUnit; }
    friend bool operator==(const DrawingUnit&, const DrawingUnit&) = default;
};

// $INSUNITS where it names a unit of the table; otherwise (0, absent, a code no writer uses, or no number)
// $MEASUREMENT: 0 inches, 1 millimetres; otherwise no unit.
DrawingUnit drawingUnit(const HeaderUnits& header);

// Millimetres in one unit of `code`; 1 for kNoUnit and for a code outside the table, which are not converted.
double millimetresPerUnit(int code);

// The unit's name as the reports give it in Traditional Chinese ("英吋"); "未指定" for no unit.
std::string_view unitName(int code);

} // namespace dxfcut
