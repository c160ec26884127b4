// A sheet writer for tests: keeps every sheet it is handed and makes a stand-in PDF, or none when told to;
// and a printer that is there or not and answers its dialog from the test.
#pragma once

#include "sheetprinter.h"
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

class FakeSheetPrinter : public SheetPrinter {
public:
    bool present = false;
    PrintOutcome outcome = PrintOutcome::Printed;
    std::vector<SheetContent> printed; // every sheet its dialog was opened for

    bool available() override { return present; }
    PrintOutcome print(const SheetContent& sheet) override
    {
        printed.push_back(sheet);
        return outcome;
    }
};

} // namespace dxfcut::testing
