// The shift close's totaliser reads: a single-hose pump's reading in tenths of a litre, a hose of
// a multi-hose pump's in whole litres, each into the pump's Totalise row with 0 as money. The
// pumps give no money totaliser.

#include "till/drivers/agw/driver/agwprot.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/drivers/agw/looptiming.h"
#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/totaliserreply.h"

#include <array>
#include <exception>

namespace qem::till::drivers::agw {

namespace {

namespace t = field::Totalise;
constexpr std::array<db::FieldName, LastHose> closingLitres{t::CloseEToteL1, t::CloseEToteL2, t::CloseEToteL3,
                                                           t::CloseEToteL4};
constexpr std::array<db::FieldName, LastHose> closingMoney{t::CloseEToteC1, t::CloseEToteC2, t::CloseEToteC3,
                                                          t::CloseEToteC4};

}  // namespace

// Callers hold the line's turn, so request and reply stay together. The reply is whatever has
// arrived when the pause ends, decoded in one piece; one that does not decode is refused with its
// reason and gives no value.
forecourt::pacing::Task<std::optional<double>> AgwSpdLoop::readTotaliser(int pump, int hose)
{
    if (!line_.isOpen())
        co_return std::nullopt;
    // Bytes left from an earlier exchange go first, or they would be decoded as the start of this
    // reply.
    line_.drain();
    line_.send(plainRequest(pump, hose, Command::Totaliser));
    co_await line_.pause(wait::AfterTotaliserRequest);
    const auto reading = decodeTotaliserReply(line_.readWaiting(), dispenserOf(context_.pumps[pump].PumpHoseCount));
    line_.drain();
    if (!reading) {
        refuse(pump, "hose " + std::to_string(hose) + " totaliser not read", reading.reason());
        co_return std::nullopt;
    }
    co_return *reading;
}

// True means the row was found and posted. A pump without a Totalise row gets none made for it,
// and a table failure is logged and answered with false instead of reaching the shift close.
bool AgwSpdLoop::storeTotaliser(int pump, int hose, double litres)
{
    try {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        const bool found = totalise.findKey({pump});
        if (found) {
            totalise.edit();
            // Hoses count from 1 and the arrays from 0: hose 3 writes CloseEToteL3, at index 2.
            // Callers must pass a hose from FirstHose to LastHose.
            totalise.fieldByName(closingLitres[static_cast<std::size_t>(hose - 1)]).setAsFloat(litres);
            totalise.fieldByName(closingMoney[static_cast<std::size_t>(hose - 1)]).setAsMoney(db::MoneyUnits{0});
            totalise.post();
        }
        totalise.close();
        return found;
    } catch (const std::exception& failure) {
        voice_.errorLog("Pump " + std::to_string(pump) + " Hose " + std::to_string(hose) +
                        " totaliser not stored: " + failure.what());
        return false;
    }
}

forecourt::pacing::Task<bool> AgwSpdLoop::ReadShiftTotalisers(int pump)
{
    // A poll in progress on the loop finishes its exchange first.
    const auto turn = co_await line_.turn();
    const auto reading = co_await readTotaliser(pump, FirstHose);
    // Without a reading nothing is stored, and the row keeps the values it had.
    co_return reading && storeTotaliser(pump, FirstHose, *reading);
}

forecourt::pacing::Task<bool> AgwSpdLoop::ReadHoseShiftTotalisers(int pump, int hose)
{
    // Checked before the turn is taken, so a hose out of range costs no time on the line and
    // cannot index past the closing fields.
    if (hose < FirstHose || hose > LastHose)
        co_return false;
    const auto turn = co_await line_.turn();
    const auto reading = co_await readTotaliser(pump, hose);
    co_return reading && storeTotaliser(pump, hose, *reading);
}

}  // namespace qem::till::drivers::agw
