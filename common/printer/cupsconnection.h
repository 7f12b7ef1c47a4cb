#pragma once
// A connection to a CUPS scheduler, closed when it goes out of scope.

#include "common/printer/cupsspooler.h"

#include <cups/cups.h>

#include <memory>

namespace qem::printer {

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using HttpConnection = std::unique_ptr<http_t, HttpCloser>;

// Null when the scheduler does not answer.
HttpConnection connectToScheduler(const CupsSpooler::Server& server);

}  // namespace qem::printer
