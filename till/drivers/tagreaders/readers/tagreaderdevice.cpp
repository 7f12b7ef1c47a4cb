/*
 * Gives the serial readers their port, their address lookup and one way to report each outcome. A
 * reader calls pumpConfAddress before it sends, then ends with taken, noTag, refuse or silent.
 * These four share refusals_, which hears of answers as well as refusals. An empty string stands
 * for both no tag and a refused reply.
 */
#include "till/drivers/tagreaders/readers/tagreaderdevice.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

#include <stdexcept>

namespace qem::till::drivers::tagreaders {

// refusals_ is built from voice_, so voice_ has to stay declared before it in the class.
TagReaderDevice::TagReaderDevice(forecourt::driverkit::DriverContext& context, forecourt::driverkit::LineShape shape,
                                 std::string name)
    : context_(context), voice_(context), line_(context.pacer, context.serialLines, shape), name_(std::move(name))
{
}

void TagReaderDevice::Connect(int port)
{
    // An open port is kept whatever number is asked for; changing ports needs a close first.
    if (line_.isOpen())
        return;
    if (!line_.open(port))
        throw std::runtime_error(name_ + ": port COM" + std::to_string(port + 1) + " cannot be opened");
}

std::optional<TagReaderDevice::PumpConfAddress> TagReaderDevice::pumpConfAddress(int pump) const
{
    namespace f = field::PumpConf;
    db::Table pumpConf("ConfigData", "PumpConf");
    pumpConf.open();
    std::optional<PumpConfAddress> address;
    // Without a row the result stays empty, which is not the same as a row holding zeros.
    if (pumpConf.findKey({pump}))
        address = PumpConfAddress{static_cast<int>(pumpConf.fieldByName(f::Tag).asInteger()),
                                  static_cast<int>(pumpConf.fieldByName(f::Head).asInteger())};
    pumpConf.close();
    return address;
}

void TagReaderDevice::refuse(int pump, domain::tagframes::Reject reason)
{
    const std::string line = "Pump " + std::to_string(pump) + " " + name_ + ": " + std::string(describe(reason));
    voice_.pumpMessage(pump, line);
    refusals_.refused(pump, std::string(describe(reason)), line);
}

std::string TagReaderDevice::taken(int pump, const domain::tagframes::Result<std::string>& read)
{
    if (!read) {
        refuse(pump, read.reason());
        return {};
    }
    refusals_.answered(pump);
    return *read;
}

std::string TagReaderDevice::noTag(int pump)
{
    refusals_.answered(pump);
    return {};
}

void TagReaderDevice::silent(int pump)
{
    // Goes to refusals_ alone, under its own reason, and puts nothing in the pump's message list.
    refusals_.refused(pump, "silent", "Pump " + std::to_string(pump) + " " + name_ + ": no answer from the reader");
}

}  // namespace qem::till::drivers::tagreaders
