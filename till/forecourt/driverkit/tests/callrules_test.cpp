// When a calling pump may be authorised, for every maker: its tag, AutoAuth, the cashier's
// request, and the room on its stack; a tag pump on a till without a tag reader says why not.

#include "till/forecourt/driverkit/callrules.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace qem::till::forecourt::driverkit::testing {
namespace {

using namespace std::chrono_literals;

// One row of the decision table. In settings the first flag authorises without a request and the
// second lets a cashier's request count; a pump with tags enabled is decided by its tag instead.
struct CallCase {
    const char* name;
    CallSettings settings;
    bool tagEnabled;
    bool manualRequest;
    std::optional<bool> tagAccepted;  // nothing: the till reads no tags
    bool presetPending;
    bool authorised;
};

class CallRulesTest : public DriverKitTest, public ::testing::WithParamInterface<CallCase> {
protected:
    DriverVoice voice{context};
    CallRules rules{context, voice};
};

TEST_P(CallRulesTest, DecidesByTagAutoAuthAndTheCashiersRequest)
{
    const CallCase& c = GetParam();
    int tagReads = 0;
    // The closure holds its own copy of the answer and the coroutine reads it through the closure,
    // so the link must stay assigned until the task has finished.
    if (c.tagAccepted)
        links.ReadPumpTag = [&tagReads, accepted = *c.tagAccepted](int) -> pacing::Task<bool> {
            ++tagReads;
            co_return accepted;
        };
    pumps[3].PumpTagEnable = c.tagEnabled;
    pumps[3].PumpManualAuth = c.manualRequest;
    pumps[3].PumpPresetPending = c.presetPending;
    // A leftover attendant and tag number play the previous call, so the clearing checked below
    // has something to clear.
    domain::pumpfile::PumpFile(3).apply(domain::pumpfile::PumpFileChanges()
                                            .set(domain::pumpfile::pumpkeys::Attendant, "Jo")
                                            .set(domain::pumpfile::pumpkeys::TagNumber, "00AB"));

    EXPECT_EQ(rules.mayAuthorise(3, c.settings, 10ms).result(), c.authorised);
    // This asks whether tagAccepted holds a value, not what the value is: TagRefused holds false
    // and still expects one read, while PresetPumpReadsNoTag expects none.
    EXPECT_EQ(tagReads, c.tagEnabled && c.tagAccepted && !c.presetPending ? 1 : 0);
    if (c.authorised) {
        EXPECT_EQ(domain::pumpfile::PumpFile(3).read(domain::pumpfile::pumpkeys::Attendant), "")
            << "the previous call's tag is forgotten";
        EXPECT_FALSE(pumps[3].PumpManualAuth) << "one request, one authorisation";
    }
}

// Paired rows isolate one input: the same cashier's request passes with {false, true} and fails
// with {false, false}. The last row has AutoAuth and an acceptable tag, so only its pending preset
// explains the refusal.
INSTANTIATE_TEST_SUITE_P(
    Calls, CallRulesTest,
    ::testing::Values(CallCase{"AutoAuth", {true, false}, false, false, std::nullopt, false, true},
                      CallCase{"NoAutoAuth", {false, false}, false, false, std::nullopt, false, false},
                      CallCase{"CashierRequest", {false, true}, false, true, std::nullopt, false, true},
                      CallCase{"RequestWithoutAuthorise", {false, false}, false, true, std::nullopt, false, false},
                      CallCase{"TagAccepted", {true, false}, true, false, true, false, true},
                      CallCase{"TagRefused", {true, false}, true, false, false, false, false},
                      CallCase{"TagPumpIgnoresTheCashier", {true, true}, true, true, false, false, false},
                      CallCase{"PresetPumpReadsNoTag", {true, false}, true, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverKitTest, ATagPumpWithoutATagReaderIsRefusedAndSaysWhyOnItsTileAndOnceInTheLog)
{
    DriverVoice voice(context);
    CallRules rules(context, voice);
    pumps[2].PumpTagEnable = true;
    // Both settings are on, so the refusal comes from the tag pump's missing reader. Three calls
    // separate what repeats, the notice and the 10 ms pause, from the single log line.
    for (int call = 0; call < 3; ++call)
        EXPECT_FALSE(rules.mayAuthorise(2, {true, true}, 10ms).result());

    EXPECT_EQ(notices[2], std::vector<std::string>(3, CallRules::NoTagReaderNotice));
    EXPECT_EQ(errorsWith("Pump 2 reads a tag at its call, but this till has no tag reader"), 1);
    EXPECT_EQ(clock.sleeps(), std::vector<std::chrono::milliseconds>(3, 10ms)) << "the protocol's pause before a tag";
}

TEST_F(DriverKitTest, TheStackIsCountedAfreshAtEachCallOrFallsBackToTheLastCount)
{
    DriverVoice voice(context);
    CallRules rules(context, voice);
    settings.SaleStackLimit = 2;
    // With a limit of 2, the stored count 0 leaves room before the link is set here. Through the
    // link, 2 is full and 1 has room again, so a full answer is not remembered.
    pumps[1].PumpStackCount = 0;
    EXPECT_TRUE(rules.stackHasRoom(1));
    int stacked = 2;
    links.GetCurrentStack = [&stacked](int) { return stacked; };
    EXPECT_FALSE(rules.stackHasRoom(1));
    stacked = 1;
    EXPECT_TRUE(rules.stackHasRoom(1));
}

}  // namespace
}  // namespace qem::till::forecourt::driverkit::testing

namespace qem::till::forecourt::driverkit::testing {
namespace {

// The tag is copied into the coroutine's frame, while reads refers to the test's counter, which
// must outlive the task.
pacing::Task<std::string> ownReaderAnswer(std::string tag, int& reads, int)
{
    ++reads;
    co_return tag;
}

struct OwnTagCase {
    const char* name;
    std::string tagType;
    std::string tagRead;
    bool matched;
    bool authorised;
    int ownReads;
};

class OwnTagReaderTest : public DriverKitTest, public ::testing::WithParamInterface<OwnTagCase> {
protected:
    DriverVoice voice{context};
    CallRules rules{context, voice};
};

TEST_P(OwnTagReaderTest, APumpOfTheReadersTagTypeIsMatchedThroughAssignPumpTag)
{
    const OwnTagCase& c = GetParam();
    int reads = 0;
    std::vector<std::string> assigned;
    rules.setOwnTagReader({"Tokheim", std::bind_front(&ownReaderAnswer, c.tagRead, std::ref(reads))});
    links.AssignPumpTag = [&](int, const std::string& tag) {
        assigned.push_back(tag);
        return c.matched;
    };
    // The till's reader would accept, so the Refused and NoTagAtThePump rows also prove that a
    // failed own read does not fall back to it.
    links.ReadPumpTag = [](int) -> pacing::Task<bool> { co_return true; };
    pumps[4].PumpTagEnable = true;
    pumps[4].PumpTagType = c.tagType;

    EXPECT_EQ(rules.mayAuthorise(4, {true, false}, 10ms).result(), c.authorised);
    EXPECT_EQ(reads, c.ownReads);
    // The number is kept only after an authorised own read: Matched keeps 4660, while Refused
    // leaves the field empty although the same tag was read.
    EXPECT_EQ(pumps[4].PumpTagNumber, c.authorised && c.ownReads ? c.tagRead : "");
    if (c.ownReads) {
        // An empty read never reaches AssignPumpTag: it would answer true for NoTagAtThePump, yet
        // the list stays empty and the call is refused.
        EXPECT_EQ(assigned, c.tagRead.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tagRead});
        EXPECT_TRUE(clock.sleeps().empty()) << "the own reader keeps its own pace";
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, OwnTagReaderTest,
                         ::testing::Values(OwnTagCase{"Matched", "Tokheim", "4660", true, true, 1},
                                           OwnTagCase{"Refused", "Tokheim", "4660", false, false, 1},
                                           OwnTagCase{"NoTagAtThePump", "Tokheim", "", true, false, 1},
                                           OwnTagCase{"OtherTagTypeGoesToTheTill", "Qem Tagging", "4660", true,
                                                      true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qem::till::forecourt::driverkit::testing
