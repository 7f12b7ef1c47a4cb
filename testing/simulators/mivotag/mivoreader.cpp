/*
 * Answers each request byte with a reply that was built when the tag was presented. The request
 * byte made from the pump's Tag is the shared key, so exchange can look up raw line bytes
 * directly. Faults only shorten or suppress the stored reply.
 */
#include "testing/simulators/mivotag/mivoreader.h"

#include "domain/tagframes/mivoframes.h"

#include <stdexcept>

namespace qem::testing::simulators::mivotag {

namespace mivo = domain::tagframes::mivo;

namespace {

constexpr std::size_t mivoShortReply = 5;

}  // namespace

void MivoReader::present(int tag, std::int32_t number)
{
    const std::uint8_t address = mivo::requestByte(tag);
    heads_.present(address, mivo::reply(address, number));
}

void MivoReader::takeAway(int tag)
{
    heads_.takeAway(mivo::requestByte(tag));
}

void MivoReader::failNext(int tag, common::TagFault fault, int times)
{
    // Both refusals come before anything is queued; exchange has no branch for these faults and
    // would send a normal reply.
    if (fault == common::TagFault::BadCheck)
        throw std::invalid_argument("a Mivotag reply has no check");
    if (fault == common::TagFault::Refusal)
        throw std::invalid_argument("a Mivotag reader has no refusal answer");
    heads_.failNext(mivo::requestByte(tag), fault, times);
}

linecodec::Bytes MivoReader::exchange(linecodec::ByteView written)
{
    linecodec::Bytes back;
    for (std::uint8_t address : written) {
        auto reply = heads_.presented(address);
        if (!reply)
            continue;
        const std::optional<common::TagFault> fault = heads_.takeFault(address);
        if (fault == common::TagFault::Silent)
            continue;
        // Cuts this call's own copy from nine bytes to five; the stored reply stays whole for the
        // next request.
        if (fault == common::TagFault::Short)
            reply->resize(mivoShortReply);
        back.insert(back.end(), reply->begin(), reply->end());
    }
    return back;
}

}  // namespace qem::testing::simulators::mivotag
