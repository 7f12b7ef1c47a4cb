#pragma once
// Where a device writes its line for Error.Log.

#include <functional>
#include <string>

namespace qem::till::core {

using ErrorLogWriter = std::function<void(const std::string& line)>;

}  // namespace qem::till::core
