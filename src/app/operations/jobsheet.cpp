// 列印工作單: the one page that goes to the machine with a job, gathered from the read, the plan and the program.
#include "jobsheet.h"

#include "advancedform.h"
#include "controllertiming.h"
#include "jobreport.h"
#include "leadform.h"
#include "numbertext.h"
#include "ordermarks.h"
#include "pathrenderer.h"
#include "planwalk.h"
#include "previewcolours.h"
#include "programfingerprint.h"
#include "programinfo.h"
#include "readablebytes.h"
#include "replacewhole.h"
#include "viewfit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dxfcut {
namespace {

// The preview's colours are chosen for its black area; on paper yellow and white would vanish.
Colour onPaper(Colour colour)
{
    if (colour == kTravelColour)
        return {190, 130, 0};
    if (colour == kOrderColour)
        return {0, 0, 0};
    if (colour == kDuplicateColour)
        return {0, 130, 130};
    return colour;
}

class PaperCanvas : public Canvas {
public:
    explicit PaperCanvas(SheetPicture& picture) : m_picture(picture) {}
    void clear() override { m_picture.clear(); }
    void line(float x1, float y1, float x2, float y2, Colour colour) override
    {
        m_picture.line(x1, y1, x2, y2, onPaper(colour));
    }
    void arc(float x, float y, float radius, float startRadians, float endRadians, Colour colour) override
    {
        m_picture.arc(x, y, radius, startRadians, endRadians, onPaper(colour));
    }
    void text(float x, float y, const std::string& text, Colour colour) override
    {
        m_picture.text(x, y, text, onPaper(colour));
    }

private:
    SheetPicture& m_picture;
};

// The sheet's plan is drawn whole, never step by step: nothing is ever asked.
class NoQuestions : public MessageBox {
public:
    MessageResponse show(const std::string&, MessageButtons, const std::string&) override
    {
        return MessageResponse::Ok;
    }
};

// Picture units: a ring about a millimetre across on the printed page, whatever the scale.
constexpr float kStartRingRadius = 50;
constexpr float kFullTurn = static_cast<float>(2 * std::numbers::pi);

void startRings(const WorkingList& plan, const ViewState& view, Canvas& canvas)
{
    for (PlanWalk walk(plan.lines()); const std::optional<PlanStep> step = walk.next();)
        if (const Travel* travel = step->travel())
            canvas.arc(static_cast<float>(GOX(view, travel->to().x)), static_cast<float>(GOY(view, travel->to().y)),
                       kStartRingRadius, 0, kFullTurn, kOrderColour);
}

// Whole seconds, as minutes and seconds once they pass a minute: "約 9 分 20 秒".
std::string seconds(double value)
{
    const long whole = std::lround(value);
    if (whole < 60)
        return "約 " + std::to_string(whole) + " 秒";
    return "約 " + std::to_string(whole / 60) + " 分 " + std::to_string(whole % 60) + " 秒";
}

std::string onOff(bool on)
{
    return on ? "是" : "否";
}

std::string axis(std::int16_t direction)
{
    return direction < 0 ? "反向" : "正向";
}

SheetSection figures(const JobSheetFacts& facts)
{
    const JobSummary& job = facts.job;
    SheetSection section{"工作數據", {}};
    section.rows = {
        {"輪廓", std::to_string(job.chains)},
        {"圓", std::to_string(job.circles)},
        {"切割長度", reportNumber(job.cutLength)},
        {"空跑長度", reportNumber(job.travelLength)},
        {"傳輸時間",
         seconds(transferSeconds(facts.transferLines)) + "(" + std::to_string(facts.transferLines) + " 行)"},
        {"切割時間", job.estimatedCuttingSeconds ? seconds(*job.estimatedCuttingSeconds) + "(估計)"
                                                 : std::string("無法估計:DATACAD.TXT 的速度不是大於 0 的數字")},
        {"端點接近", std::to_string(facts.nearMisses.size()) + " 處"},
    };
    // The first few, so that a drawing full of them still leaves room on the page for the rest.
    const std::size_t shown = std::min(facts.nearMisses.size(), kSheetNearMisses);
    for (std::size_t index = 0; index < shown; ++index)
        section.rows.push_back({"", nearMissText(facts.nearMisses[index])});
    if (shown < facts.nearMisses.size())
        section.rows.push_back({"", "另有 " + std::to_string(facts.nearMisses.size() - shown) + " 處"});
    return section;
}

// What the drawing held that the job does not cut; nothing when it cuts all of it.
SheetSection leftOut(const JobSheetFacts& facts)
{
    SheetSection section{"未切割的圖元", {}};
    if (!facts.read.passedOver.empty())
        section.rows.push_back({"略過", passedOverText(facts.read.passedOver, facts.options, CountWords::StatusBar)});
    if (!facts.read.incomplete.empty())
        section.rows.push_back({"不完整", countsText(facts.read.incomplete, CountWords::StatusBar)});
    if (const std::string duplicates = duplicatesStatusText(facts.duplicates, facts.options);
        !duplicates.empty() && facts.duplicates.removedWhole + facts.duplicates.shortened > 0)
        section.rows.push_back({"重複線段", duplicates});
    return section;
}

// DATACAD.TXT's values as typed; bytes that are no printable ASCII (Big5) are shown as their codes.
SheetSection settings(const JobSheetFacts& facts)
{
    static const char* const names[] = {"連接埠",   "X 比例",   "Y 比例", "空跑速度", "低速度",
                                        "保留值 1", "保留值 2", "時間 1", "時間 2"};
    static_assert(std::size(names) == std::tuple_size_v<SetupValues>);
    SheetSection section{"設定 (DATACAD.TXT)", {}};
    for (std::size_t index = 0; index < facts.settings.size(); ++index)
        section.rows.push_back({names[index], readableBytes(facts.settings[index])});
    section.rows.push_back({"X軸", axis(facts.xDirection)});
    section.rows.push_back({"Y軸", axis(facts.yDirection)});
    return section;
}

// The lead-in, its shape, the lead-out and the overcut, or 否 without a lead-in.
std::string leadsText(const AdvancedOptions& options)
{
    if (!(options.leadIn > 0))
        return onOff(false);
    std::string text = numberText(options.leadIn) + (options.leadShape == LeadShape::Arc ? " 圓弧" : " 直線");
    if (options.leadOut > 0)
        text += ",引出 " + numberText(options.leadOut);
    if (options.overcut > 0)
        text += ",過切 " + numberText(options.overcut);
    return text;
}

SheetSection options(const AdvancedOptions& options)
{
    return {"進階設定",
            {
                {kPolylinesOptionName, onOff(options.polylines)},
                {kBlocksOptionName, onOff(options.blocks)},
                {kCurvesOptionName, onOff(options.curves)},
                {"曲線公差", numberText(options.curveTolerance)},
                {"縮短空行程的切割順序", onOff(options.shortestTravel)},
                {"先切內側的圖形", onOff(options.insideFirst)},
                {"端點公差", numberText(options.tolerance)},
                {kToMillimetresOptionName, onOff(options.toMillimetres)},
                {kRemoveDuplicatesOptionName, onOff(options.removeDuplicates)},
                {kKerfOptionName, options.kerf ? numberText(options.kerfWidth) : onOff(false)},
                {"切割方向", kDirectionChoices[static_cast<int>(options.direction)]},
                {kLeadsBoxName, leadsText(options)},
            }};
}

} // namespace

void drawSheetPicture(const WorkingList& plan, SheetPicture& picture)
{
    const FitView fit = fitWholePlan(plan, picture.width(), picture.height());
    ViewState view;
    view.QuadrantMode = fit.quadrantMode;
    view.ViewScale = fit.scale;
    view.offsetX = fit.offsetX;
    view.offsetY = fit.offsetY;
    PaperCanvas canvas(picture);
    NoQuestions questions;
    顯示(plan, view, canvas, questions);
    startRings(plan, view, canvas);
    drawOrderMarks(plan, view, canvas);
}

SheetContent jobSheet(const JobSheetFacts& facts, const WorkingList& plan)
{
    SheetContent sheet{kJobSheetTitle, {}, SheetPicture(kSheetPictureWidth, kSheetPictureHeight), {}};
    SheetSection job{"", {{"圖檔", facts.drawing}, {"日期", utcTimeText(facts.made)}}};
    job.rows.push_back(
        {"程式", facts.fingerprint.empty() ? std::string("未組成") : fingerprintText(facts.fingerprint)});
    if (const std::string units = unitStatusText(facts.read); !units.empty())
        job.rows.push_back({"單位", units});
    sheet.above.push_back(job);
    drawSheetPicture(plan, sheet.picture);
    sheet.below.push_back(figures(facts));
    if (SheetSection section = leftOut(facts); !section.rows.empty())
        sheet.below.push_back(section);
    sheet.below.push_back(settings(facts));
    sheet.below.push_back(options(facts.options));
    sheet.below.push_back({"範本",
                           {{"程式開頭", pathInFolder(facts.templateFolder, "MAIN.txt")},
                            {"程式結尾", pathInFolder(facts.templateFolder, "MAIN1.txt")}}});
    return sheet;
}

std::string saveJobSheet(const SheetContent& sheet, SheetWriter& writer, FileSystem& files, const std::string& path)
{
    const std::optional<std::string> pdf = writer.pdf(sheet);
    if (!pdf)
        return "無法產生工作單 " + path;
    if (!replaceWhole(files, path, [&pdf](OutputFile& file) { return file.write(*pdf); }))
        return "無法寫入工作單 " + path;
    return "";
}

} // namespace dxfcut
