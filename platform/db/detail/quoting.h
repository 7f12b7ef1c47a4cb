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

// The name with its ASCII letters in lower case.
inline std::string asciiLower(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    return out;
}

}  // namespace qem::db::detail
