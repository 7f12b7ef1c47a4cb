#pragma once
// Where a device writes its line for Error.Log.

#include <functional>
#include <string>

namespace qem::log {

using ErrorLogWriter = std::function<void(const std::string& line)>;

}  // namespace qem::log
