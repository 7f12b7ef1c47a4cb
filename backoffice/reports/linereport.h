#pragma once
// A line-printer report: plain lines of fixed-width columns under a job title. Columns are
// text::PadRight (left-aligned) and text::PadLeft (right-aligned), which always add a blank.

#include "domain/printing/printframe.h"
#include "domain/printing/reportlines.h"
#include "platform/clock/localdatetime.h"

#include <string>

namespace qem::backoffice::reports {

struct LineReport {
    std::string title;
    domain::printing::ReportLines lines;
    // Program texts, or the bytes of a file the station wrote (already in its character set).
    domain::printing::LineText text = domain::printing::LineText::Utf8;
};

// A rule of `count` "-" characters.
std::string ruleLine(int count);

// "Date : " + the short date + "           Time : " + the long time, of the regional settings.
std::string dateLine(clock::LocalDateTime now);

}  // namespace qem::backoffice::reports
