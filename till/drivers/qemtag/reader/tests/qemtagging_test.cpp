// The network reader on COM2, which a pseudo-terminal stands in for, against the simulated
// network: the line, the frames of a read and its lights, the depot commands, and replies that
// are short, spoiled or missing. The clock stands still and serves the network at each pause.

#include "tables/fieldnames.h"
#include "till/drivers/qemtag/reader/qemtagging.h"

#include "tables/files.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/qemtag/tagnetwork.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"

#include "platform/db/table.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace qem::till::drivers::qemtag {
namespace {

using testing::simulators::common::TagFault;
using testing::simulators::qemtag::Light;
using namespace std::chrono_literals;

// Ports count from 0 here.
constexpr int NetworkPort = 1;  // COM2
// The head is a number in the address and a letter in texts: 2 is B.
constexpr HeadAddress Reader7HeadB{7, 2};
constexpr const char* SomeTag = "060504030201";

class QemTagReaderTest : public testing::station::StationTest {
protected:
    // The reader member already exists when this body runs. That works because it looks up a
    // pump's address and the PumpConf table at each call, not when it is built.
    QemTagReaderTest()
    {
        tables::CreateConfigData();
        tables::CreatePumpConfig();
        network.addHead(Reader7HeadB);
        parts.pumps[3].PumpTagAddress = Reader7HeadB.reader;
        parts.pumps[3].PumpTagHead = Reader7HeadB.head;
    }

    TFrmQemTagging& connected()
    {
        reader.Connect(NetworkPort);
        return reader;
    }
    // Connecting again on every read is harmless, as an open line is left alone. The result can be
    // taken at once because this pacer's waits end on the standing clock, without an event loop.
    std::string read(int pump) { return connected().ReadTag(pump).result(); }
    Bytes frame(std::string_view function, std::string_view mode, HeadAddress at = Reader7HeadB)
    {
        return *commandFrame(at, function, mode);
    }
    Bytes frames(std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // The pauses the reader made; then a frame sent after the last pause reaches the network too.
    std::vector<std::chrono::milliseconds> pausesThenServe()
    {
        // The network is otherwise served only during pauses, and the green light is sent after
        // the last one. Without this call the frame would be missing from clock.wire and the
        // simulated light would not change.
        clock.serveLastBytes();
        return clock.manual.sleeps();
    }

    // The order of these members matters: the clock is built on the device and the network, the
    // pacer on the clock, the context on both, and the reader on the context. They are destroyed
    // in reverse, so the reader goes first.
    testing::pty::PtyPort device{comm::tPort::COM2};
    testing::simulators::qemtag::TagNetwork network;
    testing::simulators::common::ServingClock clock{device, network, testing::simulators::qemtag::ServeThreshold};
    forecourt::pacing::ClockPacer pacer{clock};
    forecourt::driverkit::testing::DriverContextParts parts{clock, pacer};
    TFrmQemTagging reader{parts.context};
};

TEST_F(QemTagReaderTest, TheLineRuns9600EightBitsNoParityOneStop)
{
    connected();
    termios2 line{};
    // Asks the slave side, which the reader opened, for the settings in force. The termios2 form
    // gives the speed as a plain number.
    ASSERT_EQ(::ioctl(device.slaveDescriptor(), TCGETS2, &line), 0);
    EXPECT_EQ(line.c_ospeed, 9600u);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // A clear PARENB means no parity, and a clear CSTOPB one stop bit.
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), 0u);
}

TEST_F(QemTagReaderTest, AReadLightsTheHeadRedReadsAndLightsItGreen)
{
    network.present(Reader7HeadB, SomeTag);

    EXPECT_EQ(read(3), SomeTag);

    // Has to come before the checks on wire and light, since it also delivers the green frame. The
    // pauses add up to 280 ms for a read that gets its reply.
    EXPECT_EQ(pausesThenServe(), (std::vector<std::chrono::milliseconds>{80ms, 150ms, 50ms}));
    EXPECT_EQ(clock.wire, frames({frame("Red", "Off"), frame("Tag", "Off"), frame("Green", "Off")}));
    EXPECT_EQ(network.light(Reader7HeadB), Light::Green);
    EXPECT_EQ(parts.pumps[3].PumpTagNumber, SomeTag);
    EXPECT_TRUE(parts.errorLog.empty());
}

// The red light's answer arrives during the 80 ms pause and is drained before the tag is asked
// for; otherwise it would be taken as the reply. The green light's answer is left waiting, and the
// second read drops it with its first drain.
TEST_F(QemTagReaderTest, AHeadThatAnswersTheRedLightStillGivesTheTagRead)
{
    network.answerLights(Reader7HeadB);
    network.present(Reader7HeadB, SomeTag);

    EXPECT_EQ(read(3), SomeTag);
    EXPECT_EQ(read(3), SomeTag) << "the green light's answer is not taken for the next read either";
    EXPECT_EQ(parts.pumps[3].PumpTagNumber, SomeTag);
    EXPECT_TRUE(parts.errorLog.empty());
}

// An empty head sends a sound reply without a tag, so the read counts as answered and goes on to
// the green light. The tag already on the pump is not cleared.
TEST_F(QemTagReaderTest, AnEmptyHeadIsNoTagAndTheLightTurnsGreen)
{
    parts.pumps[3].PumpTagNumber = "previous";
    EXPECT_EQ(read(3), "");
    pausesThenServe();
    EXPECT_EQ(network.light(Reader7HeadB), Light::Green);
    EXPECT_EQ(parts.pumps[3].PumpTagNumber, "previous");
    EXPECT_TRUE(parts.errorLog.empty()) << "no tag is the head's normal answer";
}

struct FaultCase {
    const char* name;
    TagFault fault;
    Light light;          // after the spoiled read
    const char* logged;  // Error.Log's cause
};

class QemTagReaderFaults : public QemTagReaderTest, public ::testing::WithParamInterface<FaultCase> {};

// Two reads are spoiled and the third is sound. The first refusal is logged, the second has the
// same cause and is not, and the sound read clears the record, so a later fault is logged again.
TEST_P(QemTagReaderFaults, ASpoiledReplyIsNoTagAndTheNextReadIsSound)
{
    const FaultCase& c = GetParam();
    network.present(Reader7HeadB, SomeTag);
    network.failNext(Reader7HeadB, c.fault, 2);

    EXPECT_EQ(read(3), "");
    pausesThenServe();
    // Tells the two refusals apart: a whole reply with a bad check still leads to green, while a
    // short or absent one ends the read with the light left red.
    EXPECT_EQ(network.light(Reader7HeadB), c.light);
    EXPECT_EQ(read(3), "");
    EXPECT_EQ(read(3), SomeTag);

    EXPECT_EQ(parts.pumps[3].PumpTagNumber, SomeTag);
    EXPECT_EQ(parts.errorsWith(c.logged), 1) << "once per pump and cause";
    // Counts by the pump's name as well, so a second line under some other cause would fail the
    // test.
    EXPECT_EQ(parts.errorsWith("Pump 3"), 1);

    network.failNext(Reader7HeadB, c.fault);
    EXPECT_EQ(read(3), "");
    EXPECT_EQ(parts.errorsWith(c.logged), 2) << "again once a sound read came between";
}

INSTANTIATE_TEST_SUITE_P(Replies, QemTagReaderFaults,
                         ::testing::Values(FaultCase{"ElevenBytes", TagFault::Short, Light::Red, "short reply"},
                                           FaultCase{"BadCheck", TagFault::BadCheck, Light::Green, "bad check"},
                                           FaultCase{"Silence", TagFault::Silent, Light::Red, "no reply"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pump 5 has no address in the fixture, so its reader 7 and head 2 can come only from the row
// written here. The inner block closes this table before the reader opens its own.
TEST_F(QemTagReaderTest, APumpWithoutReaderNumberTakesItsPumpConfRowWhileTheLineIsOpen)
{
    {
        db::Table table("ConfigData", "PumpConf");
        table.open();
        ASSERT_TRUE(table.findKey({5}));
        table.edit();
        table.fieldByName(field::PumpConf::Tag).setAsInteger(7);
        table.fieldByName(field::PumpConf::Head).setAsInteger(2);
        table.post();
    }
    network.present(Reader7HeadB, SomeTag);

    // Calls the reader directly, because the read helper would open the line first.
    EXPECT_EQ(reader.ReadTag(5).result(), "") << "nothing is sent while the line is closed";
    EXPECT_TRUE(clock.wire.empty());
    EXPECT_EQ(read(5), SomeTag);
}

// One pause of 150 ms for three commands: only Tag waits for a reply, and a depot read adds no
// lights of its own. The green frame on the wire is the third command.
TEST_F(QemTagReaderTest, DepotCommandsSendOneFrameAndOnlyTheReadTakesAReply)
{
    network.present(Reader7HeadB, SomeTag);
    connected();
    EXPECT_EQ(reader.SendTagCommand(3, "Red", "On", "Off").result(), "");
    EXPECT_EQ(reader.SendTagCommand(3, "Tag", "On", "Off").result(), SomeTag);
    EXPECT_EQ(reader.SendTagCommand(3, "Green", "Off", "ReadNew").result(), "");

    EXPECT_EQ(pausesThenServe(), (std::vector<std::chrono::milliseconds>{150ms}));
    EXPECT_EQ(clock.wire, frames({frame("Red", "On"), frame("Tag", "On"), frame("Green", "Off")}));
    EXPECT_EQ(network.light(Reader7HeadB), Light::Green);
    EXPECT_EQ(parts.pumps[3].PumpTagNumber, "") << "the depot reading keeps no tag on the pump";
}

// A poll's read and the attendant window's, asked for at once while the main thread serves its
// events between pauses, take the line in turn: no frame of one falls between the other's.
TEST_F(QemTagReaderTest, ReadsAskedForAtOnceTakeTheLineInTurn)
{
    // This pacer lets a read stay suspended until the event loop runs, so two reads can be under
    // way together; the fixture's own pacer would finish the first before the second was asked
    // for.
    forecourt::pacing::testing::QueuedClockPacer queued{clock};
    forecourt::driverkit::testing::DriverContextParts servingParts{clock, queued};
    // The new context has pumps of its own, so pump 3's address must be copied over.
    servingParts.pumps[3] = parts.pumps[3];
    TFrmQemTagging serving{servingParts.context};
    serving.Connect(NetworkPort);
    network.present(Reader7HeadB, SomeTag);

    auto poll = serving.ReadTag(3);
    auto window = serving.SendTagCommand(3, "Tag", "On", "Off");
    // The limit of 1000 rounds turns a read that never finishes into a failed assertion instead of
    // an endless loop.
    for (int turn = 0; turn < 1000 && !(poll.done() && window.done()); ++turn)
        QCoreApplication::processEvents();
    ASSERT_TRUE(poll.done() && window.done());

    EXPECT_EQ(poll.result(), SomeTag);
    EXPECT_EQ(window.result(), SomeTag);
    pausesThenServe();
    // The poll's green frame comes before the window's Tag frame. If the turn were given up at a
    // pause, that Tag would fall between the poll's frames.
    EXPECT_EQ(clock.wire,
              frames({frame("Red", "Off"), frame("Tag", "Off"), frame("Green", "Off"), frame("Tag", "On")}));
}

TEST_F(QemTagReaderTest, TheDebugLineNamesTheReaderAndShowsOnlyTheTagsLastFour)
{
    // The file must be written before the reader is built, which is why this test makes its own
    // instead of using the fixture's.
    station.writeFile(core::TillSettingsPath, "[Debug]\nQemTag=1\n");
    TFrmQemTagging debugging{parts.context};
    debugging.Connect(NetworkPort);
    network.present(Reader7HeadB, SomeTag);

    debugging.ReadTag(3).result();

    ASSERT_EQ(parts.screen.messages.size(), 1u);
    // The tag has twelve characters: eight are masked and 0201 remains. The B is head 2 of reader
    // 7.
    EXPECT_EQ(parts.screen.messages[0], "7:  Head BTag ********0201") << "under the reader's number, not the pump's";
}

}  // namespace
}  // namespace qem::till::drivers::qemtag
