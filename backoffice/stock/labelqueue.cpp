/*
 * Keeps the queue of shelf labels: copies stock items into it, lists and counts it, and deletes
 * from it by label number. Each function opens the tables it needs afresh, so they share no
 * cursor, only the stored rows. Everything that changes the queue does so inside a transaction on
 * the queue's database, committed as the last step.
 */
#include "backoffice/stock/labelqueue.h"

#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"

#include <algorithm>

namespace qem::backoffice::stock {

namespace {

namespace q = field::Labels;
namespace s = field::Stock;

constexpr std::string_view kQueueAlias = "MivoBack";
constexpr std::string_view kQueueTable = "Labels";
constexpr std::string_view kStockAlias = "PermData";

db::Transaction queueTransaction()
{
    return db::Transaction({db::Database::fromAlias(kQueueAlias)});
}

// Appends the stock item the cursor stands on to the open queue.
void queueItem(db::Table& queue, db::Table& stock)
{
    // The fields are copied, so a queued label keeps the description and price the item had at
    // this moment, even when the stock item changes later. Number is not set here.
    queue.append();
    queue.fieldByName(q::Plunumber).setAsFloat(stock.fieldByName(s::Plunumber).asFloat());
    queue.fieldByName(q::Description).setValue(stock.fieldByName(s::Description).value());
    queue.fieldByName(q::Group).setValue(stock.fieldByName(s::Group).value());
    queue.fieldByName(q::SellingPrice).setValue(stock.fieldByName(s::SellingPrice).value());
    queue.post();
}

}  // namespace

std::vector<QueuedLabel> queuedLabels()
{
    db::Table queue(kQueueAlias, kQueueTable);
    queue.open();
    std::vector<QueuedLabel> labels;
    for (queue.first(); !queue.eof(); queue.next())
        labels.push_back({static_cast<int>(queue.fieldByName(q::Number).asInteger()),
                          {queue.fieldByName(q::Plunumber).asFloat(), queue.fieldByName(q::Description).asString(),
                           db::moneyOf(queue.fieldByName(q::SellingPrice))}});
    queue.close();
    return labels;
}

int queuedLabelCount()
{
    db::Table queue(kQueueAlias, kQueueTable);
    queue.open();
    const int count = queue.recordCount();
    queue.close();
    return count;
}

bool AddLabelForPlu(std::string_view stockTable, double plunumber)
{
    db::Table stock(kStockAlias, stockTable);
    stock.open();
    // Looked up before the queue is opened, so an unknown number leaves the queue untouched and
    // starts no transaction.
    if (!stock.findKey({db::Value::number(plunumber)}))
        return false;
    db::Table queue(kQueueAlias, kQueueTable);
    queue.open();
    auto transaction = queueTransaction();
    queueItem(queue, stock);
    transaction.commit();
    return true;
}

int addGroupLabels(std::string_view stockTable, std::string_view group)
{
    db::Table stock(kStockAlias, stockTable);
    stock.open();
    db::Table queue(kQueueAlias, kQueueTable);
    queue.open();
    // One transaction spans the whole walk, so the group's labels are committed together. For
    // items of groups 1, 2 and 1, asking for group 1 queues two labels and returns 2; a group
    // without items returns 0.
    auto transaction = queueTransaction();
    int queued = 0;
    for (stock.first(); !stock.eof(); stock.next()) {
        if (group != kAllGroups && stock.fieldByName(s::Group).asString() != group)
            continue;
        queueItem(queue, stock);
        ++queued;
    }
    transaction.commit();
    return queued;
}

void removeLabels(const std::vector<int>& numbers)
{
    db::Table queue(kQueueAlias, kQueueTable);
    queue.open();
    auto transaction = queueTransaction();
    queue.first();
    // The cursor moves on only when the row stays, because a deletion brings the following row
    // under it. Removing 4 and 5 from 4, 5, 6 deletes twice, then steps past 6; an extra step
    // after deleting 4 would skip 5. Numbers not in the queue are ignored.
    while (!queue.eof()) {
        const int number = static_cast<int>(queue.fieldByName(q::Number).asInteger());
        if (std::ranges::find(numbers, number) != numbers.end())
            queue.deleteRecord();
        else
            queue.next();
    }
    transaction.commit();
}

void removeAllLabels()
{
    db::Table queue(kQueueAlias, kQueueTable);
    queue.open();
    auto transaction = queueTransaction();
    // There is no step in the loop header: each deletion brings up the next row until none is
    // left.
    for (queue.first(); !queue.eof();)
        queue.deleteRecord();
    transaction.commit();
}

std::vector<std::string> labelGroupChoices()
{
    // The entries after "All" are group codes, not descriptions, since addGroupLabels compares its
    // argument with the stock item's Group field.
    std::vector<std::string> choices{std::string(kAllGroups)};
    db::Table groups(kStockAlias, "StoGrp");
    groups.open();
    for (groups.first(); !groups.eof(); groups.next())
        choices.push_back(groups.fieldByName(field::StoGrp::Group).asString());
    groups.close();
    return choices;
}

std::vector<tablemodel::GridColumn> labelQueueColumns()
{
    using tablemodel::CellFormat;
    return {
        {q::Number, "Number"},
        {q::Plunumber, "Plunumber", 0, CellFormat::Number},
        {q::Description, "Description"},
        {q::Group, "Group"},
        {q::SellingPrice, "SellingPrice", 0, CellFormat::Currency, Qt::AlignRight | Qt::AlignVCenter},
    };
}

void listLabelQueue(tablemodel::TableModel& rows)
{
    db::Table queue(kQueueAlias, kQueueTable);
    queue.open();
    rows.load(queue);
    queue.close();
}

void removeListedLabel(const tablemodel::TableModel& rows, int row)
{
    // Goes by the label's number and not its position, so the right row is deleted even if the
    // queue has changed since it was listed. The grid's own rows stay as they are until
    // listLabelQueue loads them again.
    removeLabels({static_cast<int>(rows.value(row, q::Number).asInteger())});
}

}  // namespace qem::backoffice::stock
