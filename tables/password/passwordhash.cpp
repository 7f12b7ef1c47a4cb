/*
 * Hashes passwords with libsodium and checks typed ones against the stored text. The folding pair
 * upper-cases its input and hands it to the exact pair, which calls the library, so both make
 * hashes of one format and a caller must verify with the pair that made the hash. Stored text
 * without the hash prefix is compared directly instead.
 */
#include "tables/password/passwordhash.h"

#include "platform/text/characters.h"

#include <sodium.h>

#include <stdexcept>

namespace qem::tables::password {

static_assert(kStoredHashWidth >= crypto_pwhash_STRBYTES, "a stored hash must fit its field");

namespace {

constexpr std::string_view kHashPrefix = "$argon2";

void initialiseSodium()
{
    // The static runs sodium_init once, on the first call. The library returns 1 when it was
    // already initialised, so just a negative result counts as failure.
    static const bool initialised = sodium_init() >= 0;
    if (!initialised)
        throw std::runtime_error("password hashing library cannot be initialised");
}

}  // namespace

HashCost HashCost::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost HashCost::testingOnly()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::string foldPasswordCase(std::string_view plain)
{
    return text::upperAsciiLetters(plain);
}

std::string hashPassword(std::string_view plain, HashCost cost)
{
    return hashExactPassword(foldPasswordCase(plain), cost);
}

std::string hashExactPassword(std::string_view plain, HashCost cost)
{
    initialiseSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, plain.data(), plain.size(), cost.opsLimit, cost.memLimit) != 0)
        throw std::runtime_error("password hash cannot be computed (out of memory)");
    return hash;
}

bool isPasswordHash(std::string_view stored)
{
    return stored.starts_with(kHashPrefix);
}

bool verifyPassword(std::string_view stored, std::string_view plain)
{
    // Clear text is folded on both sides; a hash must stay as stored, because its own text is
    // case-sensitive.
    if (!isPasswordHash(stored))
        return foldPasswordCase(stored) == foldPasswordCase(plain);
    return verifyExactPassword(stored, foldPasswordCase(plain));
}

bool verifyExactPassword(std::string_view stored, std::string_view plain)
{
    if (!isPasswordHash(stored))
        return stored == plain;
    initialiseSodium();
    // The library expects a null-terminated string, which a string_view does not promise.
    const std::string terminated(stored);
    return crypto_pwhash_str_verify(terminated.c_str(), plain.data(), plain.size()) == 0;
}

}  // namespace qem::tables::password
