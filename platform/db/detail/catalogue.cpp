/*
 * Keeps each table's layout as one text value in its folder's qem_layouts table, beside the
 * table's autoincrement counter. encodeLayout and decodeLayout turn a TableLayout into that text
 * and back, and must agree token for token. readLayout, writeLayout and removeLayout move it
 * through the shared connection, with a cache that is used only while a transaction is open. The
 * autoincrement functions work on the counter in the same row, so the row must exist before a
 * number can be drawn.
 */
#include "platform/db/detail/catalogue.h"

#include "platform/db/detail/backend.h"
#include "platform/db/errors.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qem::db::detail {
namespace {

// A layout as a run of length-prefixed tokens ("5:Stock"), so that no name needs escaping.
class Writer {
public:
    // The length counts bytes, so a token may itself contain colons or digits.
    void put(std::string_view token) {
        out_ += std::to_string(token.size());
        out_ += ':';
        out_ += token;
    }
    // Numbers are tokens too: 12 is written as "2:12".
    void put(int number) { put(std::to_string(number)); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Takes the tokens off the front of the text one by one. It holds only a view, so the text must
// outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}
    std::string text() {
        const std::size_t colon = rest_.find(':');
        std::size_t length = 0;
        const auto [end, ec] = std::from_chars(rest_.data(), rest_.data() + std::min(colon, rest_.size()), length);
        // The digits must run exactly up to the colon and the token must fit in what is left. In
        // "5:Stock1:1" the colon is at 1 and the length is 5, so "Stock" is taken and "1:1"
        // remains. Subtracting from the remaining size, rather than adding to the length, keeps a
        // huge length from overflowing.
        if (colon == std::string_view::npos || ec != std::errc() || end != rest_.data() + colon ||
            length > rest_.size() - colon - 1)
            damaged();
        std::string token(rest_.substr(colon + 1, length));
        rest_.remove_prefix(colon + 1 + length);
        return token;
    }
    int number(int low, int high) {
        const std::string token = text();
        int v = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        // The whole token must be a number, so "12x" is refused just like a value outside the
        // bounds.
        if (ec != std::errc() || end != token.data() + token.size() || v < low || v > high) damaged();
        return v;
    }
    bool done() const { return rest_.empty(); }
    [[noreturn]] static void damaged() { throw DamagedFile("The layout of a table is damaged"); }

private:
    std::string_view rest_;
};

// Bounds the counts, field sizes and version that decodeLayout accepts, so a damaged number is
// refused before it drives a loop.
constexpr int kMaxCount = 100000;

// The catalogue row of a table named in any case.
std::string nameIs() { return dialect().foldedOperand("name") + " = " + std::string(dialect().foldedParameter()); }

}  // namespace

std::string tableKey(std::string_view name) {
    // Only one ending is removed, and a name that is just ".db" stays whole. The case is kept
    // here; nameIs() folds it in the SQL.
    if (name.size() > 3 && equalNames(name.substr(name.size() - 3), ".db")) name.remove_suffix(3);
    return std::string(name);
}

bool equalNames(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i], y = b[i];
        // Setting bit 0x20 folds ASCII letters, but it also makes '[' equal to '{', hence the test
        // that the result is a letter. Bytes outside ASCII match only when identical.
        if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
    }
    return true;
}

// The order of the tokens is the stored format, each list being preceded by its count. Field kinds
// are stored as their enum numbers, so renumbering FieldKind would change the meaning of layouts
// already written.
std::string encodeLayout(const TableLayout& layout) {
    Writer w;
    w.put(layout.name);
    w.put(layout.version);
    w.put(static_cast<int>(layout.fields.size()));
    for (const auto& f : layout.fields) {
        w.put(f.name);
        w.put(static_cast<int>(f.kind));
        w.put(f.size);
    }
    w.put(static_cast<int>(layout.primaryKey.size()));
    for (const auto& name : layout.primaryKey) w.put(name);
    w.put(static_cast<int>(layout.indexes.size()));
    for (const auto& index : layout.indexes) {
        w.put(index.name);
        w.put(static_cast<int>(index.fields.size()));
        for (const auto& name : index.fields) w.put(name);
        // One bit for each option: a case-insensitive, descending index gives 1 | 4 = 5.
        w.put((index.caseInsensitive ? 1 : 0) | (index.unique ? 2 : 0) | (index.descending ? 4 : 0));
    }
    return w.take();
}

TableLayout decodeLayout(std::string_view text) {
    Reader r(text);
    TableLayout layout;
    layout.name = r.text();
    layout.version = r.number(-kMaxCount, kMaxCount);
    for (int n = r.number(0, kMaxCount); n > 0; --n) {
        FieldDef f;
        f.name = r.text();
        // Blob is the upper bound, so a kind numbered after it would be refused as damage.
        f.kind = static_cast<FieldKind>(r.number(0, static_cast<int>(FieldKind::Blob)));
        f.size = r.number(0, kMaxCount);
        layout.fields.push_back(std::move(f));
    }
    for (int n = r.number(0, kMaxCount); n > 0; --n) layout.primaryKey.push_back(r.text());
    for (int n = r.number(0, kMaxCount); n > 0; --n) {
        IndexDef index;
        index.name = r.text();
        for (int k = r.number(0, kMaxCount); k > 0; --k) index.fields.push_back(r.text());
        const int flags = r.number(0, 7);
        index.caseInsensitive = flags & 1;
        index.unique = flags & 2;
        index.descending = flags & 4;
        layout.indexes.push_back(std::move(index));
    }
    // Text left over after the last index means that the counts and the content disagree.
    if (!r.done()) Reader::damaged();
    return layout;
}

// The primary key on name is what the ON CONFLICT clause in writeLayout relies on. The statement
// can be run again on a folder that already has its catalogue.
std::string createCatalogueSql(const std::string& schema) {
    const Dialect& sql = dialect();
    const std::string text(sql.columnType(FieldKind::Memo));
    const std::string number(sql.columnType(FieldKind::Long));
    return "CREATE TABLE IF NOT EXISTS " + schema + ".qem_layouts(name " + text + " PRIMARY KEY" +
           std::string(sql.caseInsensitiveKey()) + ", layout " + text + " NOT NULL, autoinc " + number +
           " NOT NULL DEFAULT 0)";
}

namespace {

std::string layoutKey(const std::string& schema, std::string_view table) { return schema + "." + tableKey(table); }

std::optional<TableLayout> storedLayout(const std::string& schema, std::string_view table) {
    auto statement =
        Connection::instance().statement("SELECT layout FROM " + schema + ".qem_layouts WHERE " + nameIs());
    StatementRun run(*statement);
    run->bind(1, Value::text(tableKey(table)));
    // No row means no such table, whereas a row that does not parse throws DamagedFile.
    if (!run->step()) return std::nullopt;
    return decodeLayout(run->columnText(0));
}

}  // namespace

std::optional<TableLayout> readLayout(const std::string& schema, std::string_view table) {
    Connection& connection = Connection::instance();
    // Outside a transaction another program may re-create the table between two calls, so the
    // layout is read afresh.
    if (connection.transactionDepth() == 0) return storedLayout(schema, table);
    auto& known = connection.transactionLayouts();
    const std::string key = layoutKey(schema, table);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    // An empty result is kept as well, so asking again for an absent table under the same name
    // runs no further SQL.
    return known.emplace(key, storedLayout(schema, table)).first->second;
}

std::vector<std::string> catalogueNames(const std::string& schema) {
    auto statement = Connection::instance().statement("SELECT name FROM " + schema + ".qem_layouts");
    StatementRun run(*statement);
    std::vector<std::string> names;
    while (run->step()) names.push_back(run->columnText(0));
    // Sorted here rather than in SQL, so the order does not depend on the backend's collation.
    // tolower needs the cast, because a negative char is outside the range it accepts.
    std::ranges::sort(names, [](const std::string& a, const std::string& b) {
        return std::ranges::lexicographical_compare(a, b, [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    });
    return names;
}

// Adds the row or overwrites the one there. Overwriting also takes over the new spelling of the
// name and sets the counter back to 0, so a re-created table numbers from 1 again.
void writeLayout(const std::string& schema, const TableLayout& layout) {
    Connection::instance().transactionLayouts().erase(layoutKey(schema, layout.name));
    auto statement = Connection::instance().statement(
        "INSERT INTO " + schema +
        ".qem_layouts(name, layout, autoinc) VALUES (?, ?, 0) "
        "ON CONFLICT (name) DO UPDATE SET name = excluded.name, layout = excluded.layout, autoinc = 0");
    StatementRun run(*statement);
    run->bind(1, Value::text(layout.name));
    run->bind(2, Value::text(encodeLayout(layout)));
    run->step();
}

void removeLayout(const std::string& schema, std::string_view table) {
    Connection::instance().transactionLayouts().erase(layoutKey(schema, table));
    auto statement = Connection::instance().statement("DELETE FROM " + schema + ".qem_layouts WHERE " + nameIs());
    StatementRun run(*statement);
    run->bind(1, Value::text(tableKey(table)));
    run->step();
}

// Adds one and reads the result in a single statement, so two programs cannot draw the same
// number. A counter of 0 yields 1. The name is used as given, without tableKey, so a ".db" ending
// is not removed.
std::int64_t nextAutoIncrement(const std::string& schema, const std::string& table) {
    auto statement = Connection::instance().statement("UPDATE " + schema +
                                                      ".qem_layouts SET autoinc = autoinc + 1 WHERE name = ? "
                                                      "RETURNING autoinc");
    StatementRun run(*statement);
    run->bind(1, Value::text(table));
    if (!run->step()) throw NoSuchTable("Table does not exist: " + table);
    const std::int64_t next = run->columnInteger(0);
    // Steps on until no row is left, so that the UPDATE is finished before the number is handed
    // out.
    while (run->step()) {
    }
    return next;
}

// The counter only ever rises here. At 7, a value of 12 sets it to 12 and the next number is 13,
// while a value of 5 matches no row and leaves it at 7.
void noteAutoIncrement(const std::string& schema, const std::string& table, std::int64_t value) {
    auto statement = Connection::instance().statement("UPDATE " + schema +
                                                      ".qem_layouts SET autoinc = ? WHERE name = ? AND autoinc < ?");
    StatementRun run(*statement);
    run->bind(1, Value::integer(value));
    run->bind(2, Value::text(table));
    run->bind(3, Value::integer(value));
    run->step();
}

std::int64_t lastAutoIncrement(const std::string& schema, const std::string& table) {
    auto statement = Connection::instance().statement("SELECT autoinc FROM " + schema + ".qem_layouts WHERE name = ?");
    StatementRun run(*statement);
    run->bind(1, Value::text(table));
    // 0 stands both for a table that has drawn no number and for one without a row.
    return run->step() ? run->columnInteger(0) : 0;
}

}  // namespace qem::db::detail
