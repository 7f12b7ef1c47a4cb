/*
 * Converts prices and presets to the blocks a pump receives, and such blocks back to numbers.
 * Encoding goes through a digit text that checks the range first, so a refused value never reaches
 * the block builder. Decoding tests length, layout, check byte and digits in that order and
 * reports the first that fails.
 */
#include "till/drivers/gilbarco/blocks.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qem::till::drivers::gilbarco {
namespace {

constexpr std::uint8_t BlockStart = 0xFF;
constexpr std::uint8_t DataEnd = 0xFB;
constexpr std::uint8_t BlockEnd = 0xF0;

constexpr std::array<std::uint8_t, 6> PriceHeader = {BlockStart, 0xE5, 0xF4, 0xF6, 0xE0, 0xF7};
constexpr std::array<std::uint8_t, 4> PresetHeader = {BlockStart, 0xE6, 0xF2, 0xF8};
constexpr int PriceDigits = 4;
constexpr int PresetDigits = 5;

// blockPrice divides this by 10 once more, so the currency scale has to hold thousandths exactly.
constexpr std::int64_t RawPerHundredth = text::Currency::Scale / 100;
constexpr std::int64_t LowestPriceHundredths = 100;
constexpr std::int64_t HighestNewPriceHundredths = 9999;
constexpr std::int64_t HighestOldPriceHundredths = 999;
constexpr std::int64_t HighestPresetHundredths = 99999;

template <std::size_t N>
Bytes block(const std::array<std::uint8_t, N>& header, std::uint32_t digits, int width)
{
    Bytes out(header.begin(), header.end());
    appendDigits(out, digits, width);
    out.push_back(DataEnd);
    // Computed after DataEnd was added, so the check covers it. For 12.34 in the New format the
    // low nibbles add up to 37 (header) + 10 (digits) + 11 (DataEnd) = 58, which gives 6 and the
    // byte 0xE6.
    out.push_back(static_cast<std::uint8_t>(DigitHigh | checkNibble(out)));
    out.push_back(BlockEnd);
    return out;
}

// The text must hold at least this many characters, all digits; leading zeros are fine, so 0123
// gives 123.
std::uint32_t leadingNumber(const std::string& text, std::size_t count)
{
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + count, value);
    return value;
}

}  // namespace

Result<std::string> priceDigitText(text::Currency price, bool newFormat)
{
    const std::int64_t highest = newFormat ? HighestNewPriceHundredths : HighestOldPriceHundredths;
    if (price.raw() < LowestPriceHundredths * RawPerHundredth || price.raw() > highest * RawPerHundredth)
        return Reject::PriceOutOfRange;
    if (price.raw() % RawPerHundredth != 0) return Reject::PriceNotWholeHundredths;
    const std::int64_t hundredths = price.raw() / RawPerHundredth;
    std::string text = std::to_string(hundredths) + "0";
    // Keeps the first four characters in hundredths: 1.23 becomes 01230 and sends 0123, while
    // 12.34 becomes 12340 and sends 1234. Without the New format 1.23 stays 1230, in thousandths.
    if (newFormat && hundredths * 10 < 10000) text.insert(0, "0");
    return text;
}

Result<Bytes> encodePriceBlock(text::Currency price, bool newFormat)
{
    const Result<std::string> text = priceDigitText(price, newFormat);
    if (!text) return text.reason();
    return block(PriceHeader, leadingNumber(*text, PriceDigits), PriceDigits);
}

Result<std::string> presetDigitText(text::Currency preset)
{
    // Rounded before the range test, so 0.004 is refused as zero and 0.005 passes as 0.01.
    const std::int64_t hundredths = preset.roundedTo(2).raw() / RawPerHundredth;
    if (hundredths < 1 || hundredths > HighestPresetHundredths) return Reject::PresetOutOfRange;
    std::string text = std::to_string(hundredths);
    // The range test left at most five digits, so this unsigned subtraction cannot wrap.
    text.insert(0, PresetDigits - text.size(), '0');
    return text;
}

Result<Bytes> encodePresetBlock(text::Currency preset)
{
    const Result<std::string> text = presetDigitText(preset);
    if (!text) return text.reason();
    return block(PresetHeader, leadingNumber(*text, PresetDigits), PresetDigits);
}

Result<DataBlock> decodeDataBlock(ByteView bytes)
{
    if (bytes.size() < 2) return Reject::ShortAnswer;
    // Any second byte other than the price header's is taken as a preset; the header comparison
    // below then refuses a block that is neither. A price block has 13 bytes, a preset block 12.
    const bool price = bytes[1] == PriceHeader[1];
    const ByteView header = price ? ByteView(PriceHeader) : ByteView(PresetHeader);
    const int width = price ? PriceDigits : PresetDigits;
    const std::size_t length = header.size() + static_cast<std::size_t>(width) + 3;
    if (bytes.size() < length) return Reject::ShortAnswer;
    if (bytes.size() > length || !std::equal(header.begin(), header.end(), bytes.begin()) ||
        bytes[length - 3] != DataEnd || bytes[length - 1] != BlockEnd)
        return Reject::BadLayout;
    if (bytes[length - 2] != (DigitHigh | checkNibble(bytes.first(length - 2)))) return Reject::BadCheck;
    const std::optional<std::uint32_t> digits = readDigits(bytes.subspan(header.size(), width));
    if (!digits) return Reject::NotDigits;
    return DataBlock{price ? BlockKind::Price : BlockKind::Preset, *digits};
}

// The format must be the one used for encoding: 1234 is 12.34 with the New format, and 1230 is
// 1.23 without it.
text::Currency blockPrice(std::uint32_t digits, bool newFormat)
{
    return text::Currency::fromRaw(static_cast<std::int64_t>(digits) *
                                   (newFormat ? RawPerHundredth : RawPerHundredth / 10));
}

}  // namespace qem::till::drivers::gilbarco
