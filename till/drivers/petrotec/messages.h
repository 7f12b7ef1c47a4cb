#pragma once
// The box's messages, told apart by letter and length (bytes from ":" to LF; positions below are
// byte numbers of the frame):
//   "O"  7          a pump's power failure is over
//   "$"  8          a pump's status: byte 4 "1" error, anything else idle
//   address "0", 8  the box's own power failure, whatever the letter
//   "B"  8          a pump error
//   "A"/"a" 8       a call on a 5-digit / 6-digit pump: byte 4 the hose
//   "C"  7 or more  a delivery started
//   "D"  7 or more  the nozzle hung up
//   "E"  18         sale, 5 digits: litres 4-8, money 9-13, hose 14
//   "L"  21         lost sale, 5 digits: litres 4-8, money 9-13 (14-17 not used)
//   "e"/"f" 20      sale, 6 digits: litres 4-9, money 10-15, hose 16
//   "l"  23 and 25  lost sale, 6 digits: litres 4-9, money 10-15 (16-19 or 16-21 not used)
//   "N"  25         a sale the pump made on its own: hose 4, litres 5-12, money 13-21
//   "W"  16         a hose's shift totaliser: hose 4, hundredths of a litre 5-12

#include "till/drivers/petrotec/frame.h"
#include "till/drivers/petrotec/letters.h"
#include "till/drivers/petrotec/result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::drivers::petrotec {

enum class MessageKind {
    Unknown,  // no message of the box has this letter and length
    PowerOn,
    PumpStatus,
    BoxPowerFail,
    PumpError,
    Call,
    DeliveryStart,
    HoseBack,
    FiveDigitSale,
    FiveDigitLostSale,
    SixDigitSale,
    SixDigitSaleT,
    SixDigitLostSale,
    SixDigitLostSaleLong,
    StandAloneSale,
    ShiftTotaliser,
};

// The seven kinds that carry litres and money.
bool isSale(MessageKind kind);

struct Message {
    MessageKind kind = MessageKind::Unknown;
    char letter = '\0';
    int pump = 0;             // the address byte minus 64: 1 to 32 for a pump
    std::size_t length = 0;   // bytes from ":" to LF
    std::optional<int> hose;  // the hose byte minus 48, where the message has one
    PumpDigits digits = PumpDigits::Five;  // Call: how many digits the pump's sales carry
    bool pumpInError = false;              // PumpStatus
    std::string litres;                    // the sales' litre digits as sent
    std::string money;                     // the sales' money digits as sent
    std::string totaliser;                 // ShiftTotaliser: its digits as sent

    friend bool operator==(const Message&, const Message&) = default;
};

// The message that a frame from the reader carries; a frame of no known letter and length is
// MessageKind::Unknown. Refused only when the frame is malformed or fails `rule`.
Result<Message> decodeMessage(std::string_view frame, CheckRule rule);

// What the box sends, each frame with its XorCheck. Pumps outside 1 to 32 and hoses outside 0 to
// 9 throw std::out_of_range; a count with more digits than its field is refused, never cut.
std::string boxMessage(char letter, int pump, std::string_view data = {});
std::string statusMessage(int pump, bool inError);
std::string callMessage(int pump, int hose, PumpDigits digits);
// `kind`: one of the sales (else std::invalid_argument); the lost sales carry no hose.
Result<std::string> saleMessage(MessageKind kind, int pump, int hose, std::uint64_t litres, std::uint64_t money);
Result<std::string> shiftTotaliserMessage(int pump, int hose, std::uint64_t hundredths);

}  // namespace qem::till::drivers::petrotec
