/*
 * Reads and sets the Reprint flag on a receipt's RepRec row. Each call opens the table anew
 * through ReceiptRecord, finds the invoice and works on that one row. Exceptions are logged and go
 * no further, so trouble with the table does not stop a print.
 */
#include "till/core/receipt/reprintmarks.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

#include <string>

namespace qem::till::core::receipt {
namespace {

// RepRec of the shift, on its index of invoice numbers, positioned on the receipt's row.
class ReceiptRecord {
public:
    explicit ReceiptRecord(std::string_view invoice) : table_("TempData", "RepRec")
    {
        table_.setIndexName("Inv");
        table_.open();
        found_ = table_.findKey({db::Value::text(std::string(invoice))});
    }

    bool found() const { return found_; }
    db::Field reprint() { return table_.fieldByName(field::RepRec::Reprint); }
    // Needs found() to be true, since it edits the row the table stands on.
    void setPrinted()
    {
        table_.edit();
        reprint().setAsBoolean(true);
        table_.post();
    }

private:
    db::Table table_;
    bool found_ = false;
};

}  // namespace

ReprintMarks::ReprintMarks(const log::AppErrorLog& log) : log_(log) {}

bool ReprintMarks::printedBefore(std::string_view invoice) const
{
    try {
        ReceiptRecord record(invoice);
        // A null flag means the row was not marked yet, so it counts as not printed.
        return record.found() && !record.reprint().isNull() && record.reprint().asBoolean();
    } catch (const std::exception& error) {
        logFailure(error);
        return false;
    }
}

void ReprintMarks::markPrinted(std::string_view invoice) const
{
    try {
        ReceiptRecord record(invoice);
        // A row already marked is left alone, which spares a write on later reprints.
        if (record.found() && (record.reprint().isNull() || !record.reprint().asBoolean())) record.setPrinted();
    } catch (const std::exception& error) {
        logFailure(error);
    }
}

void ReprintMarks::logFailure(const std::exception& error) const
{
    try {
        log_.WriteAppErrorLog(error, "TMainScreen.Writereprint,tabReprint");
    } catch (const std::exception&) {
        // The print goes on whether or not the log can be written.
    }
}

}  // namespace qem::till::core::receipt
