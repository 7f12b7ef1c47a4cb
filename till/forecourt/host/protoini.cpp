/*
 * Fetches one interface's four settings and turns a port text into the zero-based index by which a
 * port is opened.
 */
#include "till/forecourt/host/protoini.h"

#include "common/settings/protoini.h"

namespace qem::till::forecourt::host {

InterfaceSection readInterfaceSection(int interfaceNumber)
{
    namespace k = settings::proto::Interface;
    const settings::ProtoIniFile file;
    return {file.read(k::PumpType(interfaceNumber)), file.read(k::Port(interfaceNumber)),
            file.read(k::Enabled(interfaceNumber)), file.read(k::BRate(interfaceNumber))};
}

std::optional<int> portIndexOf(std::string_view port)
{
    constexpr std::size_t DigitAt = 4;
    // The size test comes first so that the index stays inside the text; "COM3" has four
    // characters and gives nothing.
    if (port.size() <= DigitAt || port[DigitAt] < '1' || port[DigitAt] > '9')
        return std::nullopt;
    return port[DigitAt] - '1';
}

}  // namespace qem::till::forecourt::host
