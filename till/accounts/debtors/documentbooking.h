#pragma once
// A payment or an invoice at the till is booked whole or not at all: its rows in one transaction
// over the folders it writes, committed with the advance of its document counter. A failure
// leaves the tables and the counter as they were, and the cashier is told.

#include "domain/documents/documentcounter.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qem::till::accounts::debtors {

// `what` names the document in the message ("payment", "invoice"). True when committed.
bool bookDocument(ui::Prompter& prompter, const log::ErrorLog& log, std::initializer_list<std::string_view> aliases,
                  const domain::documents::CounterAdvance& counter, std::string_view what,
                  const std::function<void()>& book);

}  // namespace qem::till::accounts::debtors
