#pragma once
// What the four serial tag readers share: their port on the kit's paced line at the reader's own
// settings, opened once until it is closed; the reader's address in the pump's PumpConf row, read
// at each read; and what a reader says of a reply it refuses (never the tag).

#include "till/drivers/tagreaders/tagframe.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/driverkit/tagreader.h"

#include <memory>
#include <optional>
#include <string>

namespace qem::tagreaders {

using tagframes::Bytes;

class TagReaderDevice : public TagReader {
public:
    // Opens the port unless it is open; throws std::runtime_error when it cannot.
    void Connect(int port) override;
    bool portOpen() const override { return line_.isOpen(); }

protected:
    // `name`: the reader as the logs name it ("MPI reader").
    TagReaderDevice(DriverContext& context, LineShape shape, std::string name);

    struct PumpConfAddress {
        int tag = 0;   // Tag: the reader's address
        int head = 0;  // Head
    };
    // Nothing when the pump has no row; throws db::DbError when the table cannot be read.
    std::optional<PumpConfAddress> pumpConfAddress(int pump) const;

    // The pump's message list and Error.Log say why the reply was refused.
    void refuse(int pump, tagframes::Reject reason);
    // The tag of an accepted reply; a refused one is said as above and is no tag.
    std::string taken(int pump, const tagframes::Result<std::string>& read);
    // Once per pump while the till runs: the reader did not answer at all.
    void silent(int pump);

    DriverContext& context_;
    DriverVoice voice_;
    PacedLine line_;

private:
    std::string name_;
};

// Registers the reader's factory under its kind.
template <class Reader>
void registerReader(TagReaderRegistry& registry, TagReaderKind kind)
{
    registry.addReader(kind, [](DriverContext& context) { return std::make_unique<Reader>(context); });
}

}  // namespace qem::tagreaders
