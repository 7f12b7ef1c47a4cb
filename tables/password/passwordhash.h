#pragma once
// Stored passwords are salted one-way hashes. Letters a-z are folded to upper case before
// hashing, so that a password typed in capitals matches one set in small letters, as the
// log-ins have always compared them; the exact pair below keeps every letter's case.

#include <cstddef>
#include <string>
#include <string_view>

namespace qem::tables::password {

// Width of a text field that holds a stored hash (the hash text plus room for its terminator).
inline constexpr int kStoredHashWidth = 128;

// The work a hash costs; verification takes the cost from the stored hash itself.
struct HashCost {
    unsigned long long opsLimit;
    std::size_t memLimit;

    static HashCost interactive();  // every stored password
    static HashCost testingOnly();  // the library's minimum: only for tests that hash many times
};

// A new salted hash of `plain`; throws std::runtime_error when the hash cannot be computed.
std::string hashPassword(std::string_view plain, HashCost cost = HashCost::interactive());

// True when `plain` is the password that `stored` was made from. A stored value that is not a
// hash (a table from before hashing) is compared as clear text by the same case rule, so that
// such a site can still log in and have its passwords hashed.
bool verifyPassword(std::string_view stored, std::string_view plain);

// The same pair for a password whose letters keep their case: hashed and compared exactly as
// typed, clear text included.
std::string hashExactPassword(std::string_view plain, HashCost cost = HashCost::interactive());
bool verifyExactPassword(std::string_view stored, std::string_view plain);

// True when `stored` is a hash made by hashPassword or hashExactPassword, false for clear text.
bool isPasswordHash(std::string_view stored);

// `plain` with the letters a-z in upper case; every other character unchanged.
std::string foldPasswordCase(std::string_view plain);

}  // namespace qem::tables::password
