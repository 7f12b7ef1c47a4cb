/*
 * Scans the SQL once from left to right, copying quoted text, comments and casts and putting $n in
 * place of each parameter. skipQuoted finds the stretches where a parameter mark has no meaning.
 * Numbering hands out numbers while it fills the result's own name list, so number n belongs to
 * names[n - 1]. For example "a = :x AND b = ? AND c = :x" becomes "a = $1 AND b = $2 AND c = $1",
 * with the names ":x" and "".
 */
#include "platform/db/detail/postgres/parameters.h"

#include "platform/db/detail/quoting.h"

#include <algorithm>
#include <cctype>

namespace qem::db::detail::postgres {
namespace {

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

// The end of the quoted text or comment starting at `i`, or `i` when none starts there.
std::size_t skipQuoted(std::string_view sql, std::size_t i) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < sql.size()) {
            if (sql[j] == c) {
                // A doubled quote stands for one quote inside the text, so 'it''s' is skipped as a
                // single piece.
                if (j + 1 < sql.size() && sql[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return sql.size();
    }
    if (sql.substr(i, 2) == "--") {
        const std::size_t end = sql.find('\n', i);
        return end == std::string_view::npos ? sql.size() : end;
    }
    if (sql.substr(i, 2) == "/*") {
        const std::size_t end = sql.find("*/", i + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    return i;
}

class Numbering {
public:
    explicit Numbering(std::vector<std::string>& names) : names_(names) {}
    // The number of a named parameter, given a new one on first use; a bare "?" is always new.
    std::size_t number(const std::string& name) {
        if (!name.empty()) {
            const auto found = std::ranges::find(names_, name);
            if (found != names_.end()) return static_cast<std::size_t>(found - names_.begin()) + 1;
        }
        names_.push_back(name);
        return names_.size();
    }

private:
    std::vector<std::string>& names_;
};

}  // namespace

NumberedSql numberParameters(std::string_view sql, bool foldQuotedNames) {
    NumberedSql out;
    Numbering numbering(out.names);
    std::size_t i = 0;
    while (i < sql.size()) {
        const std::size_t quotedEnd = skipQuoted(sql, i);
        if (quotedEnd != i) {
            const std::string_view quoted = sql.substr(i, quotedEnd - i);
            // The skipped piece may also be a string literal or a comment, whose case must stay as
            // written.
            out.sql += foldQuotedNames && quoted.front() == '"' ? asciiLower(quoted) : std::string(quoted);
            i = quotedEnd;
            continue;
        }
        const char c = sql[i];
        // Taken whole, since the second colon of "x::date" would otherwise start a parameter named
        // ":date".
        if (c == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {  // a cast
            out.sql += "::";
            i += 2;
            continue;
        }
        const bool named = (c == ':' || c == '@') && i + 1 < sql.size() && isNameChar(sql[i + 1]);
        if (c != '?' && !named) {
            out.sql += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < sql.size() && (named ? isNameChar(sql[end]) : std::isdigit(static_cast<unsigned char>(sql[end]))))
            ++end;
        const std::string written(sql.substr(i, end - i));
        out.sql += "$" + std::to_string(numbering.number(written == "?" ? std::string() : written));
        i = end;
    }
    return out;
}

}  // namespace qem::db::detail::postgres
