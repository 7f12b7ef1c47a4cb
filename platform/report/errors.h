#pragma once
// A report that cannot be laid out: a field its data does not have, an aggregate it never defined.

#include <stdexcept>

namespace qem::report {

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qem::report
