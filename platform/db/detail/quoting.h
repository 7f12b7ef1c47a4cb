#pragma once
// Identifiers in double quotes, as standard SQL writes them.

#include <string>
#include <string_view>

namespace qem::db::detail {

inline std::string doubleQuoted(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

}  // namespace qem::db::detail
