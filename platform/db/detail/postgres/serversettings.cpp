#include "platform/db/detail/postgres/serversettings.h"

#include "platform/ini/inifile.h"

#include <array>
#include <string_view>
#include <utility>

namespace qem::db::detail::postgres {
namespace {

// A value in a libpq connection string: quoted, with quotes and backslashes escaped.
std::string quotedValue(std::string_view value) {
    std::string out = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

std::optional<std::string> stationServer() {
    const ini::IniFile settings("QemServer.Ini");
    if (settings.readString("Server", "Host").empty()) return std::nullopt;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kKeys{{
        {"Host", "host"}, {"Port", "port"}, {"Database", "dbname"}, {"User", "user"}, {"SslMode", "sslmode"}}};
    std::string conninfo;
    for (const auto& [key, keyword] : kKeys) {
        const std::string value = settings.readString("Server", key);
        if (value.empty()) continue;
        if (!conninfo.empty()) conninfo += ' ';
        conninfo += std::string(keyword) + "=" + quotedValue(value);
    }
    return conninfo;
}

}  // namespace qem::db::detail::postgres
