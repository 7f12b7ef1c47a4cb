#pragma once
// What the Tokheim drivers of both loops share: the loop's port and its exchanges (every byte
// followed by its complement, replies read from what waits after the loop's pauses), the pump's
// model and scaling, the prices and delivery limits a pump is sent, and the shift totals filed in
// Totalise. Each loop drives its pumps with its own pauses and rules (tokaprot.h, tokbprot.h); a
// reply with any complement that does not match is no reply, so nothing of it is stored.

#include "platform/text/currency.h"
#include "till/drivers/tokheim/address.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/displaydata.h"
#include "till/drivers/tokheim/pricedownload.h"
#include "till/drivers/tokheim/requests.h"
#include "till/drivers/tokheim/result.h"
#include "till/drivers/tokheim/scaling.h"
#include "till/drivers/tokheim/status.h"
#include "till/drivers/tokheim/totals.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qem::till::drivers::tokheim {

using std::chrono::milliseconds;

// A price download that could not go: nothing was sent and the download stays pending.
inline constexpr const char* PriceNotSetNotice = "Price not set up";

class TokheimLine {
public:
    TokheimLine(forecourt::driverkit::DriverContext& context, forecourt::driverkit::DriverVoice& voice, Loop loop);

    Loop loop() const { return loop_; }
    forecourt::driverkit::PacedLine& line() { return line_; }
    bool isOpen() const { return line_.isOpen(); }
    // Opens the port once; throws std::runtime_error when it cannot, and the port stays closed.
    void connect(int port);

    std::uint8_t address(int pump) const { return pumpAddress(loop_, pump); }
    std::optional<std::uint8_t> second(int pump) const { return secondAddress(loop_, pump); }
    // The pump's model as last asked; nothing for a type no request goes to.
    std::optional<DispenserLayout> layout(int pump) const;
    PumpScaling scaling(int pump, const DispenserLayout& layout) const;

    void purge() { line_.drain(); }
    // Purge, then the status request.
    void sendStatusRequest(std::uint8_t address);
    // The status byte, when a whole reply waits.
    std::optional<std::uint8_t> statusByte();
    // Purge, request, `wait`, read; a second try after `retry` when nothing waits and a retry is
    // given. NoTypeAnswer when nothing sound came.
    forecourt::pacing::Task<int> askDispenserType(int pump, milliseconds wait, std::optional<milliseconds> retry);
    // The lifted hose of a multi-hose pump at its second address; 0 when none came.
    forecourt::pacing::Task<int> askHose(std::uint8_t secondAddress, milliseconds wait);
    // The tag at the pump's own reader; empty when none.
    forecourt::pacing::Task<std::string> askTag(int pump, milliseconds before, milliseconds wait);

    void sendTotalsRequest(int pump);
    Result<Totals> readTotals(const DispenserLayout& layout);
    void sendDisplayDataRequest(int pump);
    Result<DisplayDigits> readDisplayData(const DispenserLayout& layout);

    // The price of a level for the grade in the tank of the pump's hose; nothing when any link of
    // that chain is not set up.
    std::optional<text::Currency> hosePrice(int level, int pump, int hose) const;
    // Unit price digits for the pump's field; nothing (told once in Error.Log, and on the pump's
    // message list and tile) when the price is not set up or does not fit.
    std::optional<std::uint64_t> unitPriceDigits(int pump, const DispenserLayout& layout, int level);
    // Purge, then the unit price request.
    void sendUnitPrice(int pump, const DispenserLayout& layout, std::uint64_t digits);
    // The price table of a multi-hose pump: the level-1 prices of its hoses, the others 0;
    // nothing when one of them cannot go.
    std::optional<HosePrices> priceTable(int pump, const DispenserLayout& layout);
    void sendPriceTable(int pump, const DispenserLayout& layout, const HosePrices& prices);
    // The authorise request with the pump's slow-down code ([Prot] TokSlow, else the loop's
    // default); false (told as for a price) when the price cannot go.
    bool sendAuthorise(int pump, const DispenserLayout& layout, text::Currency price, text::Currency moneyLimit,
                       double volumeLimit);

    // The delivery limits: the grade's MaxDel for a hose, the pump's PumpConf MaxDel.
    double hoseMaxDel(int pump, int hose) const;
    double pumpMaxDel(int pump);

    // The shift totals waiting, filed in the pump's Totalise row: the litres and money of each
    // hose of the model (`onlyReadHoses`: of the hoses whose litres are not 0). True, and the
    // pump's PumpTotesRead set, only when they were filed; a damaged reply files nothing.
    bool fileShiftTotals(int pump, const DispenserLayout& layout, bool onlyReadHoses);

    // One poll of a pump on the line's turn, unless polling is stopped; a failure inside it goes
    // to Error.Log with the number of the pump polled.
    forecourt::pacing::Task<> pollOnTurn(int pump, std::function<forecourt::pacing::Task<>(int)> step);

    // A value that could not be sent or a reply that was refused, on the pump's message list; a
    // value that cannot be sent also once in Error.Log and on the tile.
    void refused(int pump, const std::string& what, Reject reason);

private:
    bool storeShiftTotals(int pump, const DispenserLayout& layout, const Totals& totals, bool onlyReadHoses);

    forecourt::driverkit::DriverContext& context_;
    forecourt::driverkit::DriverVoice& voice_;
    Loop loop_;
    forecourt::driverkit::PacedLine line_;
};

// The number's last four digits, as a tag is shown on the message list.
std::string lastFourDigits(const std::string& number);

}  // namespace qem::till::drivers::tokheim
