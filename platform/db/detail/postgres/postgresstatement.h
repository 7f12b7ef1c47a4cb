#pragma once
// A statement prepared on the server under a name of its own. A run executes it once with the
// bound parameters (as text) and steps through the rows it returned.

#include "platform/db/detail/postgres/pghandles.h"
#include "platform/db/detail/statement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::db::detail::postgres {

class PostgresConnection;

class PostgresStatement final : public Statement {
public:
    // `userQuery`: a user's query, whose quoted names fold as the engine's do and whose result
    // leaves out the row identity column.
    PostgresStatement(PostgresConnection& connection, std::string_view sql, bool userQuery);
    ~PostgresStatement() override;

    void bind(int position, const Value& v) override;
    bool step() override;
    void reset() override;
    void endRun() override { result_.reset(); }

    int columnCount() const override { return static_cast<int>(columns_.size()); }
    ColumnType columnType(int i) const override;
    std::int64_t columnInteger(int i) const override;
    double columnFloat(int i) const override;
    std::string columnText(int i) const override;
    Bytes columnBlob(int i) const override;
    ColumnOrigin columnOrigin(int i) const override;
    std::vector<std::string> parameterNames() const override { return names_; }

private:
    void prepare();
    ResultHandle execute();
    void prepareAgain();
    const char* value(int i) const { return PQgetvalue(result_.get(), row_, columns_[static_cast<std::size_t>(i)]); }

    PostgresConnection& connection_;
    std::string name_;
    std::string sql_;
    std::vector<std::string> names_;
    bool userQuery_;
    std::optional<std::string> writes_;  // the quoted schema it changes rows of
    bool reads_ = false;                 // only reads rows
    std::vector<std::optional<std::string>> parameters_;
    std::vector<int> columns_;  // the result's columns shown, by their place in the server's result
    ResultHandle description_;
    ResultHandle result_;
    int row_ = -1;
    std::uint64_t preparedAt_ = 0;  // the connection's structure changes when it was prepared
    std::uint64_t session_ = 0;     // the connection's session it was prepared in
};

}  // namespace qem::db::detail::postgres
