#pragma once
// The document counters of the till's settings file ([Main] InvoiceNumber, DebReceipt,
// DebInvoice, EndCount, SaleEndCount): each holds the number of the next document or row, a whole
// number kept as text. A counter
// moves with the commit of its document's tables: it is written just before the commit and put
// back when the commit fails, so no number is ever given twice; a till that dies between the two
// skips a number instead.

#include "common/settings/qemposini.h"
#include "platform/db/transaction.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qem::domain::documents {

class CounterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The counter's text; `absent` when the key is missing from the file.
std::string readCounter(const qem::settings::QemPosKey<std::string>& key, std::string_view absent);

// The number after `current`. Throws CounterError, with a message for the cashier naming the
// counter (`what`, e.g. "receipt number") and its key, when the text is not a whole number.
long long numberAfter(const qem::settings::QemPosKey<std::string>& key, std::string_view what,
                      std::string_view current);

// A counter kept as an integer key, seen as its text.
constexpr qem::settings::QemPosKey<std::string> counterText(const qem::settings::QemPosKey<int>& key)
{
    return {key.section, key.name, {}};
}

struct CounterAdvance {
    qem::settings::QemPosKey<std::string> key;
    std::string what;     // as numberAfter names it
    std::string current;  // the number the document took
};

// Checks every counter, writes each one's next number, then commits `work`; when the commit
// fails, every counter is put back as it was (absent when it was absent) and the failure thrown on.
// A commit whose outcome is unknown (db::CommitOutcomeUnknown) keeps the numbers taken: if it
// landed, giving them again would number two documents alike; if not, they are only skipped.
void commitWithCounters(db::Transaction& work, std::initializer_list<CounterAdvance> counters);

}  // namespace qem::domain::documents
