#include "testing/postgres/testdatabase.h"

#include "platform/db/detail/postgres/pghandles.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace qem::testing::postgres {
namespace {

constexpr const char* ServerVariable = "QEM_TEST_POSTGRES";

using db::detail::postgres::ConnectionHandle;
using db::detail::postgres::ResultHandle;
using db::detail::postgres::succeeded;

struct OptionsFreer {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

std::string serverConnection() {
    const char* text = std::getenv(ServerVariable);
    if (!text || !*text) throw std::runtime_error(std::string(ServerVariable) + " names no test server");
    return text;
}

// Runs one statement on the server's maintenance database.
void onServer(const std::string& sql) {
    ConnectionHandle connection(PQconnectdb(serverConnection().c_str()));
    if (PQstatus(connection.get()) != CONNECTION_OK)
        throw std::runtime_error("The test server cannot be reached: " + std::string(PQerrorMessage(connection.get())));
    ResultHandle result(PQexec(connection.get(), sql.c_str()));
    if (!succeeded(result.get()))
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
}

// The server's connection settings by keyword, those given in the connection string.
std::map<std::string, std::string> serverSettings() {
    char* error = nullptr;
    std::unique_ptr<PQconninfoOption, OptionsFreer> options(PQconninfoParse(serverConnection().c_str(), &error));
    if (!options) {
        const std::string message = error ? error : "out of memory";
        PQfreemem(error);
        throw std::runtime_error(std::string(ServerVariable) + ": " + message);
    }
    std::map<std::string, std::string> settings;
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option)
        if (option->val) settings[option->keyword] = option->val;
    return settings;
}

// A value as a connection string quotes it.
std::string quoted(const std::string& value) {
    std::string text = "'";
    for (const char c : value) {
        if (c == '\\' || c == '\'') text += '\\';
        text += c;
    }
    return text + "'";
}

std::string uniqueName() {
    static std::atomic<int> made{0};
    return "qem_test_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
}

}  // namespace

bool TestDatabase::serverConfigured() {
    const char* text = std::getenv(ServerVariable);
    return text && *text;
}

TestDatabase::TestDatabase() : name_(uniqueName()) { onServer("CREATE DATABASE " + name_ + " TEMPLATE template0"); }

TestDatabase::~TestDatabase() {
    try {
        onServer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The private server goes with the run; a database left behind goes with it.
    }
}

void TestDatabase::cutOff() const {
    onServer("ALTER DATABASE " + name_ + " ALLOW_CONNECTIONS false");
    // Each session has ended when this returns, so the next call of the test meets a closed connection.
    onServer("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '" + name_ +
             "' AND pid <> pg_backend_pid()");
}

void TestDatabase::restore() const { onServer("ALTER DATABASE " + name_ + " ALLOW_CONNECTIONS true"); }

std::string TestDatabase::connectionString() const {
    std::string text;
    for (const auto& [keyword, value] : serverSettings())
        if (keyword != "dbname") text += keyword + "=" + quoted(value) + " ";
    return text + "dbname=" + name_;
}

void TestDatabase::serveStation(const station::TempStation& station) const {
    const auto settings = serverSettings();
    const auto setting = [&](const char* keyword) {
        const auto found = settings.find(keyword);
        return found == settings.end() ? std::string() : found->second;
    };
    station.writeFile("C:\\Windows\\QemServer.Ini", "[Server]\nHost=" + setting("host") + "\nPort=" + setting("port") +
                                                         "\nDatabase=" + name_ + "\nUser=" + setting("user") + "\n");
}

}  // namespace qem::testing::postgres
