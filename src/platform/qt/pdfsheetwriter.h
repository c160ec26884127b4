// The job sheet as the bytes of a PDF of one A4 page, through Qt's PDF writer.
#pragma once

#include "sheetwriter.h"

namespace dxfcut {

class PdfSheetWriter : public SheetWriter {
public:
    std::optional<std::string> pdf(const SheetContent& sheet) override;
};

} // namespace dxfcut
