/*
 * Stores each paper as a short and a long side and lets the orientation pick which is the width,
 * so landscape A4 is 2970 wide and 2100 high.
 */
#include "platform/report/geometry.h"

namespace qem::report {

namespace {

struct Sheet {
    int shortSide;
    int longSide;
};

Sheet sheetOf(Paper paper)
{
    return paper == Paper::Letter ? Sheet{2159, 2794} : Sheet{2100, 2970};
}

}  // namespace

int PageSetup::pageWidth() const
{
    const Sheet sheet = sheetOf(paper);
    return orientation == Orientation::Portrait ? sheet.shortSide : sheet.longSide;
}

int PageSetup::pageHeight() const
{
    const Sheet sheet = sheetOf(paper);
    return orientation == Orientation::Portrait ? sheet.longSide : sheet.shortSide;
}

}  // namespace qem::report
