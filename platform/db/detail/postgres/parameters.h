#pragma once
// PostgreSQL numbers its parameters ($1, $2, ...); the engine and its queries write "?", "?3",
// ":Name" or "@Name". Rewrites the text outside quotes and comments, one number per distinct
// parameter in order of first appearance. Quoted names may be folded to lower case as well, as
// the engine's names are kept on the server.

#include <string>
#include <string_view>
#include <vector>

namespace qem::db::detail::postgres {

struct NumberedSql {
    std::string sql;
    std::vector<std::string> names;  // by number from 1: as written, empty for a bare "?"
};

NumberedSql numberParameters(std::string_view sql, bool foldQuotedNames);

}  // namespace qem::db::detail::postgres
