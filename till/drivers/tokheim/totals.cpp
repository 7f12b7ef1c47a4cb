/*
 * Turns a pump's totals reply into volume and money for each hose, and builds such a reply from
 * given totals. readTotals has frontData deliver the reply's data from the waiting bytes, then
 * lets the layout choose between two packed-decimal forms; totalsReply writes the same forms and
 * adds the complements last. The single form has money first and high-order bytes first, the mpd
 * form volume first and low-order bytes first. Reader and writer must keep the same order and
 * widths.
 */
#include "till/drivers/tokheim/totals.h"

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/framedata.h"

namespace qem::till::drivers::tokheim {
namespace {

using linecodec::ByteOrder;

constexpr std::size_t SingleTotalBytes = 4;
constexpr std::size_t SingleFillerBytes = 8;
constexpr std::uint8_t SingleFiller = 0x00;
constexpr std::uint64_t SingleVolumePadding = 100;  // two digits padded on the right
constexpr std::size_t MpdTotalBytes = 5;

Result<Totals> readSingleTotals(ByteView data)
{
    const auto money = linecodec::readPacked(data.first(SingleTotalBytes), ByteOrder::HighFirst);
    const auto volume = linecodec::readPacked(data.subspan(SingleTotalBytes, SingleTotalBytes), ByteOrder::HighFirst);
    if (!money || !volume) return Reject::NotDigits;
    Totals totals{};
    // Only the first entry is filled; the others stay zero. A volume sent as 12345 becomes
    // 1234500.
    totals[0] = HoseTotals{*volume * SingleVolumePadding, *money};
    return totals;
}

Result<Totals> readMpdTotals(ByteView data)
{
    Totals totals{};
    for (std::size_t hose = 0; hose < MaxHoses; ++hose) {
        // Each hose takes ten bytes, so the third one starts at byte 20.
        const ByteView fields = data.subspan(hose * 2 * MpdTotalBytes, 2 * MpdTotalBytes);
        const auto volume = linecodec::readPacked(fields.first(MpdTotalBytes), ByteOrder::LowFirst);
        const auto money = linecodec::readPacked(fields.subspan(MpdTotalBytes), ByteOrder::LowFirst);
        // One unreadable field refuses the whole reply, including hoses already read.
        if (!volume || !money) return Reject::NotDigits;
        totals[hose] = HoseTotals{*volume, *money};
    }
    return totals;
}

}  // namespace

Result<Totals> readTotals(ByteView waiting, const DispenserLayout& layout)
{
    const Result<Bytes> data = frontData(waiting, layout.totalsReplyBytes);
    if (!data) return data.reason();
    return layout.mpd ? readMpdTotals(*data) : readSingleTotals(*data);
}

Bytes totalsReply(const DispenserLayout& layout, const Totals& totals)
{
    Bytes data;
    if (layout.mpd) {
        for (const HoseTotals& hose : totals) {
            linecodec::appendPacked(data, hose.volume, MpdTotalBytes, ByteOrder::LowFirst);
            linecodec::appendPacked(data, hose.money, MpdTotalBytes, ByteOrder::LowFirst);
        }
    } else {
        linecodec::appendPacked(data, totals[0].money, SingleTotalBytes, ByteOrder::HighFirst);
        // The division drops the last two digits: 1234567 goes out as 12345 and reads back as
        // 1234500.
        linecodec::appendPacked(data, totals[0].volume / SingleVolumePadding, SingleTotalBytes, ByteOrder::HighFirst);
        data.insert(data.end(), SingleFillerBytes, SingleFiller);
    }
    return linecodec::withComplements(data);
}

}  // namespace qem::till::drivers::tokheim
