#pragma once
// The Gilbarco two-wire loop drivers, on the driver kit: TfrmGilProt drives loop A (pumps 1 to
// 16, protocol code "Gilbarco"), TfrmGilProtB loop B (pumps 17 to 32, "GilbarcoB"). The shared
// poll (pollskeleton.h) runs each poll; this driver adds the loop's exchanges: the status byte,
// the price and preset blocks, the authorisations, and the sale and totals answers with the
// totaliser handshake at the call and after the sale. Nothing here opens a message box: a value
// that cannot be sent is written to Error.Log, the pump's message list and its tile.

#include "common/settings/qemposini.h"
#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/byteanswers.h"
#include "till/drivers/gilbarco/looptiming.h"
#include "till/drivers/gilbarco/result.h"
#include "till/forecourt/driverkit/deliveryend.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/pollskeleton.h"
#include "till/forecourt/pacing/asynclock.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <optional>
#include <string>

namespace qem::till::drivers::gilbarco {

// The family's own settings, from [Debug] of the till's settings when the family is created.
struct GilbarcoSettings {
    int WaitLoops1 = settings::qempos::Debug::Sleep1.def;     // passes of the first attempt of an answer
    int WaitLoops2 = settings::qempos::Debug::Sleep2.def;     // passes of the second attempt
    bool DebugGilTok = settings::qempos::Debug::GilTok.def;  // the exchanges' trace in the pump message list
};
GilbarcoSettings readGilbarcoSettings();

// What the two loops of one till share.
struct GilbarcoShared {
    GilbarcoSettings settings;
    forecourt::pacing::AsyncLock GilbarcoSection;  // held around a pump's idle stretch
};

enum class TotalsMode { Call, Sale };

// The notice a pump's tile shows when the till cannot send the price the cashier set up.
inline constexpr const char* PriceProblemNotice = "Code - 214";

class GilProtLoop : public forecourt::driverkit::PollSkeleton {
public:
    GilProtLoop(forecourt::driverkit::DriverContext& context, GilbarcoShared& shared);

    // Opens the loop's port once; a port that does not open stays closed ("Code - 201").
    void Connect(int port) override;
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;
    // The interface's BRate, for the next opening of the port.
    void setLineRate(int baud);
    comm::TBaud lineBaud() const { return line_.baud(); }

    // One status exchange: Error when the pump did not answer as itself, None for a code that
    // gives no word or a closed port.
    forecourt::pacing::Task<forecourt::DispenserState> ReadStatus(int pump);
    forecourt::pacing::Task<> Authorise(int pump);
    forecourt::pacing::Task<> SendPrice(int pump);
    forecourt::pacing::Task<> SendPreset(int pump);
    forecourt::pacing::Task<> HandleCall(int pump) { return handleCall(pump); }
    // The finished sale as the pump reports it; nothing when no sound answer came.
    forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> ReadSaleData(int pump);
    forecourt::pacing::Task<bool> ReadRunningTotals(int pump, TotalsMode mode);
    // The price of that level for the grade in the tank of the pump's hose; nothing when any
    // link of that chain is not set up.
    std::optional<text::Currency> GetPrice(int level, int pump, int hose) const;

protected:
    void closeLine();

    forecourt::pacing::Task<forecourt::DispenserState> readPumpStatus(int pump, bool delivering) override;
    forecourt::pacing::Task<> downloadPrice(int pump) override;
    forecourt::pacing::Task<> downloadPreset(int pump) override { return SendPreset(pump); }
    forecourt::pacing::Task<> authoriseCallingPump(int pump) override;
    forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> readSale(int pump) override
    {
        return ReadSaleData(pump);
    }
    forecourt::pacing::Task<> callTotals(int pump) override;
    forecourt::pacing::Task<> saleTotals(int pump) override;

private:
    // What the last attempt of an answer saw in the input queue.
    struct AnswerArrival {
        bool arrived = false;  // the whole answer was waiting in time
        std::size_t waiting = 0;
    };
    // The waits around the two attempts of a sale or totals read.
    struct AnswerTiming {
        std::chrono::milliseconds beforeFirst;
        std::chrono::milliseconds beforeSecond;
        std::chrono::milliseconds afterCommand;
    };

    // Data request, then the block when the pump takes it; true when it was sent.
    forecourt::pacing::Task<bool> downloadBlock(int pump, Bytes block);
    // The command asked once and, when no sound answer came, once more.
    forecourt::pacing::Task<Result<Bytes>> askAnswer(int pump, Command command, std::size_t answerBytes,
                                                     AnswerTiming timing, AnswerArrival& arrival);
    forecourt::pacing::Task<Result<Bytes>> askOnce(int pump, Command command, std::size_t answerBytes,
                                                   std::chrono::milliseconds before,
                                                   std::chrono::milliseconds afterCommand, int passes,
                                                   AnswerArrival& arrival);
    void refuse(int pump, const std::string& what, Reject reason);
    bool newFormat(int pump) const;

    GilbarcoShared& shared_;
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

}  // namespace qem::till::drivers::gilbarco
