// The leads in the summary and the status bar: counted only with a lead-in, those without room named.
#include "leadreport.h"

#include <gtest/gtest.h>

namespace dxfcut {
namespace {

TEST(LeadReport, CountsTheContoursWithALeadAndThoseWithoutRoomOnlyWithALeadIn)
{
    struct Row {
        double leadIn;
        int withLead, withoutLead;
        std::string line, status;
    };
    const std::vector<Row> rows = {
        {0, 0, 0, "", ""},
        {3, 5, 0, "leads:              5 contours with a lead-in", "引入線 5 條"},
        {3, 4, 2, "leads:              4 contours with a lead-in, 2 without (no room beside the other contours)",
         "引入線 4 條,2 個輪廓無處引入"},
    };
    for (const Row& row : rows) {
        AdvancedOptions options;
        options.leadIn = row.leadIn;
        PlanSummary plan;
        plan.contoursWithLead = row.withLead;
        plan.contoursWithoutLead = row.withoutLead;
        EXPECT_EQ(leadsReportLine(plan, options), row.line);
        EXPECT_EQ(leadsStatusText(plan, options), row.status);
    }
}

} // namespace
} // namespace dxfcut
