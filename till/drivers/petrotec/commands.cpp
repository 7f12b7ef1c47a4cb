/*
 * Builds the till's command frames and reads such frames back into a Command. The builders choose
 * letter, address and data and leave the framing to assembleFrame; commands to a pump go out
 * without a computed check, while the start-up request carries the XOR. decodeCommand has the
 * frame checked first, then lets letter, address and the shape of the data decide, and rejects
 * whatever does not fit.
 */
#include "till/drivers/petrotec/commands.h"

#include "till/drivers/petrotec/address.h"
#include "till/drivers/petrotec/frame.h"

#include <cctype>

namespace qem::till::drivers::petrotec {
namespace {

// What follows the price; the box takes these fields as they stand.
constexpr std::string_view FiveDigitTail = " 0999";
constexpr std::string_view SixDigitTail = " 0999999";

std::string_view authoriseTail(PumpDigits digits) { return digits == PumpDigits::Five ? FiveDigitTail : SixDigitTail; }

// pumpLetter throws for a pump outside 1 to 32, so no frame is assembled for one.
std::string pumpCommand(char letter, int pump, std::string_view data)
{
    return assembleFrame(letter, pumpLetter(pump), data, SendCheck::None);
}

std::string hoseCommand(char letter, int pump, int hose) { return pumpCommand(letter, pump, std::string(1, hoseDigit(hose))); }

// isdigit is undefined for negative values other than EOF, hence the cast for bytes above 0x7F.
bool isHoseDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

Result<Command> authorise(int pump, PumpDigits digits, std::string_view data)
{
    const std::string_view tail = authoriseTail(digits);
    // The two extra characters are the hose digit and at least one character of price.
    if (data.size() < tail.size() + 2 || !isHoseDigit(data.front()) || !data.ends_with(tail))
        return Reject::UnknownCommand;
    // With five digits, "21234 0999" has 10 characters; less the hose digit and the tail of 5,
    // that leaves the price "1234" for hose 2.
    const std::string_view price = data.substr(1, data.size() - 1 - tail.size());
    // The space marks where the tail begins, so a price that holds one, as in "21 34 0999", is
    // refused.
    if (price.find(' ') != std::string_view::npos) return Reject::UnknownCommand;
    return Command{CommandKind::Authorise, pump, hoseOfDigit(data.front()), digits, std::string(price)};
}

}  // namespace

std::string startUpRequest() { return assembleFrame(letter::StartUp, BoxAddress, {}, SendCheck::Xor); }

Result<std::string> authoriseCommand(int pump, int hose, std::string_view priceText, PumpDigits digits)
{
    if (priceText.empty()) return Reject::NoPriceText;
    std::string data(1, hoseDigit(hose));
    data.append(priceText);
    data.append(authoriseTail(digits));
    // The same digits value picks tail and letter, so the two agree. Pump 1, hose 2 and price
    // "1234" on a five-digit pump give the data "21234 0999" after "TA".
    return pumpCommand(digits == PumpDigits::Five ? letter::AuthoriseFive : letter::AuthoriseSix, pump, data);
}

std::string stopCommand(int pump) { return pumpCommand(letter::Stop, pump, {}); }

std::string requestSaleCommand(int pump, int hose) { return hoseCommand(letter::RequestSale, pump, hose); }

std::string clearToIdleCommand(int pump, int hose) { return hoseCommand(letter::ClearToIdle, pump, hose); }

Result<Command> decodeCommand(std::string_view frame)
{
    const Result<std::string_view> covered = checkedFrame(frame, CheckRule::XorOrNone);
    if (!covered) return covered.reason();
    const char code = covered->at(0);
    const char address = covered->at(1);
    const std::string_view data = covered->substr(2);
    // Must come before the pump test: the box address "0" has code 48, which pumpOfLetter turns
    // into -16, and the request would be rejected. Start-up and sale request share the letter R,
    // so the address tells them apart.
    if (code == letter::StartUp && address == BoxAddress && data.empty()) return Command{};

    const int pump = pumpOfLetter(address);
    if (!isPump(pump)) return Reject::UnknownCommand;
    const bool oneHose = data.size() == 1 && isHoseDigit(data.front());
    switch (code) {
    case letter::AuthoriseFive: return authorise(pump, PumpDigits::Five, data);
    case letter::AuthoriseSix: return authorise(pump, PumpDigits::Six, data);
    case letter::Stop:
        if (data.empty()) return Command{.kind = CommandKind::Stop, .pump = pump};
        break;
    case letter::RequestSale:
        if (oneHose) return Command{.kind = CommandKind::RequestSale, .pump = pump, .hose = hoseOfDigit(data.front())};
        break;
    case letter::ClearToIdle:
        if (oneHose) return Command{.kind = CommandKind::ClearToIdle, .pump = pump, .hose = hoseOfDigit(data.front())};
        break;
    }
    // Reached by unknown letters and also by known ones whose data has the wrong shape, such as a
    // stop with a hose digit.
    return Reject::UnknownCommand;
}

}  // namespace qem::till::drivers::petrotec
