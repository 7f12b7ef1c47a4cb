#pragma once
// A prepared statement as the engine uses it, whatever backend compiled it.

#include "platform/db/value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qem::db::detail {

enum class ColumnType { Null, Integer, Float, Text, Blob };

// Where a result column comes from: the table field it reads, when it reads one as it is.
struct ColumnOrigin {
    std::string name;   // the column's name in the result
    std::string table;  // empty for an expression
    std::string field;
};

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    virtual ~Statement() = default;

    // Binds in order from 1 after reset().
    virtual void bind(int position, const Value& v) = 0;
    // Steps once: true while a row is available.
    virtual bool step() = 0;
    // Clears the bindings and readies the statement for another run.
    virtual void reset() = 0;
    // Ends the current run, letting go of what it holds (read locks); bindings stay.
    virtual void endRun() = 0;

    virtual int columnCount() const = 0;
    virtual ColumnType columnType(int i) const = 0;
    virtual std::int64_t columnInteger(int i) const = 0;
    virtual double columnFloat(int i) const = 0;
    virtual std::string columnText(int i) const = 0;
    virtual Bytes columnBlob(int i) const = 0;
    virtual ColumnOrigin columnOrigin(int i) const = 0;

    // The parameters in order of position, each as written (":Pump", "?2"); empty for a bare "?".
    virtual std::vector<std::string> parameterNames() const = 0;
};

// Resets a statement when the scope that ran it ends, so that no read lock outlives a call.
class StatementRun {
public:
    explicit StatementRun(Statement& s) : s_(s) { s_.reset(); }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;
    ~StatementRun() { s_.endRun(); }
    Statement* operator->() { return &s_; }
    Statement& operator*() { return s_; }

private:
    Statement& s_;
};

}  // namespace qem::db::detail
