#pragma once
// What the four serial tag readers share: their port on the kit's paced line at the reader's own
// settings, opened once until it is closed; the reader's address in the pump's PumpConf row, read
// at each read; and what a reader says of a reply it refuses (never the tag): the pump's message
// list each time, Error.Log once until the pump's reads change.

#include "domain/tagframes/tagframe.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/driverkit/refusallog.h"
#include "till/forecourt/driverkit/tagreader.h"

#include <memory>
#include <optional>
#include <string>

namespace qem::till::drivers::tagreaders {

using linecodec::Bytes;

class TagReaderDevice : public forecourt::driverkit::TagReader {
public:
    // Opens the port unless it is open; throws std::runtime_error when it cannot.
    void Connect(int port) override;
    bool portOpen() const override { return line_.isOpen(); }

protected:
    // `name`: the reader as the logs name it ("MPI reader").
    TagReaderDevice(forecourt::driverkit::DriverContext& context, forecourt::driverkit::LineShape shape,
                    std::string name);

    struct PumpConfAddress {
        int tag = 0;   // Tag: the reader's address
        int head = 0;  // Head
    };
    // Nothing when the pump has no row; throws db::DbError when the table cannot be read.
    std::optional<PumpConfAddress> pumpConfAddress(int pump) const;

    // The pump's message list and Error.Log say why the reply was refused.
    void refuse(int pump, domain::tagframes::Reject reason);
    // The tag of an accepted reply; a refused one is said as above and is no tag.
    std::string taken(int pump, const domain::tagframes::Result<std::string>& read);
    // The reader's answer that no tag is presented: nothing is logged.
    std::string noTag(int pump);
    // Error.Log: the reader did not answer at all.
    void silent(int pump);

    forecourt::driverkit::DriverContext& context_;
    forecourt::driverkit::DriverVoice voice_;
    forecourt::driverkit::RefusalLog refusals_{voice_};
    forecourt::driverkit::PacedLine line_;

private:
    std::string name_;
};

// Registers the reader's factory under its kind.
template <class Reader>
void registerReader(forecourt::driverkit::TagReaderRegistry& registry, forecourt::driverkit::TagReaderKind kind)
{
    registry.addReader(kind,
                       [](forecourt::driverkit::DriverContext& context) { return std::make_unique<Reader>(context); });
}

}  // namespace qem::till::drivers::tagreaders
