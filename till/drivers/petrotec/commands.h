#pragma once
// The till's commands, byte for byte (P the pump letter, H the hose digit):
//   start-up request  ":R0", XorCheck of "R0", CR LF: the seven bytes 3A 52 30 36 32 0D 0A
//   authorise         ":T" P H, the price text, " 0999", "##", CR LF            (5-digit pump)
//                     ":t" P H, the price text, " 0999999", "##", CR LF         (6-digit pump)
//   stop              ":P" P "##" CR LF
//   request sale      ":R" P H "##" CR LF
//   clear to idle     ":S" P H "##" CR LF
// Pumps outside 1 to 32 and hoses outside 0 to 9 throw std::out_of_range: callers check first.

#include "till/drivers/petrotec/letters.h"
#include "till/drivers/petrotec/result.h"

#include <string>
#include <string_view>

namespace qem::till::drivers::petrotec {

std::string startUpRequest();

// An empty price text (the pump's region gives none for the price) is refused: the pump would
// deliver at no price.
Result<std::string> authoriseCommand(int pump, int hose, std::string_view priceText, PumpDigits digits);

std::string stopCommand(int pump);
std::string requestSaleCommand(int pump, int hose);
std::string clearToIdleCommand(int pump, int hose);

// The commands as the box reads them.
enum class CommandKind { StartUp, Authorise, Stop, RequestSale, ClearToIdle };

struct Command {
    CommandKind kind = CommandKind::StartUp;
    int pump = 0;  // 0 for the start-up request
    int hose = 0;  // Authorise, RequestSale, ClearToIdle
    PumpDigits digits = PumpDigits::Five;  // Authorise
    std::string priceText{};               // Authorise

    friend bool operator==(const Command&, const Command&) = default;
};

// `frame`: ":" to LF; its check characters are "##" or its XorCheck.
Result<Command> decodeCommand(std::string_view frame);

}  // namespace qem::till::drivers::petrotec
