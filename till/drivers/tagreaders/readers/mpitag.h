#pragma once
// The MPI reader. It may share its line with a pump loop, so the host lends it the port only
// around a read. Its reader and head come from the pump's PumpConf row at each read. A reply is
// taken only after the reader has echoed the request exactly; with [Debug] MPI the pump's message
// list traces the address, the tag read (masked) and the port's close.

#include "till/drivers/tagreaders/readers/tagreaderdevice.h"

namespace qem::till::drivers::tagreaders {

class TfrmMPITag final : public TagReaderDevice {
public:
    explicit TfrmMPITag(forecourt::driverkit::DriverContext& context);

    // Closes the port when it is open; a failing close writes "Code - 502" to Error.Log.
    void ClosePort() override;
    forecourt::pacing::Task<std::string> ReadTag(int pump) override;

private:
    void traceAddress(int pump, int offset, int sent);
};

void registerMpiTagReader(forecourt::driverkit::TagReaderRegistry& registry);

}  // namespace qem::till::drivers::tagreaders
