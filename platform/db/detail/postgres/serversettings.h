#pragma once
// Where a station keeps its tables: the [Server] section of QemServer.Ini in its Windows folder
// (Host, Port, Database, User, SslMode). No password is kept there: the server trusts a local
// socket's user, or libpq reads the user's password file.

#include <optional>
#include <string>

namespace qem::db::detail::postgres {

// The libpq connection string of the station's server; none when the station has no settings
// file or names no host, and keeps its tables in its folders.
std::optional<std::string> stationServer();

}  // namespace qem::db::detail::postgres
