// A sheet writer for tests: keeps every sheet it is handed with its path, and fails when told to.
#pragma once

#include "sheetwriter.h"

#include <string>
#include <utility>
#include <vector>

namespace dxfcut::testing {

class FakeSheetWriter : public SheetWriter {
public:
    std::vector<std::pair<std::string, SheetContent>> written;
    std::string failure; // what write answers; empty: the sheet is written

    std::string write(const SheetContent& sheet, const std::string& path) override
    {
        if (failure.empty())
            written.emplace_back(path, sheet);
        return failure;
    }
};

} // namespace dxfcut::testing
