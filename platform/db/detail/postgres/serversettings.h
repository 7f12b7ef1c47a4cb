#pragma once
// Where a station keeps its tables: QemServer.Ini in its Windows folder. Section [Server]: Host,
// Port, Database, User, SslMode, and Machine, this computer's name within the station; section
// [Drives]: `<letter>=<machine>` for each drive that stands for another machine's C: drive. No
// password is kept there: the server trusts a local socket's user, or libpq reads the user's
// password file.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qem::db::detail::postgres {

struct StationServer {
    std::string conninfo;  // libpq's connection string
    std::string machine;   // empty for a station of one computer
    std::map<char, std::string> drives;

    friend bool operator==(const StationServer&, const StationServer&) = default;
};

// A value in a libpq connection string: quoted, with quotes and backslashes escaped.
std::string quotedValue(std::string_view value);

// The station's server; none when the station has no settings file or names no host, and keeps
// its tables in its folders. A server on another computer is reached over TLS only (SslMode
// verify-full unless set to require or verify-ca): DbError for a weaker SslMode.
std::optional<StationServer> stationServer();

}  // namespace qem::db::detail::postgres
