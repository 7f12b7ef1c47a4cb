#pragma once
// TfrmCashDraw: a cash drawer on its own serial line, kicked by sending its configured byte.
// Every kick reads section "CashDraw" again and opens and closes the port.

#include "common/comm/tcomm.h"
#include "platform/log/errorlogwriter.h"

namespace qem::till::devices {

class TfrmCashDraw {
public:
    // Failures go to Error.Log through `writeErrorLog`.
    explicit TfrmCashDraw(log::ErrorLogWriter writeErrorLog);
    TfrmCashDraw(const TfrmCashDraw&) = delete;
    TfrmCashDraw& operator=(const TfrmCashDraw&) = delete;

    comm::TComm CommDraw;  // 9600 baud, 8 data bits, no parity, one stop bit

    void OpenDrawer();

private:
    log::ErrorLogWriter writeErrorLog_;
};

}  // namespace qem::till::devices
