#pragma once
// Whether a receipt has been printed, as its RepRec row records it (Reprint), so that every print
// after the first carries the reprint marker.

#include "platform/log/apperrorlog.h"

#include <string_view>

namespace qem::till::core::receipt {

class ReprintMarks {
public:
    // Failures are written to AppError.log; `log` must outlive this object.
    explicit ReprintMarks(const log::AppErrorLog& log);

    // False when the receipt has no RepRec row or the table cannot be read.
    bool printedBefore(std::string_view invoice) const;
    // Sets Reprint once the receipt has actually been printed.
    void markPrinted(std::string_view invoice) const;

private:
    void logFailure(const std::exception& error) const;

    const log::AppErrorLog& log_;
};

}  // namespace qem::till::core::receipt
