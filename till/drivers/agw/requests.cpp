/*
 * Builds the frames the till sends to a pump and reads them back into their parts. Amounts are
 * first checked and turned into whole hundredths, then one builder lays out address, hose with
 * command, any digits with their checksum, and the end byte. The reader takes the same layout
 * apart, and both sides get the digit count from one function, so they cannot disagree on a
 * frame's length. Amounts or bytes that do not fit come back as a reject reason; misuse of the
 * plain builder throws.
 */
#include "till/drivers/agw/requests.h"

#include <stdexcept>

namespace qem::till::drivers::agw {
namespace {

constexpr std::int64_t RawPerHundredth = text::Currency::Scale / 100;
constexpr std::size_t PlainFrameBytes = 3;

// Zero means a plain three-byte frame without digits or checksum, both when building and when
// reading.
int dataWidth(Command command)
{
    switch (command) {
    case Command::Price: return PriceDigits;
    case Command::Preset: return PresetDigits;
    default: return 0;
    }
}

std::int64_t powerOfTen(int exponent)
{
    std::int64_t value = 1;
    while (exponent-- > 0) value *= 10;
    return value;
}

// The value in hundredths once it is above 0, fits `width` digits and has no smaller part.
Result<std::uint32_t> hundredthsFitting(text::Currency value, int width, Reject outOfRange, Reject notWhole)
{
    // Checked before the cast below, so a negative or oversized amount never reaches it. With a
    // width of 4, 99.99 passes and 100.00 is refused.
    if (value.raw() <= 0 || value.raw() >= powerOfTen(width) * RawPerHundredth) return outOfRange;
    if (value.raw() % RawPerHundredth != 0) return notWhole;
    return static_cast<std::uint32_t>(value.raw() / RawPerHundredth);
}

Result<std::uint32_t> priceHundredths(text::Currency price)
{
    return hundredthsFitting(price, PriceDigits, Reject::PriceOutOfRange, Reject::PriceNotWholeHundredths);
}

// Expects digits that already fit the command's width; the callers that pass an amount check it
// through hundredthsFitting.
Bytes requestFrame(int pump, int hose, Command command, std::uint32_t digits)
{
    Bytes out{addressByte(pump), commandByte(hose, command)};
    const int width = dataWidth(command);
    if (width > 0) {
        appendDigits(out, digits, width);
        // This view points into out and would dangle if out grew. It is used only to compute the
        // checksum, which is finished before push_back adds a byte.
        const ByteView digitBytes = ByteView(out).subspan(2);
        out.push_back(static_cast<std::uint8_t>(DigitHigh |
                                                requestChecksum(pumpDigit(pump), hose, command, digitBytes)));
    }
    out.push_back(FrameEnd);
    return out;
}

// Looks at the high half only, because the checksum byte shares this form and its low half may
// exceed 9.
bool isDigitByte(std::uint8_t byte) { return (byte & 0xF0) == DigitHigh; }

}  // namespace

Bytes plainRequest(int pump, int hose, Command command)
{
    if (dataWidth(command) > 0) throw std::invalid_argument("an AGW price or preset frame carries digits");
    return requestFrame(pump, hose, command, 0);
}

Result<std::string> priceText(text::Currency price)
{
    const Result<std::uint32_t> hundredths = priceHundredths(price);
    if (!hundredths) return hundredths.reason();
    std::string text = std::to_string(*hundredths);
    // The range check leaves at most PriceDigits digits, so the subtraction cannot wrap.
    text.insert(0, PriceDigits - text.size(), '0');
    return text;
}

Result<Bytes> priceRequest(int pump, int hose, text::Currency price)
{
    const Result<std::uint32_t> hundredths = priceHundredths(price);
    if (!hundredths) return hundredths.reason();
    return requestFrame(pump, hose, Command::Price, *hundredths);
}

Result<Bytes> presetRequest(int pump, text::Currency money)
{
    const Result<std::uint32_t> hundredths =
        hundredthsFitting(money, PresetDigits, Reject::PresetOutOfRange, Reject::PresetNotWholeHundredths);
    if (!hundredths) return hundredths.reason();
    // A preset is always addressed to the first hose, so the caller has no hose to choose.
    return requestFrame(pump, FirstHose, Command::Preset, *hundredths);
}

Result<Request> readRequest(ByteView bytes)
{
    // The length test comes first, as front, back and the second byte are read after it.
    if (bytes.size() < PlainFrameBytes || (bytes.front() & 0xF0) != AddressHigh || bytes.back() != FrameEnd)
        return Reject::BadFrame;
    const int hose = bytes[1] >> 4;
    if (hose < FirstHose || hose > LastHose) return Reject::BadFrame;
    const std::optional<Command> command = commandOfCode(bytes[1] & 0x0F);
    if (!command) return Reject::UnknownCommand;

    // Holds the address digit as it travelled, not the pump number.
    Request request{static_cast<std::uint8_t>(bytes.front() & 0x0F), hose, *command, 0};
    const auto width = static_cast<std::size_t>(dataWidth(*command));
    if (width == 0) return bytes.size() == PlainFrameBytes ? Result<Request>(request) : Reject::BadFrame;

    if (bytes.size() != PlainFrameBytes + width + 1) return Reject::BadFrame;
    const ByteView digitBytes = bytes.subspan(2, width);
    const std::uint8_t checksum = bytes[2 + width];
    // One byte more than the digits, so that the checksum's form is checked too.
    for (std::uint8_t byte : bytes.subspan(2, width + 1))
        if (!isDigitByte(byte)) return Reject::BadFrame;
    if ((checksum & 0x0F) != requestChecksum(request.pumpDigit, hose, *command, digitBytes)) return Reject::BadChecksum;
    const std::optional<std::uint32_t> value = readDigits(digitBytes);
    if (!value) return Reject::NotDigits;
    request.value = *value;
    return request;
}

text::Currency fromHundredths(std::uint32_t hundredths)
{
    return text::Currency::fromRaw(static_cast<std::int64_t>(hundredths) * RawPerHundredth);
}

}  // namespace qem::till::drivers::agw
