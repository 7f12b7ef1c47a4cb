/*
 * Translates between the box's frames and Message values, both ways from one table of layouts.
 * Decoding checks the frame first, then picks a layout by letter and length and cuts the fields
 * out as text. Building starts from zeros, places hose and counts by the same layout and leaves
 * the check to assembleFrame. A change to the table therefore changes both directions together.
 */
#include "till/drivers/petrotec/messages.h"

#include "till/drivers/petrotec/address.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace qem::till::drivers::petrotec {
namespace {

// Byte numbers count from 1 at the ":", so letter and address are bytes 2 and 3 and data starts at
// byte 4.
struct Field {
    std::size_t first = 0;  // byte number; 0: the message has no such field
    std::size_t width = 0;
};

struct Layout {
    MessageKind kind = MessageKind::Unknown;
    char letter = '\0';
    std::size_t length = 0;
    // The length given is then the least the frame may have.
    bool orLonger = false;
    PumpDigits digits = PumpDigits::Five;
    std::size_t hoseAt = 0;  // 0: the message names no hose
    Field litres{}, money{}, totaliser{};
};

constexpr std::size_t FirstDataByte = 4;
constexpr std::size_t StatusAt = FirstDataByte;
constexpr char StatusError = '1';
constexpr char UnusedDigit = '0';

// Kept out of the table because it is recognised by the box's own address and its length, whatever
// the letter.
constexpr Layout BoxPowerFail{.kind = MessageKind::BoxPowerFail, .length = 8};

// The length includes the check and line end. A five-digit sale has litres in bytes 4 to 8, money
// in 9 to 13, the hose in 14 and four closing bytes, 18 in all. The lost sales name no hose and
// have bytes after the money that are not read. Letter and length together must stay unique, since
// the search takes the first entry that fits: the two "l" forms differ by length alone, 23 and 25.
constexpr std::array<Layout, 15> Layouts{{
    {.kind = MessageKind::PowerOn, .letter = letter::PowerOn, .length = 7},
    {.kind = MessageKind::PumpStatus, .letter = letter::PumpStatus, .length = 8},
    {.kind = MessageKind::PumpError, .letter = letter::PumpError, .length = 8},
    {.kind = MessageKind::Call, .letter = letter::CallFive, .length = 8, .hoseAt = 4},
    {.kind = MessageKind::Call, .letter = letter::CallSix, .length = 8, .digits = PumpDigits::Six, .hoseAt = 4},
    {.kind = MessageKind::DeliveryStart, .letter = letter::DeliveryStart, .length = 7, .orLonger = true},
    {.kind = MessageKind::HoseBack, .letter = letter::HoseBack, .length = 7, .orLonger = true},
    {.kind = MessageKind::FiveDigitSale, .letter = letter::FiveDigitSale, .length = 18, .hoseAt = 14,
     .litres = {4, 5}, .money = {9, 5}},
    {.kind = MessageKind::FiveDigitLostSale, .letter = letter::FiveDigitLostSale, .length = 21,
     .litres = {4, 5}, .money = {9, 5}},
    {.kind = MessageKind::SixDigitSale, .letter = letter::SixDigitSale, .length = 20, .hoseAt = 16,
     .litres = {4, 6}, .money = {10, 6}},
    {.kind = MessageKind::SixDigitSaleT, .letter = letter::SixDigitSaleT, .length = 20, .hoseAt = 16,
     .litres = {4, 6}, .money = {10, 6}},
    {.kind = MessageKind::SixDigitLostSale, .letter = letter::SixDigitLostSale, .length = 23,
     .litres = {4, 6}, .money = {10, 6}},
    {.kind = MessageKind::SixDigitLostSaleLong, .letter = letter::SixDigitLostSale, .length = 25,
     .litres = {4, 6}, .money = {10, 6}},
    {.kind = MessageKind::StandAloneSale, .letter = letter::StandAloneSale, .length = 25, .hoseAt = 4,
     .litres = {5, 8}, .money = {13, 9}},
    {.kind = MessageKind::ShiftTotaliser, .letter = letter::ShiftTotaliser, .length = 16, .hoseAt = 4,
     .totaliser = {5, 8}},
}};

bool fits(const Layout& layout, char letter, std::size_t length)
{
    return layout.letter == letter && (length == layout.length || (layout.orLonger && length > layout.length));
}

const Layout* layoutOf(char letter, char address, std::size_t length)
{
    // Tested before the table, so an eight-byte frame from the box is not taken for a pump's
    // message with the same letter.
    if (address == BoxAddress && length == BoxPowerFail.length) return &BoxPowerFail;
    const auto found = std::find_if(Layouts.begin(), Layouts.end(),
                                    [&](const Layout& layout) { return fits(layout, letter, length); });
    return found == Layouts.end() ? nullptr : &*found;
}

const Layout& layoutOf(MessageKind kind)
{
    // Dereferenced without a test, so the kind must be in the table; Unknown and BoxPowerFail are
    // not. Call has two entries and would give the five-digit one.
    return *std::find_if(Layouts.begin(), Layouts.end(), [&](const Layout& layout) { return layout.kind == kind; });
}

std::string fieldOf(std::string_view frame, Field field)
{
    // Turns the byte number into an index: the money field {9, 5} is read from index 8. The layout
    // was matched on length, so the field lies within the frame.
    return field.first == 0 ? std::string() : std::string(frame.substr(field.first - 1, field.width));
}

// Writes `count` into its field of `data` (the bytes from FirstDataByte on) with leading zeros;
// false when it has more digits than the field.
bool place(std::string& data, Field field, std::uint64_t count)
{
    const std::string digits = std::to_string(count);
    // A count too wide is refused, not cut, as losing a digit would send a different amount. In a
    // field of 5, 2000 becomes "02000" and 100000 is refused.
    if (digits.size() > field.width) return false;
    // The data begins at byte 4, so a field at byte 9 starts at index 5.
    const std::size_t at = field.first - FirstDataByte;
    data.replace(at, field.width, std::string(field.width - digits.size(), UnusedDigit) + digits);
    return true;
}

std::string emptyData(const Layout& layout)
{
    // A frame without data has ShortestFrame bytes, so an 18-byte sale leaves 11 for data. Bytes
    // that no field fills stay "0".
    return std::string(layout.length - ShortestFrame, UnusedDigit);
}

}  // namespace

bool isSale(MessageKind kind)
{
    switch (kind) {
    case MessageKind::FiveDigitSale:
    case MessageKind::FiveDigitLostSale:
    case MessageKind::SixDigitSale:
    case MessageKind::SixDigitSaleT:
    case MessageKind::SixDigitLostSale:
    case MessageKind::SixDigitLostSaleLong:
    case MessageKind::StandAloneSale: return true;
    default: return false;
    }
}

Result<Message> decodeMessage(std::string_view frame, CheckRule rule)
{
    const Result<std::string_view> covered = checkedFrame(frame, rule);
    if (!covered) return covered.reason();
    Message message;
    message.letter = frame[1];
    message.pump = pumpOfLetter(frame[2]);
    message.length = frame.size();
    const Layout* layout = layoutOf(message.letter, frame[2], frame.size());
    // A sound frame that fits no layout is not a Reject. The caller gets its letter, pump and
    // length and decides what to answer.
    if (layout == nullptr) return message;

    message.kind = layout->kind;
    message.digits = layout->digits;
    if (layout->hoseAt != 0) message.hose = hoseOfDigit(frame[layout->hoseAt - 1]);
    message.pumpInError = layout->kind == MessageKind::PumpStatus && frame[StatusAt - 1] == StatusError;
    // Kept as the digits sent, leading zeros included, because their scale is not known here. A
    // field the layout lacks gives an empty text.
    message.litres = fieldOf(frame, layout->litres);
    message.money = fieldOf(frame, layout->money);
    message.totaliser = fieldOf(frame, layout->totaliser);
    return message;
}

std::string boxMessage(char letter, int pump, std::string_view data)
{
    return assembleFrame(letter, pumpLetter(pump), data, SendCheck::Xor);
}

std::string statusMessage(int pump, bool inError)
{
    return boxMessage(letter::PumpStatus, pump, inError ? "1" : "0");
}

std::string callMessage(int pump, int hose, PumpDigits digits)
{
    // The letter alone tells the till how many digits the pump's sales carry; both calls have the
    // same length.
    return boxMessage(digits == PumpDigits::Five ? letter::CallFive : letter::CallSix, pump,
                      std::string(1, hoseDigit(hose)));
}

Result<std::string> saleMessage(MessageKind kind, int pump, int hose, std::uint64_t litres, std::uint64_t money)
{
    // A wrong kind is a mistake in the calling code and throws, while an amount too wide depends
    // on the data and comes back as a Reject.
    if (!isSale(kind)) throw std::invalid_argument("not a PetroTec sale message");
    const Layout& layout = layoutOf(kind);
    std::string data = emptyData(layout);
    // The lost sales have no place for a hose, so for them the hose passed in is ignored.
    if (layout.hoseAt != 0) data[layout.hoseAt - FirstDataByte] = hoseDigit(hose);
    if (!place(data, layout.litres, litres) || !place(data, layout.money, money)) return Reject::ValueTooWide;
    return boxMessage(layout.letter, pump, data);
}

Result<std::string> shiftTotaliserMessage(int pump, int hose, std::uint64_t hundredths)
{
    const Layout& layout = layoutOf(MessageKind::ShiftTotaliser);
    std::string data = emptyData(layout);
    data[layout.hoseAt - FirstDataByte] = hoseDigit(hose);
    // For hose 3 and 1234567 the data is "301234567": the hose digit, then the count filled up to
    // eight digits.
    if (!place(data, layout.totaliser, hundredths)) return Reject::ValueTooWide;
    return boxMessage(layout.letter, pump, data);
}

}  // namespace qem::till::drivers::petrotec
