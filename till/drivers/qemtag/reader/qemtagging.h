#pragma once
// The till's reader on the station's tag-reader network: one line at 9600 baud, 8 data bits, no
// parity, one stop bit, opened once by the host for the "Tagging - Qem" interface and kept open.
// A read lights the pump's head red, asks for the tag and, once a reply came, lights it green.
// What a head may have answered to a light command is dropped before the read is asked for.
// A reply that is missing, short, from another reader or head, or fails its check is no tag;
// Error.Log hears of it once per pump and cause until the pump's reads change; the empty head's
// reply is no tag and is not logged. Every read and command takes the line's turn; every wait
// goes through the pacer.

#include "till/drivers/qemtag/tagframes.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/driverkit/refusallog.h"
#include "till/forecourt/driverkit/tagreader.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::drivers::qemtag {

namespace wait {
inline constexpr std::chrono::milliseconds AfterRedLight{80};
inline constexpr std::chrono::milliseconds ForReply{150};
inline constexpr std::chrono::milliseconds BeforeGreenLight{50};
}  // namespace wait

class TFrmQemTagging final : public forecourt::driverkit::TagNetworkReader {
public:
    explicit TFrmQemTagging(forecourt::driverkit::DriverContext& context);

    // Opens the line once; later calls do nothing. Throws when the port does not open.
    void Connect(int port) override;
    bool portOpen() const override { return line_.isOpen(); }

    forecourt::pacing::Task<std::string> ReadTag(int pump) override;
    forecourt::pacing::Task<std::string> SendTagCommand(int pump, std::string_view function, std::string_view mode,
                                     std::string_view last) override;

private:
    // The pump's reader and head; a pump without a reader number takes both from its PumpConf
    // row, while the line is open. Nothing when they cannot be put in a frame (logged once).
    std::optional<HeadAddress> headOf(int pump);
    void send(HeadAddress address, std::string_view function, std::string_view mode);
    // The reply to a read, once the reader has had its time; empty when none came or it was refused.
    struct Reply {
        bool came = false;
        std::string tag;
    };
    forecourt::pacing::Task<Reply> takeReply(int pump, HeadAddress address);
    // No tag this time; Error.Log hears of the cause as RefusalLog tells.
    void refused(int pump, const std::string& cause);

    forecourt::driverkit::DriverContext& context_;
    forecourt::driverkit::DriverVoice voice_;
    forecourt::driverkit::RefusalLog refusals_{voice_};
    forecourt::driverkit::PacedLine line_;
    bool QemTagDebug = false;
};

void registerQemTagReader(forecourt::driverkit::TagReaderRegistry& registry);

}  // namespace qem::till::drivers::qemtag
