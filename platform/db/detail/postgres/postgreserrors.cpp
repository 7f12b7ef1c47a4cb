/*
 * Turns a failed libpq call into one of the engine's exceptions. The connection's status and the
 * result's SQLSTATE decide which one, and the message comes from the result or, failing that, from
 * the connection. The helpers accept a null result, so a call that never got an answer takes the
 * same path.
 */
#include "platform/db/detail/postgres/postgreserrors.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"

#include <string>

namespace qem::db::detail::postgres {
namespace {

// libpq returns null for a field it does not have, and a string_view must not be built from a null
// pointer.
std::string_view orEmpty(const char* text) { return text ? std::string_view(text) : std::string_view(); }

std::string_view stateOf(const PGresult* result) {
    return result ? orEmpty(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : std::string_view();
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    return text;
}

// The failure's own message without its trailing line breaks.
std::string_view messageOf(PGconn* conn, const PGresult* result) {
    const std::string_view text = result ? orEmpty(PQresultErrorMessage(result)) : std::string_view();
    return trimmed(text.empty() ? orEmpty(PQerrorMessage(conn)) : text);
}

}  // namespace

bool connectionLost(PGconn* conn, const PGresult* result) {
    const std::string_view state = stateOf(result);
    // Without a result the state is empty, so the connection's status alone decides.
    return PQstatus(conn) != CONNECTION_OK || state.starts_with("08") || state == "57P01" || state == "57P02" ||
           state == "57P03";
}

void throwUnreachable(std::string_view reason) {
    throw ServerUnreachable(std::string(kServerUnreachableText) + "; try again when it is back (" +
                            std::string(trimmed(reason)) + ")");
}

void throwWorkLost() {
    throw ServerUnreachable(std::string(kServerUnreachableText) +
                            "; the work under way was not saved, as the connection was lost during it");
}

void throwCommitUnknown(PGconn* conn, const PGresult* result) {
    throw CommitOutcomeUnknown(std::string(kServerUnreachableText) +
                            "; whether the last work was saved is known only once it is back (" +
                            std::string(messageOf(conn, result)) + ")");
}

void throwError(PGconn* conn, const PGresult* result, std::string_view context) {
    // Tested first, so that a broken connection is reported as such whatever state the result
    // carries.
    if (connectionLost(conn, result)) throwUnreachable(messageOf(conn, result));
    const std::string_view state = stateOf(result);
    const std::string message = std::string(context) + ": " + std::string(messageOf(conn, result));
    // A lock not granted in time (55P03) and a deadlock the server broke up (40P01) both mean that
    // others hold the table, so callers see one error for both.
    if (state == "55P03" || state == "40P01")
        throw Busy(std::string(context) + ": the table is in use by another program (waited " +
                   std::to_string(busyTimeout().count()) + " ms)");
    if (state == "23505") throw KeyViolation(std::string(context) + ": Key violation");
    // A missing schema counts as a missing table, since a folder's tables live in its schema.
    if (state == "42P01" || state == "3F000") throw NoSuchTable(message);
    if (state == "42703") throw NoSuchField(message);
    throw DbError(message);
}

}  // namespace qem::db::detail::postgres
