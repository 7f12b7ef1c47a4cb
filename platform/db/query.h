#pragma once
// SQL over one folder's tables ("select * from salemast where salemast.\"date\" = :d order by
// Shift"), with the same field reading as a table cursor. Values always go in as parameters,
// named (:name) or positional (?). The rows are read at open(), so a query holds no lock while
// it is browsed; it sees what is committed. Table names resolve in the query's own folder only,
// and statements that would change tables, transactions or settings are refused: those go
// through Database and Transaction. A money parameter goes in as MoneyUnits; a computed column
// over money fields (sum, max) reads as its integer count of ten-thousandths.

#include "platform/db/database.h"
#include "platform/db/dataset.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::db {

class Query final : public Dataset {
public:
    explicit Query(Database database, std::string sql = {});
    Query(std::string_view alias, std::string sql = {});  // NoSuchAlias

    void setSql(std::string sql);  // closes the query; parameters are kept
    const std::string& sql() const { return sql_; }
    void setParam(std::string_view name, Value v);  // ":name" or "name"
    void setParam(int position, Value v);           // 1-based, for '?'
    void clearParams();

    // Runs a statement that returns rows; NoSuchTable / NoSuchField for unknown names, DbError
    // for other faults of the SQL text.
    void open();
    void close();
    // Runs a statement that returns no rows (insert, update, delete); the rows it changed.
    int execSql();

    void first() override;
    void last() override;
    void next() override;
    void prior() override;
    int recordCount() override;
    int recNo() override;
    // A result column that is a table field has that field's kind and size; a computed column
    // takes its kind from the first row's value.
    const std::vector<FieldDef>& fieldDefs() const override { return fields_; }

private:
    void moveTo(int row);

    Database database_;
    std::string sql_;
    std::vector<std::pair<std::string, Value>> named_;
    std::vector<std::pair<int, Value>> positional_;
    std::vector<FieldDef> fields_;
    std::vector<std::vector<Value>> rows_;
    int row_ = -1;
};

}  // namespace qem::db
