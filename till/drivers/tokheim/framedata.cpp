/*
 * Cuts a reply of known length, complements counted in, off the front of the waiting bytes;
 * surplus bytes behind it are left unread and do not spoil it.
 */
#include "till/drivers/tokheim/framedata.h"

#include "common/linecodec/linebytes.h"

namespace qem::till::drivers::tokheim {

Result<Bytes> frontData(ByteView waiting, std::size_t lineBytes)
{
    if (waiting.empty()) return Reject::NoAnswer;
    if (waiting.size() < lineBytes) return Reject::ShortAnswer;
    std::optional<Bytes> data = linecodec::withoutComplements(waiting.first(lineBytes));
    if (!data) return Reject::BadComplement;
    return std::move(*data);
}

}  // namespace qem::till::drivers::tokheim
