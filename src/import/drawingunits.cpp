// The drawing's unit of length, as its HEADER names it, and the factor that turns it into millimetres.
#include "drawingunits.h"

#include <charconv>

namespace dxfcut {
namespace {

struct UnitRow {
    int code;
    double millimetres; // in one unit
    std::string_view name;
};

// The unit codes of $INSUNITS. The imperial units are exact by their definitions in millimetres (one
// inch is 25.4 mm); the US survey foot is 1200/3937 m.
constexpr UnitRow kUnits[] = {
    {1, 25.4, "英吋"},
    {2, 304.8, "英呎"},
    {3, 1609344, "英里"},
    {4, 1, "公釐"},
    {5, 10, "公分"},
    {6, 1000, "公尺"},
    {7, 1e6, "公里"},
    {8, 25.4e-6, "微英吋"},
    {9, 0.0254, "密爾"},
    {10, 914.4, "碼"},
    {11, 1e-7, "埃"},
    {12, 1e-6, "奈米"},
    {13, 1e-3, "微米"},
    {14, 100, "公寸"},
    {15, 1e4, "十公尺"},
    {16, 1e5, "百公尺"},
    {17, 1e12, "百萬公里"},
    {18, 1.495978707e14, "天文單位"},
    {19, 9.4607304725808e18, "光年"},
    {20, 3.0856775814913673e19, "秒差距"},
    {21, 1200000.0 / 3937, "美國測量英呎"},
};

const UnitRow* unitRow(int code)
{
    for (const UnitRow& row : kUnits)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

std::optional<int> headerWholeNumber(std::string_view value)
{
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

DrawingUnit drawingUnit(const HeaderUnits& header)
{
    if (header.insertionUnits && unitRow(*header.insertionUnits))
        return {*header.insertionUnits, false};
    if (header.measurement == 0)
        return {kInches, true};
    if (header.measurement == 1)
        return {kMillimetres, true};
    return {};
}

double millimetresPerUnit(int code)
{
    const UnitRow* row = unitRow(code);
    return row ? row->millimetres : 1;
}

std::string_view unitName(int code)
{
    const UnitRow* row = unitRow(code);
    return row ? row->name : "未指定";
}

} // namespace dxfcut
