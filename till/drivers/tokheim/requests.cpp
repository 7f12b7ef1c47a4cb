/*
 * Frames the host's requests and, for the pump side, parses them back. Lengths come from
 * furtherDataBytes: readRequest uses it to find where a request ends, and the unit price builder
 * fills its data up to it, so a change there alters both what is sent and what is accepted.
 */
#include "till/drivers/tokheim/requests.h"

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/framedata.h"

#include <array>
#include <stdexcept>

namespace qem::till::drivers::tokheim {
namespace {

constexpr std::uint8_t TotalsRequestExtra = 0x00;

// The further data bytes of A5, A6 and A3.
constexpr std::size_t SlowDownBytes = 1;
constexpr std::size_t VolumeBytes = VolumeDigits / 2;
constexpr std::size_t PriceTableDataBytes = 16;
constexpr std::size_t ZerosAfterFourDigitPrice = 6;
constexpr std::size_t ZerosAfterSixDigitPrice = 7;
constexpr int SixDigitPrice = 6;

// commandOf searches this table, so a command left out of it is refused by readRequest as unknown,
// even if the enum has it.
constexpr std::array<Command, 8> Commands = {
    Command::DispenserType, Command::DisplayData, Command::Status, Command::PriceTable,
    Command::Authorise,     Command::UnitPrice,   Command::Totals, Command::Tag,
};

}  // namespace

Bytes request(std::uint8_t address, Command command)
{
    // Throwing keeps a command from going out without its further data. Totals is refused as well,
    // although it has none on loop A, because its form depends on a loop this function is not
    // told.
    if (command != Command::DispenserType && command != Command::DisplayData && command != Command::Status &&
        command != Command::Tag)
        throw std::invalid_argument("this Tokheim request has a builder of its own");
    const std::array<std::uint8_t, RequestHeaderBytes> data = {address, static_cast<std::uint8_t>(command)};
    return linecodec::withComplements(data);
}

Bytes totalsRequest(Loop loop, std::uint8_t address)
{
    Bytes data = {address, static_cast<std::uint8_t>(Command::Totals)};
    if (loop == Loop::B) data.push_back(TotalsRequestExtra);
    return linecodec::withComplements(data);
}

std::optional<Command> commandOf(std::uint8_t byte)
{
    for (Command command : Commands)
        if (static_cast<std::uint8_t>(command) == byte) return command;
    return std::nullopt;
}

std::size_t furtherDataBytes(Command command, const DispenserLayout& layout, Loop loop)
{
    const auto priceBytes = static_cast<std::size_t>(layout.priceDigits / 2);
    const auto moneyBytes = static_cast<std::size_t>(layout.moneyDigits / 2);
    switch (command) {
    case Command::Authorise: return SlowDownBytes + priceBytes + moneyBytes + VolumeBytes;
    case Command::UnitPrice:
        return priceBytes + (layout.priceDigits == SixDigitPrice ? ZerosAfterSixDigitPrice : ZerosAfterFourDigitPrice);
    case Command::PriceTable: return PriceTableDataBytes;
    case Command::Totals: return loop == Loop::B ? 1 : 0;
    case Command::DispenserType:
    case Command::DisplayData:
    case Command::Status:
    case Command::Tag: return 0;
    }
    return 0;
}

Result<Request> readRequest(ByteView line, const DispenserLayout& layout, Loop loop)
{
    // The line is read twice from its front: four line bytes give the command, the command gives
    // the length, and the second read takes header and data together. A unit price request with a
    // 4-digit price is thus read as 4 bytes, then as 20; if only 12 have come, the answer is
    // ShortAnswer.
    const Result<Bytes> header = frontData(line, 2 * RequestHeaderBytes);
    if (!header) return header.reason();
    const std::optional<Command> command = commandOf((*header)[1]);
    if (!command) return Reject::UnknownCommand;
    const std::size_t further = furtherDataBytes(*command, layout, loop);
    const Result<Bytes> whole = frontData(line, 2 * (RequestHeaderBytes + further));
    if (!whole) return whole.reason();
    // The header is dropped, so a request without further data has empty data.
    return Request{(*header)[0], *command, Bytes(whole->begin() + RequestHeaderBytes, whole->end())};
}

}  // namespace qem::till::drivers::tokheim
