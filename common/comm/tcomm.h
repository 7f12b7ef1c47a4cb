#pragma once
// TComm: the one serial port component of the suite. It opens COM1 to COM8 with the rate,
// character size, parity, stop bits and flow control set in its properties, writes and reads
// bytes, reports the queue counts, and reports every failed kernel call through OnComError.
// It knows no protocol: framing, checksums and pacing belong to its owner.

#include "common/comm/commtypes.h"
#include "common/comm/linecounters.h"
#include "common/comm/serialline.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qem::comm {

class TComm {
public:
    using TComError = std::function<void(TComm& Sender, int ECode)>;

    TComm();
    // A line of the test's own in place of the machine's serial device.
    explicit TComm(std::unique_ptr<SerialLine> line);
    TComm(const TComm&) = delete;
    TComm& operator=(const TComm&) = delete;

    // Properties: set before Connect.
    TComError OnComError;
    TBaud Baud = TBaud::b9600;
    tStopBits StopBits = tStopBits::s10;
    tParitet Parity = tParitet::Zero;
    tDataBit DataBits = 8;
    tFlowControl FlowControl = tFlowControl::Hardware;
    tPort Port = tPort::COM1;
    char XON = 17;
    char XOFF = 19;
    // The longest a read waits for bytes that are not there, or a write for a stopped line.
    std::chrono::milliseconds Timeout{1000};

    // Opens (or reopens) the port. A port that cannot be opened stays closed: the failure is
    // raised through OnComError, kept for GetError, and the result is false.
    bool Connect();
    void ClosePort();
    bool isOpen() const { return device_->isOpen(); }

    void SendByte(std::uint8_t value);
    // 0 when no byte arrived within Timeout.
    std::uint8_t GetByte();
    void SendString(std::string_view text);
    // Up to `count` bytes, fewer when no more arrive within Timeout.
    std::string GetString(int count);

    int GetIn();
    int GetOut();
    int InQue() { return GetIn(); }
    int OutQue() { return GetOut(); }

    int GetError();
    void SetError(int code);

    // Sixteen "0"/"1" characters for bits 15 down to 0 of the port's flag word.
    std::string GetFlags();
    void SetEvent(int mask);
    bool GetEvent(int& mask);
    // Function numbers as in escapefunction.h (SETRTS, CLRDTR, SETBREAK, ...).
    void SetEscCode(int function);

private:
    int openMappedDevice();
    void refreshQueueStatus();

    std::unique_ptr<SerialLine> device_;
    int error_ = 0;
    int inQueue_ = 0;
    int outQueue_ = 0;
    int eventMask_ = 0;
    LineCounters counters_;
};

}  // namespace qem::comm
