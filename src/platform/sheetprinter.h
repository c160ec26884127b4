// A printer for the job sheet, when the system has one: its own dialog chooses which and how.
#pragma once

#include "sheetwriter.h"

namespace dxfcut {

enum class PrintOutcome { Printed, Cancelled, Failed };

class SheetPrinter {
public:
    virtual ~SheetPrinter() = default;
    // Whether any printer is set up; without one the sheet goes into a PDF file instead.
    virtual bool available() = 0;
    // Asks in the printer's dialog, then prints the sheet on one A4 page.
    virtual PrintOutcome print(const SheetContent& sheet) = 0;
};

} // namespace dxfcut
