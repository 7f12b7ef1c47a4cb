/*
 * Records a booked step as one PostStep row of pump and step; the row's presence is the whole
 * message. isBooked and markBooked work inside the caller's transaction, so an entry stands or
 * falls with the booking it belongs to, while clear brings its own.
 */
#include "till/forecourt/posting/postingjournal.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"

namespace qem::till::forecourt::posting {
namespace {

constexpr std::string_view JournalTable = "PostStep";

// The journal table, created when the folder lacks it.
qem::db::Table journalTable()
{
    auto folder = PostingJournal::folder();
    if (!folder.tableExists(JournalTable))
        folder.createTable(tables::layoutOf(tables::Folder::ConfigData, JournalTable));
    return qem::db::Table(folder, JournalTable);
}

}  // namespace

qem::db::Database PostingJournal::folder() { return qem::db::Database::fromAlias("ConfigData"); }

bool PostingJournal::isBooked(int pump, int step)
{
    qem::db::Table journal = journalTable();
    journal.open();
    return journal.findKey({pump, step});
}

void PostingJournal::markBooked(int pump, int step)
{
    qem::db::Table journal = journalTable();
    journal.open();
    journal.append();
    journal.fieldByName(field::PostStep::Pump).setAsInteger(pump);
    journal.fieldByName(field::PostStep::Step).setAsInteger(step);
    journal.post();
    journal.close();
}

bool PostingJournal::holdsEntries(int pump)
{
    qem::db::Table journal = journalTable();
    journal.open();
    // A range on the pump alone covers the entries of all its steps.
    journal.setRange({pump}, {pump});
    return !journal.isEmpty();
}

void PostingJournal::clear(int pump)
{
    // One transaction for all deletions, so a crash leaves either every entry of the pump or none.
    qem::db::Transaction transaction{folder()};
    qem::db::Table journal = journalTable();
    journal.open();
    journal.setRange({pump}, {pump});
    // Each deletion shrinks the range, so the loop needs no next() and ends when the range is
    // empty.
    while (!journal.isEmpty())
        journal.deleteRecord();
    journal.close();
    transaction.commit();
}

}  // namespace qem::till::forecourt::posting
