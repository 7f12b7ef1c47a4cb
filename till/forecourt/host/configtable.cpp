#include "till/forecourt/host/configtable.h"

#include "till/core/settings/lockcleanup.h"

#include <exception>

namespace qem::till::forecourt::host {

ConfigTable::ConfigTable(std::string_view name, const core::settings::TillSettings& settings)
    : table_("ConfigData", name)
{
    table_.setAfterClose([&settings] { DeleteConfigDataLocks(settings); });
    table_.open();
}

ConfigTable::~ConfigTable()
{
    try {
        table_.close();
    } catch (const std::exception&) {
        // The work is over either way; a table that will not close holds nothing of ours.
    }
}

}  // namespace qem::till::forecourt::host
