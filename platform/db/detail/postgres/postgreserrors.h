#pragma once
// The engine's errors for failed PostgreSQL calls, by SQLSTATE.

#include <libpq-fe.h>

#include <string_view>

namespace qem::db::detail::postgres {

// Throws the engine error that matches a failed call: Busy, KeyViolation, NoSuchTable,
// NoSuchField or DbError. `result` may be null (the connection's message is used then).
[[noreturn]] void throwError(PGconn* conn, const PGresult* result, std::string_view context);

}  // namespace qem::db::detail::postgres
