#pragma once
// Owners of libpq's connection and result handles.

#include <libpq-fe.h>

#include <memory>

namespace qem::db::detail::postgres {

struct ConnectionCloser {
    void operator()(PGconn* conn) const { PQfinish(conn); }
};
using ConnectionHandle = std::unique_ptr<PGconn, ConnectionCloser>;

struct ResultClearer {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultHandle = std::unique_ptr<PGresult, ResultClearer>;

// Whether the command or query succeeded.
inline bool succeeded(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

}  // namespace qem::db::detail::postgres
