#include "tables/password/passwordhash.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

namespace qem::tables::password {
namespace {

std::string quickHash(std::string_view plain)
{
    return hashPassword(plain, HashCost::testingOnly());
}

TEST(PasswordHash, StoredHashIsSaltedAndNeverThePassword)
{
    const std::string first = quickHash("secret");
    const std::string second = quickHash("secret");

    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("SECRET"), std::string::npos);
    EXPECT_EQ(first.find("secret"), std::string::npos);
    EXPECT_TRUE(isPasswordHash(first));
    EXPECT_TRUE(verifyPassword(first, "secret"));
    EXPECT_TRUE(verifyPassword(second, "secret"));
}

TEST(PasswordHash, StoredHashFitsThePasswordField)
{
    EXPECT_LT(quickHash(std::string(200, 'x')).size(), static_cast<std::size_t>(kStoredHashWidth));
}

TEST(PasswordHash, ProductionHashIsNeverWeakerThanInteractive)
{
    const std::string stored = hashPassword("secret");

    EXPECT_EQ(crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
}

struct CaseRule {
    const char* set;
    const char* typed;
    bool matches;
};

// Only the letters a-z are compared without regard to case, as the log-ins always have.
const CaseRule kCaseRules[] = {
    {"secret", "secret", true},
    {"secret", "SECRET", true},
    {"SeCrEt", "sEcReT", true},
    {"pin1234", "PIN1234", true},
    {"", "", true},
    {"secret", "secret ", false},
    {"secret", "secre", false},
    {"secret", "", false},
    {"", "secret", false},
    {"p\xc3\xa4ss", "P\xc3\x84SS", false},  // a-umlaut is not one of a-z
};

TEST(PasswordHash, LettersAToZMatchWithoutRegardToCase)
{
    for (const auto& rule : kCaseRules) {
        SCOPED_TRACE(std::string("set '") + rule.set + "', typed '" + rule.typed + "'");
        EXPECT_EQ(verifyPassword(quickHash(rule.set), rule.typed), rule.matches);
    }
}

TEST(PasswordHash, ClearTextFromAnOlderTableFollowsTheSameCaseRule)
{
    for (const auto& rule : kCaseRules) {
        SCOPED_TRACE(std::string("set '") + rule.set + "', typed '" + rule.typed + "'");
        EXPECT_FALSE(isPasswordHash(rule.set));
        EXPECT_EQ(verifyPassword(rule.set, rule.typed), rule.matches);
    }
}

// The exact pair: every character compares as typed, whether the stored value is a hash or clear
// text from before hashing.
const CaseRule kExactRules[] = {
    {"Secret", "Secret", true},
    {"Secret", "secret", false},
    {"Secret", "SECRET", false},
    {"", "", true},
    {"", "x", false},
    {"secret", "secret ", false},
};

TEST(PasswordHash, ExactPasswordsKeepTheirCaseHashedOrClear)
{
    for (const auto& rule : kExactRules) {
        SCOPED_TRACE(std::string("set '") + rule.set + "', typed '" + rule.typed + "'");
        const std::string stored = hashExactPassword(rule.set, HashCost::testingOnly());
        EXPECT_TRUE(isPasswordHash(stored));
        EXPECT_EQ(verifyExactPassword(stored, rule.typed), rule.matches);
        EXPECT_EQ(verifyExactPassword(rule.set, rule.typed), rule.matches);
    }
}

TEST(PasswordHash, TheTwoCaseRulesNeverShareAHash)
{
    // A case-folded hash holds the capitals: the exact check takes only them.
    const std::string folded = quickHash("secret");
    EXPECT_FALSE(verifyExactPassword(folded, "secret"));
    EXPECT_TRUE(verifyExactPassword(folded, "SECRET"));
    // An exact hash of small letters cannot be matched through the folding check.
    EXPECT_FALSE(verifyPassword(hashExactPassword("secret", HashCost::testingOnly()), "secret"));
}

TEST(PasswordHash, DamagedHashMatchesNothing)
{
    std::string damaged = quickHash("secret");
    damaged.back() = damaged.back() == 'A' ? 'B' : 'A';
    const std::string truncated = "$argon2id$v=19$m=8,t=1,p=1$";

    EXPECT_FALSE(verifyPassword(damaged, "secret"));
    EXPECT_FALSE(verifyPassword(truncated, truncated));  // never taken as clear text
    EXPECT_FALSE(verifyExactPassword(damaged, "secret"));
    EXPECT_FALSE(verifyExactPassword(truncated, truncated));
}

}  // namespace
}  // namespace qem::tables::password
