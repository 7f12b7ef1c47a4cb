#pragma once
// Typed failures of the table engine. Every engine call either does what it says or throws one of
// these; callers that log and go on catch DbError.

#include <stdexcept>
#include <string>
#include <string_view>

namespace qem::db {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An alias that the alias registry does not know.
class NoSuchAlias : public DbError {
public:
    using DbError::DbError;
};

// A folder that does not exist, or a table that does not exist in its folder.
class NoSuchTable : public DbError {
public:
    using DbError::DbError;
};

// A field name that the table's layout does not hold (names match without regard to case).
class NoSuchField : public DbError {
public:
    using DbError::DbError;
};

// An index name that the table's layout does not hold.
class NoSuchIndex : public DbError {
public:
    using DbError::DbError;
};

// A new table over an existing name where that is not allowed (rename, copy onto itself).
class TableExists : public DbError {
public:
    using DbError::DbError;
};

// A posted row whose primary key or unique index key is already taken; nothing was written.
class KeyViolation : public DbError {
public:
    using DbError::DbError;
};

// Stored tables that are truncated, garbage or otherwise unreadable.
class DamagedFile : public DbError {
public:
    using DbError::DbError;
};

// Another program held the folder's lock for longer than the busy bound.
class Busy : public DbError {
public:
    using DbError::DbError;
};

// An operation that the cursor's state does not allow: a field write outside edit or insert,
// post without edit, reading a closed table, editing at eof.
class CursorStateError : public DbError {
public:
    using DbError::DbError;
};

// A write from an event loop that runs inside another operation's open transaction (a modal
// window shown while that transaction waits): it would share that transaction's fate, so it is
// refused and nothing is written.
class WrongPlace : public DbError {
public:
    using DbError::DbError;
};

// The station's database server cannot be reached: the connection was lost or cannot be made.
// A transaction that was open then is gone (the server rolled it back, or, when the answer to its
// commit was lost, it may have landed); the next call outside a transaction connects anew.
class ServerUnreachable : public DbError {
public:
    using DbError::DbError;
};

// The server went while a commit was under way and its answer was lost: the work may have been
// saved or not, which only the tables tell once the server is back.
class CommitOutcomeUnknown : public ServerUnreachable {
public:
    using ServerUnreachable::ServerUnreachable;
};

// How every message about a ServerUnreachable begins, the engine's own and those the programs show.
inline constexpr std::string_view kServerUnreachableText = "The station's database server cannot be reached";

// A value that does not fit its field: text that is not a number, a date that does not parse.
class ValueError : public DbError {
public:
    using DbError::DbError;
};

}  // namespace qem::db
