/*
 * Turns a station's settings file into a libpq connection string plus this computer's name and its
 * drive table. stationServer reads the file in one pass, lets sslMode settle or refuse the
 * encryption level from the host, and joins the values that are set, each through quotedValue. A
 * missing host ends the work early, before the other settings are looked at.
 */
#include "platform/db/detail/postgres/serversettings.h"

#include "platform/db/errors.h"
#include "platform/ini/inifile.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace qem::db::detail::postgres {
namespace {

constexpr std::string_view kSection = "Server";

// A unix socket's folder or the loopback interface: the connection never leaves the computer.
bool onThisComputer(std::string_view host) {
    return host.starts_with('/') || host == "localhost" || host.starts_with("127.") || host == "::1";
}

// The TLS mode: a remote server is reached with its certificate checked unless the station asks
// for encryption without the check.
std::string sslMode(const std::string& host, std::string mode) {
    // A local host keeps whatever mode was set, even an empty one, which stationServer then leaves
    // out of the string.
    if (onThisComputer(host)) return mode;
    if (mode.empty()) return "verify-full";
    if (mode == "require" || mode == "verify-ca" || mode == "verify-full") return mode;
    throw DbError("QemServer.Ini: the server " + host + " is on another computer and is reached over TLS only (SslMode " +
                  mode + " is not allowed)");
}

std::map<char, std::string> machineDrives(const ini::IniFile& settings) {
    std::map<char, std::string> drives;
    for (const std::string& key : settings.readSection("Drives")) {
        const std::string machine = settings.readString("Drives", key);
        // Keys longer than one letter and drives without a machine are skipped. Letters are stored
        // in upper case, so d=PC2 is found under D, and of d and D the later one read wins.
        if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])) && !machine.empty())
            drives[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = machine;
    }
    return drives;
}

}  // namespace

std::string quotedValue(std::string_view value) {
    std::string out = "'";
    for (char c : value) {
        // The value O'Neil\x becomes 'O\'Neil\\x'.
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

std::optional<StationServer> stationServer() {
    const ini::IniFile settings("QemServer.Ini");
    const std::string host = settings.readString(kSection, "Host");
    if (host.empty()) return std::nullopt;
    const std::array<std::pair<std::string_view, std::string>, 5> values{{
        {"host", host},
        {"port", settings.readString(kSection, "Port")},
        {"dbname", settings.readString(kSection, "Database")},
        {"user", settings.readString(kSection, "User")},
        {"sslmode", sslMode(host, settings.readString(kSection, "SslMode"))},
    }};
    StationServer server;
    for (const auto& [keyword, value] : values) {
        // An empty setting is left out so that libpq applies its own default. With only a remote
        // host db1 and the database qem set, the result is host='db1' dbname='qem'
        // sslmode='verify-full'.
        if (value.empty()) continue;
        if (!server.conninfo.empty()) server.conninfo += ' ';
        server.conninfo += std::string(keyword) + "=" + quotedValue(value);
    }
    server.machine = settings.readString(kSection, "Machine");
    server.drives = machineDrives(settings);
    return server;
}

}  // namespace qem::db::detail::postgres
