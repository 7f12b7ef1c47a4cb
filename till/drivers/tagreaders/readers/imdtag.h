#pragma once
// The IMD reader, opened once at start-up. A head holds the number of the last tag read until it is
// let go: ClearNumber lets the pump's head go; ReadTag takes the number it holds, then lets it go.
// The head is the pump's Tag in its PumpConf row at each read. Failures go to Error.Log
// ("Code(700)" reading, "Code(701)" clearing) and read no tag.

#include "till/drivers/tagreaders/readers/tagreaderdevice.h"

#include <cstdint>

namespace qem::till::drivers::tagreaders {

class TfrmIMDTag final : public TagReaderDevice {
public:
    explicit TfrmIMDTag(forecourt::driverkit::DriverContext& context);

    forecourt::pacing::Task<> ClearNumber(int pump) override;
    forecourt::pacing::Task<std::string> ReadTag(int pump) override;

private:
    // Wakes the reader and names the head; its answer byte, nothing when it is silent.
    forecourt::pacing::Task<std::optional<std::uint8_t>> askHead(int tag);
    forecourt::pacing::Task<> letGo();
    forecourt::pacing::Task<std::string> readNumber(int pump);
};

void registerImdTagReader(forecourt::driverkit::TagReaderRegistry& registry);

}  // namespace qem::till::drivers::tagreaders
