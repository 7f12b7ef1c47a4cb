/*
 * Answers the till's line on behalf of a set of tag-reader heads. `exchange` gathers bytes until a
 * whole command starts at a "T", records it and lets `answer` set a light or build a read reply;
 * the replies to several commands are joined in order. One integer key per head ties together its
 * light, its tag and its scripted faults. Calls made by a test go through `known` and throw for a
 * head not yet added, while commands from the line to such a head get no reply.
 */
#include "testing/simulators/qemtag/tagnetwork.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qem::testing::simulators::qemtag {

namespace {

namespace frames = qem::till::drivers::qemtag;

// Reader 2, head 3 gives 23. Keys stay distinct only while the head number is a single digit: head
// 12 of reader 1 would share 22 with head 2 of reader 2.
int keyOf(HeadAddress address) { return address.reader * 10 + address.head; }

linecodec::Bytes tagFromHex(std::string_view hex)
{
    // Checked before the conversion, so `std::stoi` meets only hex pairs: "0F0E0D0C0B0A" becomes
    // the six bytes 0x0F to 0x0A.
    if (hex.size() != frames::TagBytes * 2 || hex.find_first_not_of("0123456789ABCDEFabcdef") != std::string_view::npos)
        throw std::invalid_argument("a tag is twelve hex digits: " + std::string(hex));
    linecodec::Bytes tag;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        tag.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    return tag;
}

}  // namespace

// Adding a head a second time changes nothing; it keeps the light it shows.
void TagNetwork::addHead(HeadAddress head) { lights_.try_emplace(keyOf(head), Light::None); }

int TagNetwork::known(HeadAddress head) const
{
    const int key = keyOf(head);
    if (!lights_.contains(key))
        throw std::out_of_range("no head " + std::to_string(head.head) + " at reader " + std::to_string(head.reader));
    return key;
}

void TagNetwork::present(HeadAddress head, std::string_view hexTag) { heads_.present(known(head), tagFromHex(hexTag)); }

void TagNetwork::takeAway(HeadAddress head) { heads_.takeAway(known(head)); }

Light TagNetwork::light(HeadAddress head) const { return lights_.at(known(head)); }

void TagNetwork::failNext(HeadAddress head, common::TagFault fault, int times)
{
    if (fault == common::TagFault::Refusal)
        throw std::invalid_argument("the tag-reader network has no refusal answer");
    heads_.failNext(known(head), fault, times);
}

linecodec::Bytes TagNetwork::exchange(linecodec::ByteView written)
{
    pending_.insert(pending_.end(), written.begin(), written.end());
    linecodec::Bytes back;
    // Frames are taken from each "T"; bytes that start no whole frame are dropped.
    while (true) {
        pending_.erase(pending_.begin(), std::find(pending_.begin(), pending_.end(), 'T'));
        // The start of a command stays in `pending_` and is completed by a later exchange.
        if (pending_.size() < frames::CommandLength)
            break;
        const auto command = frames::parseCommand(linecodec::ByteView(pending_).first(frames::CommandLength));
        if (!command) {
            // Only the "T" goes, since a real command may begin among the bytes after it.
            pending_.erase(pending_.begin());
            continue;
        }
        pending_.erase(pending_.begin(), pending_.begin() + frames::CommandLength);
        // Recorded before the head is looked up, so commands to heads the network lacks are listed
        // too.
        commands_.push_back(*command);
        const linecodec::Bytes reply = answer(*command);
        back.insert(back.end(), reply.begin(), reply.end());
    }
    return back;
}

linecodec::Bytes TagNetwork::answer(const frames::Command& command)
{
    const auto found = lights_.find(keyOf(command.address));
    if (found == lights_.end())
        return {};
    switch (command.function) {
    case '1': found->second = Light::Red; break;
    case '2': found->second = Light::Green; break;
    case '3': found->second = Light::None; break;
    case frames::ReadFunction: return readReply(command.address, found->first);
    default: return {};
    }
    if (answersLights_.contains(found->first))
        return frames::readReply(command.address, std::nullopt);
    return {};
}

linecodec::Bytes TagNetwork::readReply(HeadAddress address, int key)
{
    std::optional<frames::TagCode> tag;
    if (const auto bytes = heads_.read(key)) {
        tag.emplace();
        std::copy(bytes->begin(), bytes->end(), tag->begin());
    }
    linecodec::Bytes reply = frames::readReply(address, tag);
    // Taken once the reply is complete, so a fault spoils a full frame whether or not the head
    // holds a tag.
    const auto fault = heads_.takeFault(key);
    if (!fault)
        return reply;
    switch (*fault) {
    case common::TagFault::Short: reply.resize(frames::ReplyLength - 1); break;
    // XOR with a value other than zero is sure to change the byte, and the reply keeps its length.
    case common::TagFault::BadCheck: reply[frames::ReplyLength - 2] ^= 0x55; break;
    case common::TagFault::Silent: reply.clear(); break;
    // Cannot come up, because `failNext` turns this fault away.
    case common::TagFault::Refusal: break;
    }
    return reply;
}

}  // namespace qem::testing::simulators::qemtag
