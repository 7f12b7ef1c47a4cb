#pragma once
// The engine's errors for failed PostgreSQL calls, by SQLSTATE.

#include <libpq-fe.h>

#include <string_view>

namespace qem::db::detail::postgres {

// Whether the call failed because the server is gone: the connection broke or cannot be made
// (SQLSTATE class 08), or the server shut down or threw the session out (57P01, 57P02, 57P03).
bool connectionLost(PGconn* conn, const PGresult* result);

// Throws the engine error that matches a failed call: ServerUnreachable, Busy, KeyViolation,
// NoSuchTable, NoSuchField or DbError. `result` may be null (the connection's message is used then).
[[noreturn]] void throwError(PGconn* conn, const PGresult* result, std::string_view context);

// ServerUnreachable, for a call that was refused or failed without reaching the server.
[[noreturn]] void throwUnreachable(std::string_view reason);
// ServerUnreachable for a transaction that the lost connection took with it: nothing of it is saved.
[[noreturn]] void throwWorkLost();
// CommitOutcomeUnknown: the commit's answer was lost, and the server may or may not have saved it.
[[noreturn]] void throwCommitUnknown(PGconn* conn, const PGresult* result);

}  // namespace qem::db::detail::postgres
