#pragma once
// Every request the till sends on the Wayne line. Only the status request is short; the others
// carry four data bytes. Command 7 carries several requests, told apart by their first data byte.
//
// A price travels as a whole number of cents (Direct, iGem) or thousandths (M70) in 16 bits, low
// byte first. A price the field cannot carry, too large or with more decimals, is refused, never
// cut.

#include "platform/text/currency.h"
#include "till/drivers/wayne/address.h"
#include "till/drivers/wayne/family.h"
#include "till/drivers/wayne/frame.h"

#include <cstdint>
#include <optional>

namespace qem::till::drivers::wayne {

enum class Selector : std::uint8_t {
    Price = 0x01,
    TotaliserHigh = 0x02,
    TotaliserLow = 0x04,
    SaleVolume = 0x26,  // iGem
    SaleMoney = 0x2A,   // iGem
};

enum class Totaliser { Litres, Money };
enum class Half { High, Low };  // the high half is asked first

Bytes statusRequest(LinePump pump);

Bytes authoriseRequest(LinePump pump, LineHose hose, Family family);

// A preset goes ahead of the authorisation in two frames. Frame 2 carries the quantity in its
// last two data bytes, low byte first: the pre-paid litres as a volume count (as the status
// reply counts them), less 150 counts, and at least 50. Frame 3 carries no value.
Result<std::uint16_t> presetQuantity(double litres, Family family);
Bytes presetFrame2Request(LinePump pump, std::uint16_t quantity);
Bytes presetFrame3Request(LinePump pump);

// The 16-bit price field: cents for Direct and iGem, thousandths for M70.
Result<std::uint16_t> priceField(text::Currency price, Family family);
text::Currency fieldPrice(std::uint16_t field, Family family);
Result<Bytes> priceRequest(LinePump pump, LineHose hose, text::Currency price, Family family);

// The second data byte of a totaliser request: it names the hose and the totaliser.
std::uint8_t totaliserSelector(Family family, Totaliser totaliser, LineHose hose);
Bytes totaliserRequest(LinePump pump, LineHose hose, Family family, Totaliser totaliser, Half half);

Bytes igemSaleVolumeRequest(LinePump pump);
Bytes igemSaleMoneyRequest(LinePump pump);

// How a pump of the family reads the data of a request it was sent.
std::optional<int> authorisedHose(const FrameValues& authorise, Family family);

struct TotaliserTarget {
    Totaliser totaliser;
    int hose;

    friend bool operator==(const TotaliserTarget&, const TotaliserTarget&) = default;
};
std::optional<TotaliserTarget> readTotaliserSelector(Family family, std::uint8_t selector);

struct PriceDownload {
    int hose;
    text::Currency price;

    friend bool operator==(const PriceDownload&, const PriceDownload&) = default;
};
// Nothing for values whose hose byte names no hose.
std::optional<PriceDownload> readPriceDownload(const FrameValues& price, Family family);
// The quantity of a preset frame 2; nothing for values of another request.
std::optional<std::uint16_t> readPresetQuantity(const FrameValues& frame2);
bool isPresetFrame3(const FrameValues& values);

}  // namespace qem::till::drivers::wayne
