#pragma once
// The reader network of the station that drive C: stands for, served beside its pumps: a head for
// each pump that reads its tags on the network, and customers who show the station's tags there.

#include "testing/simulators/common/simprogram.h"
#include "testing/simulators/common/taggingcustomers.h"

namespace qem::testing::simulators::qemtag {

// A tag no table of a station holds: now and then a customer shows it and is refused.
inline constexpr const char* UnknownTag = "0F0E0D0C0B0A";

// The sets customers show, in turn: each active attendant's tag alone (a cash sale), each vehicle's
// and each account's tag followed by the first attendant's (an account sale), and the unknown tag
// after every attendant's. Tags are the twelve hex digits of Attend, DebtVech and DebtMast
// TagNumber; "FFFFFFFFFFFF" and other texts are no tag.
std::vector<common::TagSet> stationTagSets();

// When the station's pumps read tags on the network (PumpConf TagEnable with TagType "Qem Tagging",
// the network on a port of an enabled interface "Tagging - Qem" of Proto.Ini), puts it beside the
// loop with those pumps' heads and has the customers show their tags; `shown` hears of each. A
// station without such pumps is left as it is. Throws SimSetupError for a network with no port.
void addTagNetwork(common::SimulatedStation& station, common::TaggingCustomers::Shown shown);

}  // namespace qem::testing::simulators::qemtag
