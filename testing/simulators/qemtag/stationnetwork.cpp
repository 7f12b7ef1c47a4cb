/*
 * Puts a tag-reader network beside the station's pumps when the configuration asks for one.
 * `addTagNetwork` looks for the pumps that read there, then for the network's port, and then
 * stacks the pieces: the network with its heads, a presenter that turns pump numbers into head
 * addresses, and customers who wrap the pumps and show tags drawn from the station's tables. These
 * customers take the place of `station.pumps`, so later use of the pumps goes through them.
 */
#include "testing/simulators/qemtag/stationnetwork.h"

#include "common/comm/portsetting.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/simulators/qemtag/tagnetwork.h"
#include "till/forecourt/host/protoini.h"

#include <map>

namespace qem::testing::simulators::qemtag {

namespace {

constexpr int kInterfaces = 4;
constexpr std::string_view kNetworkKind = "Tagging - Qem";
constexpr std::string_view kNetworkTagType = "Qem Tagging";

bool isTag(const std::string& text)
{
    // The text of twelve "F" would pass as hex digits, so it has to be excluded by name.
    return text.size() == qem::till::drivers::qemtag::TagBytes * 2 &&
           text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos && text != "FFFFFFFFFFFF";
}

std::vector<std::string> tagsOf(const char* table, db::FieldName tagField, db::FieldName activeField = {})
{
    std::vector<std::string> tags;
    db::Table rows("PermData", table);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        const auto tag = rows.fieldByName(tagField).asString();
        // Without an active field every row with a tag counts. The empty name is tested first, so
        // no field is looked up under it.
        if (isTag(tag) && (activeField.name.empty() || rows.fieldByName(activeField).asBoolean()))
            tags.push_back(tag);
    }
    return tags;
}

std::optional<comm::tPort> networkPort()
{
    // The first enabled interface of the network's kind decides. If its port is unusable the
    // search ends with an error and does not go on to a later interface; an empty result means
    // that there is no such interface.
    for (int number = 1; number <= kInterfaces; ++number) {
        const till::forecourt::host::InterfaceSection section = till::forecourt::host::readInterfaceSection(number);
        if (!section.Enabled || section.PumpType != kNetworkKind)
            continue;
        const auto port = comm::portFromSetting(section.Port);
        if (!port)
            throw common::SimSetupError("interface " + std::to_string(number) +
                                        " of Proto.Ini, the tag-reader network, names no port COM 1 to COM 8 (\"" +
                                        section.Port + "\")");
        return port;
    }
    return std::nullopt;
}

// The heads of the pumps customers come to that read on the network.
std::map<int, HeadAddress> networkHeads(const std::vector<int>& pumps)
{
    namespace f = field::PumpConf;
    std::map<int, HeadAddress> heads;
    db::Table conf("ConfigData", "PumpConf");
    conf.open();
    for (const int pump : pumps) {
        // `findKey` comes first because it moves to the row the other two conditions read. A pump
        // failing any of the three gets no head.
        if (!conf.findKey({pump}) || !conf.fieldByName(f::TagEnable).asBoolean() ||
            conf.fieldByName(f::TagType).asString() != kNetworkTagType)
            continue;
        heads[pump] = HeadAddress{static_cast<int>(conf.fieldByName(f::Tag).asInteger()),
                                  static_cast<int>(conf.fieldByName(f::Head).asInteger())};
    }
    return heads;
}

// Leads from a pump number to its head on the network. The constructor adds every head to the
// network, which would otherwise throw when a tag is presented. For a pump without a head,
// presenting and taking away do nothing and the count of reads is 0.
class NetworkHeads final : public common::TagPresenter {
public:
    NetworkHeads(TagNetwork& network, std::map<int, HeadAddress> heads) : network_(network), heads_(std::move(heads))
    {
        for (const auto& [pump, head] : heads_)
            network_.addHead(head);
    }

    void present(int pump, const std::string& tag) override
    {
        if (const auto head = headOf(pump))
            network_.present(*head, tag);
    }
    void takeAway(int pump) override
    {
        if (const auto head = headOf(pump))
            network_.takeAway(*head);
    }
    int reads(int pump) const override
    {
        const auto head = headOf(pump);
        return head ? network_.reads(*head) : 0;
    }

private:
    std::optional<HeadAddress> headOf(int pump) const
    {
        const auto found = heads_.find(pump);
        return found == heads_.end() ? std::nullopt : std::optional(found->second);
    }

    TagNetwork& network_;
    std::map<int, HeadAddress> heads_;
};

// The station's customers meet the pumps through the heads; the presenter lives as long as they do.
class NetworkCustomers final : public common::CustomerPumps {
public:
    NetworkCustomers(common::CustomerPumps& pumps, TagNetwork& network, std::map<int, HeadAddress> heads,
                     common::TaggingCustomers::Shown shown)
        : heads_(network, std::move(heads)), customers_(pumps, heads_, stationTagSets(), std::move(shown))
    {
    }
    common::CustomerPump& customerPump(int number) override { return customers_.customerPump(number); }

private:
    // Must stay above `customers_`: members are built in this order, and the customers are given a
    // reference to these heads. They are also destroyed first, while the heads still exist.
    NetworkHeads heads_;
    common::TaggingCustomers customers_;
};

}  // namespace

std::vector<common::TagSet> stationTagSets()
{
    namespace f = field;
    // With active attendants A and B and one vehicle V the sets are A, unknown, B, unknown, and
    // then V with A.
    const auto attendants = tagsOf("Attend", f::Attend::TagNumber, f::Attend::Status);
    std::vector<common::TagSet> sets;
    for (const auto& attendant : attendants) {
        sets.push_back({attendant});
        sets.push_back({UnknownTag});
    }
    // An account sale needs an attendant's tag, and `front` needs a list that is not empty. A
    // station without active attendants therefore shows just the unknown tag.
    if (!attendants.empty()) {
        for (const auto& account : tagsOf("DebtVech", f::DebtVech::TagNumber))
            sets.push_back({account, attendants.front()});
        for (const auto& account : tagsOf("DebtMast", f::DebtMast::TagNumber))
            sets.push_back({account, attendants.front()});
    }
    if (sets.empty())
        sets.push_back({UnknownTag});
    return sets;
}

void addTagNetwork(common::SimulatedStation& station, common::TaggingCustomers::Shown shown)
{
    auto heads = networkHeads(station.numbers);
    // Checked before the port, so a station whose pumps read no tags here needs no network
    // interface.
    if (heads.empty())
        return;
    const auto port = networkPort();
    if (!port)
        throw common::SimSetupError(
            "pumps read tags on the reader network, but no enabled interface of Proto.Ini is \"" +
            std::string(kNetworkKind) + "\"");
    auto network = std::make_unique<TagNetwork>();
    // The customers refer to the network and to the pumps as they stand now, so they are made
    // before `station.pumps` is replaced and before the network is moved into the side line. That
    // move passes on ownership; the network itself keeps its address.
    station.customers = std::make_unique<NetworkCustomers>(*station.pumps, *network, std::move(heads), std::move(shown));
    station.pumps = station.customers.get();
    station.sideLines.push_back({*port, std::move(network), "Tag-reader network"});
}

}  // namespace qem::testing::simulators::qemtag
