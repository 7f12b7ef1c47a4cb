#pragma once
// Draws laid-out pages on any QPainter: a screen widget, an image or a printer.

#include "platform/report/page.h"

#include <vector>

class QPainter;
class QPrinter;
class QImage;

namespace qem::report {

// Draws the page with its top left corner at the painter's origin, `pixelsPerTenth` device pixels
// to a tenth of a millimetre, on a white sheet.
void drawPage(QPainter& painter, const Page& page, double pixelsPerTenth);

// The page as an image at `dotsPerInch`.
QImage pageImage(const Page& page, int dotsPerInch);

}  // namespace qem::report
