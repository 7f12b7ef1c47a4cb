#pragma once
// Opening a device's port as its settings name it ("COM 1" to "COM 8"), shared by the devices the
// till drives on their own serial lines.

#include "common/comm/tcomm.h"

#include <string_view>

namespace qem::till::devices {

// Points `comm` at the port named by `portSetting` and connects. False when the text names no
// port (nothing is opened) or the port cannot be opened (TComm has reported why).
bool connectSettingPort(comm::TComm& comm, std::string_view portSetting);

}  // namespace qem::till::devices
