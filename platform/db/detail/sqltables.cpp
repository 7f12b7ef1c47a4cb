/*
 * Splits a query into tokens and rewrites only those that stand where a table name is expected.
 * Tokens remember their place in the original text, so everything between table names, comments
 * and literals included, is copied unchanged. The scan does not parse SQL: it goes by the
 * preceding token and by whether it is inside a FROM list.
 */
#include "platform/db/detail/sqltables.h"

#include "platform/db/detail/backend.h"
#include "platform/db/detail/catalogue.h"
#include "platform/db/errors.h"

#include <cctype>
#include <initializer_list>
#include <vector>

namespace qem::db::detail {
namespace {

// Only Word and Quoted can name a table, and only Word can be a keyword. Text is a string literal;
// Other covers numbers and parameters.
enum class Kind { Word, Quoted, Text, Symbol, Other };

struct Token {
    Kind kind;
    // The range is half open and includes the quotes, so replacing it replaces the whole written
    // name.
    std::size_t begin;
    std::size_t end;
    std::string value;  // a word or quoted name without its quotes
};

// The cast is needed because isalnum is undefined for negative values, which a plain char may
// have.
bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

std::vector<Token> tokenize(std::string_view sql) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        const std::size_t begin = i;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (sql.substr(i, 2) == "--") {
            while (i < sql.size() && sql[i] != '\n') ++i;
        } else if (sql.substr(i, 2) == "/*") {
            const std::size_t close = sql.find("*/", i + 2);
            // An unclosed block comment runs to the end of the text.
            i = close == std::string_view::npos ? sql.size() : close + 2;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char closing = c == '[' ? ']' : c;
            std::string value;
            ++i;
            while (i < sql.size()) {
                if (sql[i] == closing) {
                    // A doubled quote stands for one: "a""b" has the value a"b. Brackets have no
                    // such escape.
                    if (closing != ']' && i + 1 < sql.size() && sql[i + 1] == closing) {
                        value += closing;
                        i += 2;
                        continue;
                    }
                    break;
                }
                value += sql[i++];
            }
            if (i >= sql.size()) throw DbError("SQL: unterminated quote");
            ++i;
            tokens.push_back({c == '\'' ? Kind::Text : Kind::Quoted, begin, i, std::move(value)});
        } else if (wordChar(c) || static_cast<unsigned char>(c) >= 0x80) {
            while (i < sql.size() && (wordChar(sql[i]) || static_cast<unsigned char>(sql[i]) >= 0x80)) ++i;
            // A leading digit means a number, so 10 is never taken for a name; 1.5 becomes three
            // tokens, which does no harm as none is a Word.
            const bool number = std::isdigit(static_cast<unsigned char>(c));
            tokens.push_back({number ? Kind::Other : Kind::Word, begin, i, std::string(sql.substr(begin, i - begin))});
        } else if ((c == ':' || c == '@' || c == '?') && i + 1 <= sql.size()) {
            ++i;
            while (i < sql.size() && wordChar(sql[i])) ++i;
            // Kept apart from words, so that a parameter written :From does not announce a table.
            tokens.push_back({Kind::Other, begin, i, {}});
        } else {
            ++i;
            tokens.push_back({Kind::Symbol, begin, i, std::string(1, c)});
        }
    }
    return tokens;
}

// A quoted "from" is a name, not the keyword.
bool isWord(const Token& t, std::string_view word) { return t.kind == Kind::Word && equalNames(t.value, word); }

bool isAnyWord(const Token& t, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (isWord(t, word)) return true;
    return false;
}

// FROM T, JOIN T, INTO T, UPDATE T, TABLE T, and UPDATE OR IGNORE T.
bool introducesTable(const std::vector<Token>& tokens, std::size_t i) {
    const Token& t = tokens[i];
    if (isAnyWord(t, {"FROM", "JOIN", "INTO", "UPDATE", "TABLE"})) return true;
    // These words count only after UPDATE OR, so a call such as replace(a, b, c) is left alone.
    return i >= 2 && isAnyWord(t, {"IGNORE", "REPLACE", "ABORT", "FAIL", "ROLLBACK"}) && isWord(tokens[i - 1], "OR") &&
           isWord(tokens[i - 2], "UPDATE");
}

// After one of these a comma separates columns, values or arguments rather than tables.
bool endsFromList(const Token& t) {
    if (t.kind == Kind::Symbol) return t.value == ")" || t.value == ";" || t.value == "(";
    return isAnyWord(t, {"WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "UNION", "EXCEPT", "INTERSECT", "ON", "USING",
                         "SET", "VALUES", "SELECT", "WINDOW"});
}

}  // namespace

// With schema "f3", SELECT a, b FROM Pump p, Tank WHERE a = 1 becomes SELECT a, b FROM "f3"."Pump"
// p, "f3"."Tank" WHERE a = 1. The comma after a comes before the FROM list and is ignored; the one
// after p is inside it, so Tank is looked up. The name written is the one lookup returns.
std::string pinTables(std::string_view sql, const std::string& schema, const TableLookup& lookup) {
    const std::vector<Token> tokens = tokenize(sql);
    std::string out;
    std::size_t copied = 0;
    bool inFromList = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Comes before the kind check below, since brackets and semicolons end the list as well.
        if (endsFromList(t)) inFromList = false;
        if (t.kind != Kind::Word && t.kind != Kind::Quoted) continue;
        const Token* previous = i > 0 ? &tokens[i - 1] : nullptr;
        const bool afterComma = previous && previous->kind == Kind::Symbol && previous->value == "," && inFromList;
        if (!previous || !(introducesTable(tokens, i - 1) || afterComma)) continue;
        // Skips the OR of UPDATE OR IGNORE T; T is then found through IGNORE. A quoted "If" still
        // counts as a name.
        if (isAnyWord(t, {"IF", "OR"})) continue;  // not names
        // INTO, UPDATE and TABLE open no list: the commas in INTO T (a, b) separate columns.
        if (isWord(*previous, "FROM") || isWord(*previous, "JOIN")) inFromList = true;
        const bool qualified = i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Symbol && tokens[i + 1].value == ".";
        // A name with a schema in front is refused whatever the schema, because it would choose
        // its own folder.
        const std::optional<std::string> table = qualified ? std::nullopt : lookup(tableKey(t.value));
        if (!table) throw NoSuchTable("Table does not exist: " + t.value);
        out.append(sql.substr(copied, t.begin - copied));
        out += schema + "." + quoteIdentifier(*table);
        copied = t.end;
    }
    // Adds the rest after the last table; a query that names none comes back unchanged.
    out.append(sql.substr(copied));
    return out;
}

}  // namespace qem::db::detail
