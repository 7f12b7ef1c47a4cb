/*
 * Runs administrative SQL on the PostgreSQL server that an environment variable names, and writes
 * the settings that point stations at it. Statements go through onServer to one session per
 * process, opened on first use and replaced after a fork or a lost connection. StationCopy works
 * in two steps: its constructor reads the target's settings before the copied files can overwrite
 * them, and finish puts them back and replaces the database they name.
 */
#include "testing/postgres/testserver.h"

#include "platform/db/detail/postgres/pghandles.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace qem::testing::postgres {
namespace {

constexpr const char* ServerVariable = "QEM_TEST_POSTGRES";

using db::detail::postgres::ConnectionHandle;
using db::detail::postgres::ResultHandle;

struct OptionsFreer {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

// Without a processor of its own libpq prints notices to stderr, such as the one for dropping a
// database that does not exist.
void ignoreNotice(void*, const char*) {}

// The station's QemServer.Ini, by the folder its C: drive stands for.
std::filesystem::path serverSettingsFile(const std::filesystem::path& root) { return root / "Windows" / "QemServer.Ini"; }

std::string serverConnection() {
    const char* text = std::getenv(ServerVariable);
    if (!text || !*text) throw std::runtime_error(std::string(ServerVariable) + " names no test server");
    return text;
}

// One session per process for the tests' own statements: starting a session costs the server
// more than most of what the tests ask of it.
class MaintenanceSession {
public:
    static MaintenanceSession& instance() {
        static MaintenanceSession session;
        return session;
    }

    ~MaintenanceSession() {
        // A child made by fork() must not end its parent's session.
        if (owner_ != ::getpid()) (void)connection_.release();
    }

    PGconn* connection() {
        // PQstatus knows only what libpq has already noticed: the statement that meets a lost
        // connection still throws, and the next call here reconnects.
        if (connection_ && (owner_ != ::getpid() || PQstatus(connection_.get()) != CONNECTION_OK))
            forget();
        if (!connection_) {
            connection_.reset(PQconnectdb(serverConnection().c_str()));
            owner_ = ::getpid();
            if (PQstatus(connection_.get()) != CONNECTION_OK) {
                // Copied first, because the message belongs to the connection that the reset
                // frees.
                const std::string message = PQerrorMessage(connection_.get());
                connection_.reset();
                throw std::runtime_error("The test server cannot be reached: " + message);
            }
            PQsetNoticeProcessor(connection_.get(), ignoreNotice, nullptr);
        }
        return connection_.get();
    }

private:
    void forget() {
        // PQfinish would send a terminate message over the socket shared with the parent.
        // Releasing the handle first leaves the reset below nothing to close.
        if (owner_ != ::getpid()) (void)connection_.release();
        connection_.reset();
    }

    ConnectionHandle connection_;
    // The process that opened the connection; a forked child inherits the value and so sees that
    // it differs from its own id.
    pid_t owner_ = 0;
};

}  // namespace

bool serverConfigured() {
    const char* text = std::getenv(ServerVariable);
    return text && *text;
}

std::map<std::string, std::string> serverSettings() {
    char* error = nullptr;
    std::unique_ptr<PQconninfoOption, OptionsFreer> options(PQconninfoParse(serverConnection().c_str(), &error));
    if (!options) {
        // libpq leaves the error null when it had no memory for a message.
        const std::string message = error ? error : "out of memory";
        PQfreemem(error);
        throw std::runtime_error(std::string(ServerVariable) + ": " + message);
    }
    std::map<std::string, std::string> settings;
    // The array ends at a null keyword. Options the string does not give have a null value and
    // stay out of the map.
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option)
        if (option->val) settings[option->keyword] = option->val;
    return settings;
}

std::string serverDatabase() {
    const auto settings = serverSettings();
    const auto database = settings.find("dbname");
    return database == settings.end() ? "postgres" : database->second;
}

void onServer(std::initializer_list<std::string> statements) {
    PGconn* connection = MaintenanceSession::instance().connection();
    for (const std::string& sql : statements) {
        // Each statement is sent by itself: several in one PQexec string would run as one
        // transaction, in which CREATE DATABASE and DROP DATABASE are refused. The first failure
        // throws and the rest do not run.
        ResultHandle result(PQexec(connection, sql.c_str()));
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK && PQresultStatus(result.get()) != PGRES_TUPLES_OK)
            throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
    }
}

std::string uniqueName(std::string_view kind) {
    static std::atomic<int> made{0};
    // In process 4711 the first name for "qem_test_" is qem_test_4711_1. A forked child copies the
    // counter but has another process id, so its names differ from the parent's.
    return std::string(kind) + std::to_string(::getpid()) + "_" + std::to_string(++made);
}

namespace {

std::string endSessionsOn(const std::string& database) {
    // The session that runs the statement is left out, or it would end itself.
    return "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database +
           "' AND pid <> pg_backend_pid()";
}

// A file copy: far cheaper than the server's default for a database of many small tables.
std::string copyOf(const std::string& source, const std::string& target) {
    return "CREATE DATABASE " + target + " TEMPLATE " + source + " STRATEGY FILE_COPY";
}

// A missing database is no error here, so replaceDatabase also serves a target that does not exist
// yet.
std::string dropping(const std::string& database) { return "DROP DATABASE IF EXISTS " + database + " WITH (FORCE)"; }

}  // namespace

void cloneDatabase(const std::string& from, const std::string& to) { onServer({endSessionsOn(from), copyOf(from, to)}); }

void dropDatabase(const std::string& name) { onServer({dropping(name)}); }

void replaceDatabase(const std::string& target, const std::string& source) {
    // The target must be gone before the copy can take its name. If the copy fails, the target
    // stays dropped.
    onServer({dropping(target), endSessionsOn(source), copyOf(source, target)});
}

std::string databaseNamedIn(const std::string& settings) {
    // The leading line break ties the key to the start of a line; a text that begins with the key
    // itself does not match.
    const std::string key = "\nDatabase=";
    const std::size_t start = settings.find(key);
    if (start == std::string::npos) return {};
    const std::size_t value = start + key.size();
    // In "[Server]\nDatabase=abc\n" the key starts at 8 and the value at 18, and the next line
    // break is at 21, so 3 characters are taken. Without a closing line break the count is huge
    // and substr stops at the end of the text.
    return settings.substr(value, settings.find('\n', value) - value);
}

std::string stationSettings(const std::string& database, const std::string& machine) {
    const auto settings = serverSettings();
    const auto setting = [&](const char* keyword) {
        const auto found = settings.find(keyword);
        return found == settings.end() ? std::string() : found->second;
    };
    // A setting that the connection string lacks leaves its key with an empty value. A password in
    // that string is not passed on.
    std::string text = "[Server]\nHost=" + setting("host") + "\nPort=" + setting("port") + "\nDatabase=" + database +
                       "\nUser=" + setting("user") + "\n";
    if (!machine.empty()) text += "Machine=" + machine + "\n";
    return text;
}

void writeServerSettings(const std::filesystem::path& root, std::string_view text) {
    const std::filesystem::path file = serverSettingsFile(root);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open leaves the stream failed as well, so this one check covers opening, writing
    // and flushing.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

StationCopy::StationCopy(std::filesystem::path target) : target_(std::move(target)) {
    std::ifstream in(serverSettingsFile(target_), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that is absent leaves this empty, which marks the target as not on the server.
    settings_ = text.str();
}

void StationCopy::finish(const std::string& sourceDatabase) const {
    // This is the member that looks at the settings, not the free function that runs statements.
    if (!onServer()) return;
    writeServerSettings(target_, settings_);
    replaceDatabase(postgres::databaseNamedIn(settings_), sourceDatabase);
}

}  // namespace qem::testing::postgres
