// The nine working lists and the values every stage shares, owned by the main window.
#pragma once

#include "advancedoptions.h"
#include "geometry.h"
#include "workinglist.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dxfcut {

// Stages talk only through this object, as the read, plan, preview and upload hand each other lists.
struct SharedState {
    WorkingList List1{"List1"}; // entity records, then each group's bodies, then the command program
    WorkingList List2{"List2"}; // chaining pool
    WorkingList List3{"List3"}; // chain being grown
    WorkingList List4{"List4"}; // forward part of a chain; the assembled controller program
    WorkingList List5{"List5"}; // a chain in cutting order
    WorkingList List6{"List6"}; // the plan
    WorkingList List7{"List7"}; // command lines collected per group; scratch for the leading mark
    WorkingList List8{"List8"}; // entity records kept while the groups are planned
    WorkingList List9{"List9"}; // the drill block

    std::string StartFolder;     // folder of MAIN.txt and of the controller program files
    std::int16_t XDirection = 1; // 1 or -1, multiplies every emitted X
    std::int16_t YDirection = 1; // 1 or -1, multiplies every emitted Y
    double XScale = 0;           // drawing X to record X factor; 100 on every read, 0 before the first
    double YScale = 0;           // drawing Y to record Y factor
    std::string DrawingFileName; // path of the drawing chosen last, empty until the first choice

    AdvancedOptions Options; // 進階設定, kept in dxfcut.ini; all off by default
    // With leads: points on closed contours (hundredths) where the preview chose that they start; kept
    // until the next read of a drawing.
    std::vector<Point> chosenStarts;
};

} // namespace dxfcut
