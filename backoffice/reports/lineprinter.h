#pragma once
// The back office's two line printers as the session names them: the report printer and the
// statement printer, each with its style (1 a raw spooler job, 2 text through the printer driver).

#include "backoffice/core/session.h"
#include "common/printer/rawprinter.h"

#include <optional>
#include <string>

namespace qem::backoffice::reports {

inline constexpr int kRawStyle = 1;
inline constexpr int kDriverStyle = 2;

struct LinePrinter {
    std::string role;  // how messages name it: "report printer", "statement printer"
    std::string name;  // empty: the system's default printer
    // None: the printer component keeps the spool type it has.
    std::optional<printer::TSpoolType> spoolType = std::nullopt;
};

// Style 1 a raw job, 2 text through the driver; any other style names none.
std::optional<printer::TSpoolType> spoolTypeOfStyle(int style);

LinePrinter reportPrinter(const core::BackOfficeSession& session);
LinePrinter statementPrinter(const core::BackOfficeSession& session);

}  // namespace qem::backoffice::reports
