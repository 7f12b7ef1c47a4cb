/*
 * Runs a caller's table writes inside one transaction over the folders of the given aliases and
 * commits them together with a document counter's advance. An exception from opening the folders,
 * from the writes or from the commit ends the same way: logged, shown to the cashier and returned
 * as false.
 */
#include "till/accounts/debtors/documentbooking.h"

#include <exception>
#include <vector>

namespace qem::till::accounts::debtors {

bool bookDocument(ui::Prompter& prompter, const log::ErrorLog& log, std::initializer_list<std::string_view> aliases,
                  const domain::documents::CounterAdvance& counter, std::string_view what,
                  const std::function<void()>& book)
{
    std::string failure;
    try {
        std::vector<db::Database> folders;
        for (std::string_view alias : aliases)
            folders.push_back(db::Database::fromAlias(alias));
        db::Transaction work(folders);
        // `book` can refuse only by throwing; a normal return goes straight on to the commit.
        book();
        domain::documents::commitWithCounters(work, {counter});
        return true;
    } catch (const std::exception& error) {
        // The text is kept because the exception is gone after the handler. By then `work` has
        // been destroyed too, so no transaction is open while the message waits for the cashier.
        failure = error.what();
    }
    try {
        log.WriteErrorLog("The " + std::string(what) + " was not booked: " + failure);
    } catch (const std::exception&) {
        // The cashier is told below; a log that cannot be written must not hide that.
    }
    prompter.error("The " + std::string(what) + " could not be booked and nothing of it was recorded.\n\r" + failure);
    return false;
}

}  // namespace qem::till::accounts::debtors
