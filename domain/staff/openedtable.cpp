#include "domain/staff/openedtable.h"

#include <exception>

namespace qem::domain::staff {

OpenedTable::OpenedTable(std::string_view alias, std::string_view table, std::string_view index,
                         std::function<void()> afterClose)
    : table_(alias, table)
{
    if (afterClose)
        table_.setAfterClose(std::move(afterClose));
    table_.setIndexName(index);
    table_.open();
}

OpenedTable::~OpenedTable()
{
    try {
        table_.close();
    } catch (const std::exception&) {
        // Closing is the last step of the operation; there is nothing left to undo.
    }
}

}  // namespace qem::domain::staff
