#pragma once
// A consistent copy of one folder's schema into another's: every table with its rows, row
// identities, catalogue rows and counters, read from one snapshot while other programs go on
// writing the source.

#include <string>

namespace qem::db::detail::postgres {

class PostgresConnection;

// Replaces every table of `to` (a quoted schema) with those of `from`.
void copySnapshot(PostgresConnection& connection, const std::string& from, const std::string& to);

}  // namespace qem::db::detail::postgres
