// The job sheet as a PDF file of one A4 page, through Qt's PDF writer.
#pragma once

#include "sheetwriter.h"

namespace dxfcut {

class PdfSheetWriter : public SheetWriter {
public:
    // The file is replaced whole: a sheet that fails halfway leaves what was there before.
    std::string write(const SheetContent& sheet, const std::string& path) override;
};

} // namespace dxfcut
