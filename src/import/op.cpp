// OP: the read of the chosen drawing into List1, with its dump TRY1.txt.
#include "op.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <streambuf>
#include <utility>

namespace dxfcut {
namespace {

// What the advanced options ask of the reader. A polyline's arc must end within the chaining
// tolerance of its vertices (in record units), and never further off than the plain touch rule allows.
ReadOptions readOptions(const SharedState& state)
{
    ReadOptions options;
    options.polylines = state.Options.polylines;
    options.blocks = state.Options.blocks;
    options.toMillimetres = state.Options.toMillimetres;
    options.curves = state.Options.curves;
    options.curveTolerance = state.Options.curveTolerance;
    const double smallerScale = std::min(std::fabs(state.XScale), std::fabs(state.YScale));
    options.endTolerance = std::min(options.endTolerance, state.Options.tolerance * smallerScale);
    return options;
}

ReadReport failedRead(const std::string& failure)
{
    ReadReport report;
    report.failed = true;
    report.failure = failure;
    return report;
}

ReadReport unopenedDrawing(const std::string& path)
{
    return failedRead(path.empty() ? kNoDrawingChosen : "無法開啟圖檔 " + path);
}

// The drawing's first bytes, already taken to look at, then the rest of the file: a drawing file cannot
// be rewound.
class PrefixedBuffer : public std::streambuf {
public:
    PrefixedBuffer(std::string prefix, std::streambuf& rest) : m_prefix(std::move(prefix)), m_rest(rest)
    {
        setg(m_prefix.data(), m_prefix.data(), m_prefix.data() + m_prefix.size());
    }

protected:
    int_type underflow() override
    {
        const std::streamsize taken = m_rest.sgetn(m_chunk.data(), static_cast<std::streamsize>(m_chunk.size()));
        if (taken <= 0)
            return traits_type::eof();
        setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + taken);
        return traits_type::to_int_type(m_chunk[0]);
    }

private:
    std::string m_prefix;
    std::streambuf& m_rest;
    std::array<char, 65536> m_chunk{};
};

// A binary DXF opens with its own 22-byte signature; read as text it would fail on its first group code
// with a message that leads the operator nowhere.
const std::string kBinarySignature("AutoCAD Binary DXF\r\n\x1a\0", 22);

ReadReport readOpenedDrawing(std::istream& drawing, SharedState& state)
{
    std::string start(kBinarySignature.size(), '\0');
    drawing.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(drawing.gcount()));
    if (start == kBinarySignature)
        return failedRead(kBinaryDrawing);
    PrefixedBuffer whole(std::move(start), *drawing.rdbuf());
    std::istream text(&whole);
    return readDrawing(text, state.XScale, state.YScale, state.List1, readOptions(state));
}

void showFailure(const ReadReport& report, const WorkingList& list, MessageBox& messages)
{
    if (report.listFull)
        messages.show(listFullMessage(list.name()), MessageButtons::Ok, kMessageTitle);
    else if (report.failure == kBinaryDrawing)
        messages.show("失敗\n" + kBinaryDrawing, MessageButtons::Ok, kProgramTitle);
    else if (report.failure != kNoDrawingChosen) // a cancelled first choice is no failure of the read
        messages.show("失敗", MessageButtons::Ok, kProgramTitle);
}

} // namespace

ReadReport OP(SharedState& state, FileSystem& files, MessageBox& messages, DumpWriter& dumps)
{
    state.List1.clear();
    const auto drawing = files.openRead(state.DrawingFileName);
    const ReadReport report = drawing ? readOpenedDrawing(*drawing, state) : unopenedDrawing(state.DrawingFileName);
    if (report.failed) {
        // Nothing of a partly read drawing may reach the planner, and TRY1.txt keeps the last good read.
        state.List1.clear();
        showFailure(report, state.List1, messages);
        return report;
    }
    dumps.dump("TRY1.txt", state.List1.lines());
    return report;
}

} // namespace dxfcut
