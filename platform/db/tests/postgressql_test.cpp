// The PostgreSQL backend's text handling, which needs no server: parameters numbered, the folder a
// write names, a folder's schema name and the station's server settings.

#include "platform/db/detail/postgres/parameters.h"
#include "platform/db/detail/postgres/schemaname.h"
#include "platform/db/detail/postgres/serversettings.h"
#include "platform/db/detail/postgres/writtenschema.h"
#include "platform/db/errors.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qem::db::testing {
namespace {

using detail::postgres::numberParameters;

TEST(PostgresParameters, AreNumberedOutsideQuotesAndComments) {
    struct Case {
        std::string sql;
        std::string numbered;
        std::vector<std::string> names;
    };
    // Numbers go by first appearance, not by the digit in the text: "?2" becomes $1 when it comes
    // first. A repeated name keeps its number, so both :Pump are $1 and @n is $2, while each bare
    // "?" takes a new one. A doubled quote stays inside its literal, the "::" of a cast starts no
    // parameter, and a literal that is never closed runs to the end, so the "?" in it is plain
    // text.
    const std::vector<Case> cases{
        {"a = ? AND b = ?", "a = $1 AND b = $2", {"", ""}},
        {"a = :Pump OR b = :Pump OR c = @n", "a = $1 OR b = $1 OR c = $2", {":Pump", "@n"}},
        {"a = ?2 AND b = ?2 AND c = ?", "a = $1 AND b = $1 AND c = $2", {"?2", ""}},
        {"x = '?:a' AND \"w?\" = ?", "x = '?:a' AND \"w?\" = $1", {""}},
        {"x = 'it''s ?' AND y = ?", "x = 'it''s ?' AND y = $1", {""}},
        {"a -- what?\n= ? /* :b */", "a -- what?\n= $1 /* :b */", {""}},
        {"CAST(a AS text)::text = ?", "CAST(a AS text)::text = $1", {""}},
        {"x = 'open ?", "x = 'open ?", {}},
    };
    for (const auto& c : cases) {
        // With false, names in double quotes keep their case; the next test shows what true does.
        const auto numbered = numberParameters(c.sql, false);
        EXPECT_EQ(numbered.sql, c.numbered) << c.sql;
        EXPECT_EQ(numbered.names, c.names) << c.sql;
    }
}

TEST(PostgresParameters, AUsersQuotedNamesFoldToTheEnginesCase) {
    // PostgreSQL folds unquoted names to lower case but takes quoted ones as written, so "Date"
    // would miss a column called date. Only double-quoted names are folded: the text 'Ab' keeps
    // its capital.
    EXPECT_EQ(numberParameters("select \"Date\" from \"QemPos\".\"SaleMast\" where x = 'Ab'", true).sql,
              "select \"date\" from \"qempos\".\"salemast\" where x = 'Ab'");
    EXPECT_EQ(numberParameters("select \"Date\"", false).sql, "select \"Date\"");
}

TEST(PostgresWrites, NameTheSchemaTheyChange) {
    using detail::postgres::writtenSchema;
    // The schema comes back with its quotes on. Leading blanks and a lower-case verb are accepted,
    // but a table without a schema, a SELECT, or a DELETE without FROM names none.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"INSERT INTO \"qempos/permdata\".\"stock\" VALUES ($1)", "\"qempos/permdata\""},
        {"  update \"s\".\"t\" set a = 1", "\"s\""},
        {"DELETE FROM \"s\".\"t\"", "\"s\""},
        {"DELETE \"s\".\"t\"", std::nullopt},
        {"SELECT * FROM \"s\".\"t\"", std::nullopt},
        {"INSERT INTO t VALUES (1)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [sql, schema] : cases) EXPECT_EQ(writtenSchema(sql), schema) << sql;
}

using PostgresStation = qem::testing::station::StationTest;

TEST_F(PostgresStation, AFolderSchemaIsItsPathBelowTheRootInLowerCase) {
    const detail::postgres::SchemaNames names;
    const auto root = std::filesystem::weakly_canonical(station.root());
    // The root itself is left out of the name, and the folders below it are joined with "/"
    // whatever the platform's separator.
    EXPECT_EQ(names.of(root / "QemPos" / "PermData"), "qempos/permdata");
    EXPECT_EQ(names.of(root / "QemPos" / "Shifts" / "7"), "qempos/shifts/7");
    EXPECT_EQ(names.of("/srv/Other"), "/srv/other") << "a folder outside the station keeps its whole path";
}

// Two computers of one station: the office reaches the till's C: drive as its F: drive.
TEST_F(PostgresStation, EachComputerNamesAFolderAsTheComputerThatHoldsIt) {
    const auto tillDrive = std::filesystem::weakly_canonical(station.mapDrive('F'));
    const auto officeRoot = std::filesystem::weakly_canonical(station.root());
    // The first argument is the computer's own name, put before folders under its root; the map
    // gives the name of the computer behind each drive letter. The office's F:\QemPos\PermData and
    // the till's C:\QemPos\PermData thus both become till1/qempos/permdata, and the two computers
    // share one set of tables.
    const detail::postgres::SchemaNames office("Office", {{'F', "Till1"}});
    const detail::postgres::SchemaNames till("Till1", {});
    EXPECT_EQ(office.of(tillDrive / "QemPos" / "PermData"), "till1/qempos/permdata");
    EXPECT_EQ(till.of(officeRoot / "QemPos" / "PermData"), "till1/qempos/permdata")
        << "the till's own C: drive (here the test's root) names the same schema";
    EXPECT_EQ(office.of(officeRoot / "MivoBack" / "Data"), "office/mivoback/data");
    const detail::postgres::SchemaNames unmapped("Office", {{'G', "Till2"}});
    EXPECT_EQ(unmapped.of(officeRoot / "QemPos" / "Temp"), "office/qempos/temp") << "a drive not mapped here holds nothing";
}

TEST_F(PostgresStation, ALongSchemaNameFitsWithAHashOfTheWholeName) {
    const detail::postgres::SchemaNames names;
    const auto root = std::filesystem::weakly_canonical(station.root());
    // PostgreSQL keeps at most 63 bytes of a name. 60 letters, a slash and "one" make 64, just too
    // long, so both names below have to be shortened.
    const std::string shared(60, 'a');
    const std::string one = names.of(root / shared / "One");
    const std::string two = names.of(root / shared / "Two");
    EXPECT_LE(one.size(), 63u);
    EXPECT_NE(one, two) << "names that differ only past the cut stay apart";
    // The name is lowered before it is hashed; hashing the path as written would give "One" and
    // "ONE" different schemas.
    EXPECT_EQ(one, names.of(root / shared / "ONE")) << "stable, and blind to case";
    // 45 letters and then two "é" of two bytes each put the accented letters at bytes 46 to 49,
    // near where the name is cut to make room for "#" and the hash. 0xC3 is the first byte of "é";
    // left alone before the "#" it would be invalid UTF-8.
    const std::string accented = names.of(root / (std::string(45, 'a') + "\xc3\xa9\xc3\xa9" + shared));
    EXPECT_LE(accented.size(), 63u);
    EXPECT_NE(static_cast<unsigned char>(accented[accented.find('#') - 1]), 0xc3u) << "no character is cut in half";
}

TEST_F(PostgresStation, TheServerSettingsChooseTheBackend) {
    using detail::postgres::stationServer;
    std::filesystem::remove(station.path("C:\\Windows\\QemServer.Ini"));  // the server pass writes one
    EXPECT_EQ(stationServer(), std::nullopt) << "no settings file: tables in the folders";
    station.writeFile("QemServer.Ini", "[Server]\nHost=\nDatabase=qem\n");
    EXPECT_EQ(stationServer(), std::nullopt) << "no host: tables in the folders";
    // The values hold a blank and an apostrophe to test the quoting: in a connection string each
    // value stands in single quotes, and an apostrophe inside one is escaped with a backslash.
    // Under [Drives], "f" is raised to 'F', while GG, which is two letters, and H, which names no
    // computer, are dropped.
    station.writeFile("QemServer.Ini", "[Server]\nHost=/run/pg\nPort=5433\nDatabase=qem station\nUser=o'neil\n"
                                       "SslMode=disable\nMachine=Till1\n[Drives]\nf=Office\nGG=x\nH=\n");
    const auto server = stationServer();
    // Stops the test here on failure, since the lines below read through the optional.
    ASSERT_TRUE(server);
    EXPECT_EQ(server->conninfo, "host='/run/pg' port='5433' dbname='qem station' user='o\\'neil' sslmode='disable'");
    EXPECT_EQ(server->machine, "Till1");
    EXPECT_EQ(server->drives, (std::map<char, std::string>{{'F', "Office"}})) << "only single letters naming a machine";
}

TEST_F(PostgresStation, AServerOnAnotherComputerIsReachedOverTlsOnly) {
    using detail::postgres::stationServer;
    const struct {
        const char* host;
        const char* mode;
        const char* expected;  // the sslmode sent; nullptr: refused
    } cases[] = {
        {"db.station.lan", "", "verify-full"},     {"db.station.lan", "require", "require"},
        {"10.0.0.5", "verify-ca", "verify-ca"},    {"10.0.0.5", "prefer", nullptr},
        {"db.station.lan", "disable", nullptr},    {"localhost", "disable", "disable"},
        {"127.0.0.1", "", ""},                     {"/run/postgresql", "", ""},
    };
    for (const auto& c : cases) {
        station.writeFile("QemServer.Ini", std::string("[Server]\nHost=") + c.host + "\nSslMode=" + c.mode + "\n");
        if (!c.expected) {
            EXPECT_THROW(stationServer(), DbError) << c.host << " " << c.mode;
            continue;
        }
        const auto server = stationServer();
        ASSERT_TRUE(server);
        // With no mode expected, the connection string must not contain sslmode at all.
        const std::string mode = *c.expected ? std::string(" sslmode='") + c.expected + "'" : "";
        EXPECT_EQ(server->conninfo, std::string("host='") + c.host + "'" + mode) << c.host << " " << c.mode;
    }
}

}  // namespace
}  // namespace qem::db::testing
