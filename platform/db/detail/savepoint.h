#pragma once
// A unit of work that lands whole or not at all: a savepoint that rolls back unless released.
// It first takes the write lock of each folder it will write, so that it waits (up to the busy
// bound) for other programs instead of failing half-way when a read lock cannot be upgraded.

#include <initializer_list>
#include <string>
#include <vector>

namespace qem::db::detail {

class Savepoint {
public:
    explicit Savepoint(std::initializer_list<std::string> schemas);
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    ~Savepoint();

    void release();

private:
    bool open_ = true;
};

}  // namespace qem::db::detail
