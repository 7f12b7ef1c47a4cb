#pragma once
// The Mivotag reader, opened once at start-up at the port's default settings. The reader is the
// pump's Tag in its PumpConf row at each read.

#include "till/drivers/tagreaders/readers/tagreaderdevice.h"

namespace qem::till::drivers::tagreaders {

class TfrmMivoTag final : public TagReaderDevice {
public:
    explicit TfrmMivoTag(forecourt::driverkit::DriverContext& context);

    forecourt::pacing::Task<std::string> ReadTag(int pump) override;
};

void registerMivoTagReader(forecourt::driverkit::TagReaderRegistry& registry);

}  // namespace qem::till::drivers::tagreaders
