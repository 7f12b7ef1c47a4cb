/*
 * Finds the quoted schema a row-changing statement writes by matching its opening keywords,
 * without parsing the rest. Each successful take shortens the view, so after the keywords it
 * starts at the target's name.
 */
#include "platform/db/detail/postgres/writtenschema.h"

#include <cctype>

namespace qem::db::detail::postgres {
namespace {

// Consumes `word` (any case) and the blanks after it.
bool take(std::string_view& sql, std::string_view word) {
    // The word must be given in upper case, as only the statement's letters are folded. On a
    // mismatch the view is left untouched, so the next keyword can be tried.
    if (sql.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(sql[i])) != word[i]) return false;
    sql.remove_prefix(word.size());
    const std::size_t blanks = sql.find_first_not_of(" \t\r\n");
    sql.remove_prefix(blanks == std::string_view::npos ? sql.size() : blanks);
    return true;
}

}  // namespace

std::optional<std::string> writtenSchema(std::string_view sql) {
    const std::size_t start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return std::nullopt;
    sql.remove_prefix(start);
    const bool writes = (take(sql, "INSERT") && take(sql, "INTO")) || take(sql, "UPDATE") ||
                        (take(sql, "DELETE") && take(sql, "FROM"));
    if (!writes || sql.empty() || sql.front() != '"') return std::nullopt;
    // The search starts past the opening quote. For update "f1"."t" it finds the closing quote at
    // 3 and returns the first four characters, "f1" with its quotes.
    const std::size_t end = sql.find("\".", 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(sql.substr(0, end + 1));
}

}  // namespace qem::db::detail::postgres
