#include "platform/db/detail/postgres/postgreserrors.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"

#include <string>

namespace qem::db::detail::postgres {
namespace {

std::string_view orEmpty(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

void throwError(PGconn* conn, const PGresult* result, std::string_view context) {
    const std::string_view state = result ? orEmpty(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : "";
    std::string_view text = result ? orEmpty(PQresultErrorMessage(result)) : orEmpty(PQerrorMessage(conn));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    const std::string message = std::string(context) + ": " + std::string(text);
    if (state == "55P03" || state == "40P01")
        throw Busy(std::string(context) + ": the table is in use by another program (waited " +
                   std::to_string(busyTimeout().count()) + " ms)");
    if (state == "23505") throw KeyViolation(std::string(context) + ": Key violation");
    if (state == "42P01" || state == "3F000") throw NoSuchTable(message);
    if (state == "42703") throw NoSuchField(message);
    throw DbError(message);
}

}  // namespace qem::db::detail::postgres
