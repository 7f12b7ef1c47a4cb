// The engine beside plain prepared SQLite statements doing the same work on the same kind of
// table: appends in one transaction, key look-ups, and a full scan in key order. The engine's
// side runs on SQLite and, when QEM_TEST_POSTGRES names a test server, on PostgreSQL too.

#include "platform/db/datafolders.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "testing/postgres/testdatabase.h"
#include "testing/station/tempstation.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace qem::db;

// Rows in a full table, and also the modulus of keyAt. The keys are distinct only while this is no
// multiple of the prime 7919; then i = 0 to kRows - 1 gives each key from 1 to kRows once: 0 gives
// 1, 1 gives 7920, 13 gives 102947 % 100000 + 1 = 2948.
constexpr int kRows = 100000;

// Must stay in step with kPlainSchema, column by column and in the same order, or the two sides no
// longer do the same work.
qem::db::TableLayout itemLayout() {
    return {"Items",
            1,
            {{"PluNumber", qem::db::FieldKind::Long},
             {"Description", qem::db::FieldKind::Alpha, 30},
             {"Quantity", qem::db::FieldKind::Number},
             {"CostPrice", qem::db::FieldKind::Money},
             {"SellPrice", qem::db::FieldKind::Money},
             {"StoGroup", qem::db::FieldKind::Alpha, 10},
             {"Changed", qem::db::FieldKind::Date},
             {"Active", qem::db::FieldKind::Logical},
             {"Counted", qem::db::FieldKind::Long},
             {"Note", qem::db::FieldKind::Alpha, 40}},
            {"PluNumber"},
            {}};
}

// The key is a plain column with a unique index, not an INTEGER PRIMARY KEY, so rowid stays
// separate and a look-up goes through the index to the row. Money is held as whole numbers and the
// date as text.
const char* kPlainSchema =
    "CREATE TABLE Items (PluNumber INTEGER, Description TEXT, Quantity REAL, CostPrice INTEGER, SellPrice INTEGER, "
    "StoGroup TEXT, Changed TEXT, Active INTEGER, Counted INTEGER, Note TEXT);"
    "CREATE UNIQUE INDEX Items_pk ON Items(PluNumber);";

// Keys spread over the table, not in insertion order.
int keyAt(int i) { return static_cast<int>((static_cast<long long>(i) * 7919) % kRows) + 1; }

std::string description(int key) { return "Item number " + std::to_string(key); }

// Owns a temporary folder for the plain side's file: made by the constructor, removed with its
// contents by the destructor.
struct Place {
    Place() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qem-db-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in the string itself, so root can be taken from it only
        // after the call.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        root = pattern;
    }
    ~Place() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

Place& place() {
    // Made on first use, so a run of engine cases alone creates no such folder; it is removed when
    // the program exits.
    static Place p;
    return p;
}

// One connection to one new file. Let only one object live at a time: they all use the same path,
// and the constructor deletes whatever file is there.
class Plain {
public:
    Plain() {
        const auto file = place().root / "plain.sqlite";
        std::filesystem::remove(file);
        sqlite3_open(file.c_str(), &db_);
        exec(kPlainSchema);
    }
    ~Plain() { sqlite3_close(db_); }
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    // The caller owns the statement and must finalize it before this object goes, since
    // sqlite3_close refuses a connection that still has statements. The persistent flag tells
    // SQLite that the statement will be kept and reused.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return s;
    }
    // Writes the same values as fillEngine, in the same key order and in one transaction, so that
    // both sides pay for one commit and not for one per row.
    void fill() {
        exec("BEGIN");
        sqlite3_stmt* s = prepare("INSERT INTO Items VALUES (?,?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < kRows; ++i) {
            const int key = keyAt(i);
            const std::string text = description(key);
            sqlite3_bind_int64(s, 1, key);
            // SQLite makes its own copy, because text dies with this pass while the binding lasts
            // until the next one. The literals below outlive the statement and need no copy.
            sqlite3_bind_text(s, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(s, 3, i * 0.5);
            sqlite3_bind_int64(s, 4, 125000);
            sqlite3_bind_int64(s, 5, 199900);
            sqlite3_bind_text(s, 6, "Bakery", -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 7, "2026-03-01", -1, SQLITE_STATIC);
            sqlite3_bind_int64(s, 8, 1);
            sqlite3_bind_int64(s, 9, i);
            // The engine's side sets no Note either.
            sqlite3_bind_null(s, 10);
            sqlite3_step(s);
            // A statement that has been stepped must be reset before it takes new bindings. Reset
            // keeps the old values, but all ten are bound again on each pass.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        exec("COMMIT");
    }
    sqlite3* db_ = nullptr;
};

// Reads every column as its stored type, as a program reading the whole row would.
void readRow(sqlite3_stmt* s) {
    // Eleven columns: the queries select rowid at 0 and then the table's ten at 1 to 10.
    for (int c = 0; c <= 10; ++c) {
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(s, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(s, c)); break;
        case SQLITE_TEXT: {
            // Copied out, because SQLite's pointer is good only until the statement moves on, and
            // so that the plain side pays for building a string.
            std::string text(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                             static_cast<std::size_t>(sqlite3_column_bytes(s, c)));
            benchmark::DoNotOptimize(text);
            break;
        }
        // Null columns such as Note end here, with nothing to read.
        default: break;
        }
    }
}

// A station of its own for the engine's side, its tables on the test server when asked.
struct EngineStation {
    explicit EngineStation(bool onServer) {
        // Done in the constructor, before any folder or table of the engine is made.
        if (onServer) database.emplace().serveStation(station);
    }
    qem::db::Location engine() const { return qem::db::Location(station.root() / "Engine"); }
    qem::testing::station::TempStation station;
    // Empty on SQLite runs. Declared after station, so it is destroyed first, while the station it
    // serves still exists.
    std::optional<qem::testing::postgres::TestDatabase> database;
};

qem::db::Database engineFolder(const EngineStation& at) { return qem::db::Database::at(at.engine()); }

// A fresh, empty table in a folder made anew, as the plain side gets a new file each time.
void freshEngineTable(const EngineStation& at) {
    qem::db::DataFolders::drop(at.engine());
    qem::db::DataFolders::create(at.engine()).createTable(itemLayout());
}

// The engine's counterpart of Plain::fill; a value changed in one must be changed in the other.
// Its time includes opening the folder and the table.
void fillEngine(const EngineStation& at) {
    qem::db::Database db = engineFolder(at);
    qem::db::Table t(db, "Items");
    t.open();
    // Spans all the posts, as BEGIN and COMMIT do on the plain side.
    qem::db::Transaction work({db});
    for (int i = 0; i < kRows; ++i) {
        const int key = keyAt(i);
        t.append();
        t.fieldByName("PluNumber").setAsInteger(key);
        t.fieldByName("Description").setAsString(description(key));
        t.fieldByName("Quantity").setAsFloat(i * 0.5);
        t.fieldByName("CostPrice").setAsMoney({125000});
        t.fieldByName("SellPrice").setAsMoney({199900});
        t.fieldByName("StoGroup").setAsString("Bakery");
        t.fieldByName("Changed").setAsDate(parseDate("2026-03-01"));
        t.fieldByName("Active").setAsBoolean(true);
        t.fieldByName("Counted").setAsInteger(i);
        t.post();
    }
    work.commit();
}

void AppendEngine(benchmark::State& state, bool onServer) {
    const EngineStation at(onServer);
    for (auto _ : state) {
        // Replacing the table is kept out of the measured time; each pass then appends to an empty
        // one.
        state.PauseTiming();
        freshEngineTable(at);
        state.ResumeTiming();
        fillEngine(at);
    }
    // Lets the report give rows per second, whatever the number of passes.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void AppendPlain(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Lives for one pass, so the file is closed before the next pass deletes it. The
        // destructor runs after timing has resumed, so closing is measured too.
        Plain plain;
        state.ResumeTiming();
        plain.fill();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void FindKeyEngine(benchmark::State& state, bool onServer) {
    const EngineStation at(onServer);
    freshEngineTable(at);
    fillEngine(at);
    qem::db::Table t(engineFolder(at), "Items");
    t.open();
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kRows; ++i) {
            // The loop asks for each stored key once, out of order, so a miss means a broken fill
            // or look-up and the figures would be worthless.
            if (!t.findKey({keyAt(i)})) throw std::runtime_error("key not found");
            sum += t.fieldByName("Quantity").asFloat();
        }
        // Marks the sum as used, or the compiler could drop the reads that feed it.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void FindKeyPlain(benchmark::State& state) {
    Plain plain;
    plain.fill();
    // Selecting rowid first shifts the table's columns by one, which is why Quantity is read at
    // index 3 and not 2.
    sqlite3_stmt* s = plain.prepare("SELECT rowid, * FROM Items WHERE PluNumber = ?");
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kRows; ++i) {
            sqlite3_bind_int64(s, 1, keyAt(i));
            if (sqlite3_step(s) != SQLITE_ROW) throw std::runtime_error("key not found");
            // Reads the whole row although the sum needs one column, so that the floor includes
            // fetching every field.
            readRow(s);
            sum += sqlite3_column_double(s, 3);
            sqlite3_reset(s);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ScanEngine(benchmark::State& state, bool onServer) {
    const EngineStation at(onServer);
    freshEngineTable(at);
    fillEngine(at);
    qem::db::Table t(engineFolder(at), "Items");
    t.open();
    for (auto _ : state) {
        double sum = 0;
        int rows = 0;
        // No order is set here: the table is walked in its key order, which the plain side has to
        // request with ORDER BY.
        for (t.first(); !t.eof(); t.next()) {
            sum += t.fieldByName("Quantity").asFloat();
            ++rows;
        }
        // Guards against a fast figure from a scan that stopped early or skipped rows.
        if (rows != kRows) throw std::runtime_error("scan lost rows");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ScanPlain(benchmark::State& state) {
    Plain plain;
    plain.fill();
    sqlite3_stmt* s = plain.prepare("SELECT rowid, * FROM Items ORDER BY PluNumber");
    for (auto _ : state) {
        double sum = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            readRow(s);
            sum += sqlite3_column_double(s, 3);
        }
        // Rewinds the finished query so that the next pass starts at the first row again.
        sqlite3_reset(s);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The engine's cases on each backend there is, beside the plain floor. The server's cases run
// once each: a look-up there is a round trip to the server.
void registerBenchmarks() {
    std::vector<std::pair<std::string, bool>> backends{{"SQLite", false}};
    // Without a configured server the PostgreSQL cases are not registered at all, rather than
    // failing when run.
    if (qem::testing::postgres::TestDatabase::serverConfigured()) backends.emplace_back("PostgreSQL", true);
    // Registers one case per backend, named like "ScanEngine/SQLite". Iterations are fixed, so the
    // library does not choose its own count and repeat costly fills.
    const auto engineCases = [&](const std::string& name, void (*run)(benchmark::State&, bool), int iterations) {
        for (const auto& [backend, onServer] : backends)
            benchmark::RegisterBenchmark((name + "/" + backend).c_str(), run, onServer)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(onServer ? 1 : iterations);
    };
    engineCases("AppendEngine", AppendEngine, 3);
    benchmark::RegisterBenchmark("AppendPlain", AppendPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
    engineCases("FindKeyEngine", FindKeyEngine, 3);
    benchmark::RegisterBenchmark("FindKeyPlain", FindKeyPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
    engineCases("ScanEngine", ScanEngine, 5);
    benchmark::RegisterBenchmark("ScanPlain", ScanPlain)->Unit(benchmark::kMillisecond)->Iterations(5);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Cases are registered at run time because their list depends on the test server; this has to
    // come before the run.
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
