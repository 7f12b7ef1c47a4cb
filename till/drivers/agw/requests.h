#pragma once
// Request frames, till to pump: the address byte (0xF0 + pump digit), the command byte (hose high,
// command low), and 0xB0 at the end. The price and preset frames carry digit bytes (0xE0 + digit,
// least significant first) and a checksum byte before the end: 0xE0 + (pump digit + hose + command
// code + every digit) modulo 16.
//
// Values that the digits cannot carry are refused, never cut or rounded: a price travels in
// hundredths in four digits (0.01 to 99.99), a preset amount in six (0.01 to 9999.99).

#include "platform/text/currency.h"
#include "till/drivers/agw/address.h"
#include "till/drivers/agw/digits.h"
#include "till/drivers/agw/result.h"

#include <cstdint>
#include <string>

namespace qem::till::drivers::agw {

inline constexpr std::uint8_t FrameEnd = 0xB0;
inline constexpr int PriceDigits = 4;
inline constexpr int PresetDigits = 6;

// A frame without data: address, command byte, 0xB0. Throws std::invalid_argument for the price
// and preset commands, which carry digits.
Bytes plainRequest(int pump, int hose, Command command);

// The price in hundredths, four characters with leading zeros ("0985" for 9.85), most significant
// first: the digits of the price frame as the driver's trace shows them.
Result<std::string> priceText(text::Currency price);
Result<Bytes> priceRequest(int pump, int hose, text::Currency price);

// The prepaid money amount; a preset frame always names hose 1.
Result<Bytes> presetRequest(int pump, text::Currency money);

// A request as the pump reads it.
struct Request {
    std::uint8_t pumpDigit = 0;
    int hose = 0;
    Command command = Command::Status;
    std::uint32_t value = 0;  // a price or preset in hundredths; 0 for a frame without data

    friend bool operator==(const Request&, const Request&) = default;
};

// `frame`: from the address byte to 0xB0 as the pump receives it.
Result<Request> readRequest(ByteView frame);

text::Currency fromHundredths(std::uint32_t hundredths);

}  // namespace qem::till::drivers::agw
