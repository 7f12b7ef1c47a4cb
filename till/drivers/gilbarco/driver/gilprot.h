#pragma once
// The Gilbarco two-wire loop drivers: TfrmGilProt drives loop A (pumps 1 to 16, protocol code
// "Gilbarco"), TfrmGilProtB loop B (pumps 17 to 32, "GilbarcoB"). One poll asks a pump for its
// status and acts on it: authorises a calling pump, downloads a pending price or preset, and at
// the end of a delivery reads the sale and hands it to the posting. Nothing here opens a message
// box: a value that cannot be sent is written to Error.Log and the pump's message list.

#include "platform/log/salelog.h"
#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/byteanswers.h"
#include "till/drivers/gilbarco/driver/gilline.h"
#include "till/drivers/gilbarco/result.h"
#include "till/forecourt/host/deliveryend.h"
#include "till/forecourt/host/drivercontext.h"
#include "till/forecourt/host/pumpdriver.h"

#include <functional>
#include <optional>
#include <string>

namespace qem::gilbarco {

// Services of other parts of the till that the call handling uses; absent ones do nothing.
struct GilbarcoLinks {
    // Tag matching: reads and checks the pump's tag; true when the pump may be authorised.
    std::function<bool(int pump)> ReadPumpTag;
    // The extra read of an "IMDScan" pump's reader after its call; its tag is not used.
    std::function<void(int pump)> ReadImdTag;
    // The pump's unpaid sales counted afresh from the stack; absent, the last count is used.
    std::function<int(int pump)> GetCurrentStack;
};

enum class TotalsMode { Call, Sale };

class GilProtLoop : public PumpDriver {
public:
    GilProtLoop(DriverContext& context, GilbarcoLinks links);

    void Connect(int port) override;
    bool portOpen() const override { return line_.isOpen(); }
    void Poll(int pump) override;
    bool ReadShiftTotalisers(int pump) override;
    void setLineRate(int baud) override;

    // The status word of one exchange: "Error" when the pump did not answer as itself, empty
    // for a code that gives no word or a closed port.
    std::string ReadStatus(int pump);
    void Authorise(int pump);
    void SendPrice(int pump);
    void SendPreset(int pump);
    void HandleCall(int pump);
    // The finished sale as the pump reports it; nothing when no sound answer came.
    std::optional<PumpSaleData> ReadSaleData(int pump);
    bool ReadRunningTotals(int pump, TotalsMode mode);
    // The price of that level for the grade in the tank of the pump's hose; nothing when any
    // link of that chain is not set up.
    std::optional<Currency> GetPrice(int level, int pump, int hose) const;

protected:
    void closeLine();

private:
    void pollStep(int pump);
    void actOnError(int pump);
    void actOnIdle(int pump);
    void actOnCall(int pump);
    void actOnDisp(int pump);
    void actOnMoney(int pump);
    bool mayAuthoriseAtCall(int pump, bool autoAuth, bool manualAuth);
    int currentStack(int pump);
    void forgetCallTag(int pump);

    // Data request, then the block when the pump takes it; true when it was sent.
    bool downloadBlock(int pump, const Bytes& block);
    // What the last attempt of an answer saw in the input queue.
    struct AnswerArrival {
        bool arrived = false;  // the whole answer was waiting in time
        std::size_t waiting = 0;
    };
    // The command asked once and, when no sound answer came, once more.
    Result<Bytes> askAnswer(int pump, Command command, std::size_t answerBytes, const AnswerTiming& timing,
                            AnswerArrival& arrival);
    void refuse(int pump, const std::string& what, Reject reason);

    void RaiseSound(int event);
    void writeErrorLog(const std::string& line);
    bool newFormat(int pump) const;

    DriverContext& context_;
    GilbarcoLinks links_;
    GilLine line_;
    SaleLog saleLog_;
};

class TfrmGilProt final : public GilProtLoop {
public:
    using GilProtLoop::GilProtLoop;
    // Lends the port to a tag reader; the next poll opens it again.
    void ClosePort() override;
};

// Loop B has no close of its own: its port stays open until the till ends.
class TfrmGilProtB final : public GilProtLoop {
public:
    using GilProtLoop::GilProtLoop;
};

}  // namespace qem::gilbarco
