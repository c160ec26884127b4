// A sheet writer for tests: keeps every sheet it is handed and makes a stand-in PDF, or none when told to.
#pragma once

#include "sheetwriter.h"

#include <string>
#include <vector>

namespace dxfcut::testing {

class FakeSheetWriter : public SheetWriter {
public:
    std::vector<SheetContent> sheets;
    bool fails = false;

    std::optional<std::string> pdf(const SheetContent& sheet) override
    {
        sheets.push_back(sheet);
        if (fails)
            return std::nullopt;
        return "%PDF-1.4 " + sheet.title + " " + std::to_string(sheets.size());
    }
};

} // namespace dxfcut::testing
