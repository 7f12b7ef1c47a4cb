#pragma once
// The Gilbarco tag pole. It may share its line with a Gilbarco loop, so the host lends it the
// port only around a read. Its head and reader come from the pump's PumpTagHead and
// PumpTagAddress. [Debug] ShowGTag, CRC and GilSleep are read at each read: the wait for the reply
// in milliseconds (110 unless set), and whether a reply without its check byte is taken (a check
// byte that comes is always verified).

#include "till/drivers/tagreaders/readers/tagreaderdevice.h"

namespace qem::till::drivers::tagreaders {

class TfrmGilbarcoTag final : public TagReaderDevice {
public:
    explicit TfrmGilbarcoTag(forecourt::driverkit::DriverContext& context);

    // Closes the port when it is open; a failing close is of no further interest.
    void ClosePort() override;
    forecourt::pacing::Task<std::string> ReadTag(int pump) override;
};

void registerGilbarcoTagReader(forecourt::driverkit::TagReaderRegistry& registry);

}  // namespace qem::till::drivers::tagreaders
