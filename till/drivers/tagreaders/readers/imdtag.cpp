/*
 * Fetches the number a reader head holds, or clears it, in a timed exchange of single bytes.
 * ClearNumber and ReadTag each take the line's turn and catch the failures; askHead, letGo and
 * readNumber rely on that turn being held. Both start with askHead and go on only when the head
 * answers that it holds a number, and both end such an exchange with letGo.
 */
#include "till/drivers/tagreaders/readers/imdtag.h"

#include "domain/tagframes/imdframes.h"

#include <exception>

namespace qem::till::drivers::tagreaders {

namespace imd = domain::tagframes::imd;

namespace {

// A read that finds a number spends 50 + 200 + 50 + 5 = 305 ms in these pauses, plus 10 ms between
// let-go bytes.
constexpr std::chrono::milliseconds imdAfterAttention{50};
constexpr std::chrono::milliseconds imdAfterHead{200};
constexpr std::chrono::milliseconds imdAfterSendNumber{50};
constexpr std::chrono::milliseconds imdBeforeLetGo{5};
constexpr std::chrono::milliseconds imdBetweenLetGoBytes{10};

}  // namespace

TfrmIMDTag::TfrmIMDTag(forecourt::driverkit::DriverContext& context)
    : TagReaderDevice(context, forecourt::driverkit::LineShape{.baud = comm::TBaud::b4800}, "IMD reader")
{
}

forecourt::pacing::Task<std::optional<std::uint8_t>> TfrmIMDTag::askHead(int tag)
{
    // A byte left over from an earlier exchange would be taken for the head's answer.
    line_.drain();
    line_.send(imd::Attention);
    co_await line_.pause(imdAfterAttention);
    line_.send(imd::addressByte(tag));
    co_await line_.pause(imdAfterHead);
    // A single byte is taken; the number itself comes later, after SendNumber.
    const Bytes answer = line_.read(1);
    co_return answer.empty() ? std::nullopt : std::optional(answer.front());
}

forecourt::pacing::Task<> TfrmIMDTag::letGo()
{
    // The pause stands before each byte but the first, so none follows the last one.
    for (std::size_t at = 0; at < imd::LetGo.size(); ++at) {
        if (at > 0)
            co_await line_.pause(imdBetweenLetGoBytes);
        line_.send(imd::LetGo[at]);
    }
}

forecourt::pacing::Task<> TfrmIMDTag::ClearNumber(int pump)
{
    const auto turn = co_await line_.turn();
    try {
        const auto address = pumpConfAddress(pump);
        if (!address || !line_.isOpen())
            co_return;
        // An empty optional never equals a byte, so a silent head is left alone, as is one that
        // answers anything else.
        if (co_await askHead(address->tag) == imd::NumberHeld)
            co_await letGo();
    } catch (const std::exception&) {
        voice_.errorLog(" Code(701) - ImdTag - Clear Number");
    }
}

forecourt::pacing::Task<std::string> TfrmIMDTag::ReadTag(int pump)
{
    const auto turn = co_await line_.turn();
    try {
        // The co_await inside the try is what brings an exception from readNumber to this handler.
        co_return co_await readNumber(pump);
    } catch (const std::exception&) {
        voice_.errorLog(" Code(700) - ImdTag Receive");
    }
    co_return std::string();
}

forecourt::pacing::Task<std::string> TfrmIMDTag::readNumber(int pump)
{
    const auto address = pumpConfAddress(pump);
    // Returns without noTag, so refusals_ hears nothing of a read that was never made.
    if (!address || !line_.isOpen())
        co_return std::string();
    const std::optional<std::uint8_t> answer = co_await askHead(address->tag);
    // No answer, or any answer but "number held", is the reader's way of saying no tag.
    if (!answer || *answer != imd::NumberHeld)
        co_return noTag(pump);
    line_.send(imd::SendNumber);
    co_await line_.pause(imdAfterSendNumber);
    // The result is kept while the head is let go and judged only afterwards, so a number that
    // fails to decode is released as well and does not stay for the next read.
    const auto number = imd::decodeNumber(line_.readWaiting());
    co_await line_.pause(imdBeforeLetGo);
    co_await letGo();
    co_return taken(pump, number);
}

void registerImdTagReader(forecourt::driverkit::TagReaderRegistry& registry)
{
    registerReader<TfrmIMDTag>(registry, forecourt::driverkit::TagReaderKind::Imd);
}

}  // namespace qem::till::drivers::tagreaders
