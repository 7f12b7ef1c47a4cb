// Which reader a calling pump is read through, by its exact tag type and its loop, how the loop
// lends its line to the reader and gets it back, and what is told when nothing can be read.

#include "till/forecourt/host/tests/tagfixture.h"

#include "till/forecourt/pacing/tests/steppacer.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::host::testing {
namespace {

namespace pumpConfFields = field::PumpConf;

using D = FakeDriverId;
using K = driverkit::TagReaderKind;
using namespace std::chrono_literals;

// Readers and pump loops all hand out this same text, so only the journal tells which of them was
// asked.
constexpr const char* PresentedTag = "0A0B0C0D0E0F";

class TagDispatch : public TagHostTest {
protected:
    TagDispatch()
    {
        // Registration happens here because tagPump() starts the host, which builds its drivers
        // and readers from what is registered by then.
        registerDrivers({D::Gilbarco, D::GilbarcoB, D::WayneDirect, D::WayneDirectB, D::AgwSpd, D::AgwSpd17});
        registerReaders({K::Mpi, K::Imd, K::Mivo, K::GilbarcoTag, K::QemNetwork});
    }

    // Pump 1 on interface 1; its tag reader on `tagInterface`.
    void tagPump(const std::string& pumpType, const std::string& tagType, const std::string& tagInterface = "2")
    {
        // Interface n of the fixture is on COM n+1, which makes n its port index as well: the loop
        // on interface 1 reconnects with Connect(1), a reader on interface 3 with Connect(3).
        setPump(1, {{pumpConfFields::PumpType, pumpType},
                    {pumpConfFields::Interface, "1"},
                    {pumpConfFields::TagEnable, "1"},
                    {pumpConfFields::TagInterface, tagInterface},
                    {pumpConfFields::TagType, tagType}});
        start();
        // The tags can be set only after the start, because the host's start-up is what creates
        // the readers these pointers refer to.
        for (auto& [kind, reader] : readers)
            reader->presented = PresentedTag;
        for (auto& [id, loop] : fakes)
            loop->tagOnLoop = PresentedTag;
    }
};

// One row of the table: a pump's configuration and everything the read may leave behind. The
// journal is compared whole, so a row without calls also proves that the loop's port was not
// touched.
struct DispatchCase {
    const char* name;
    const char* pumpType;
    const char* tagType;
    const char* tagInterface;
    Journal journal;
    bool identified;  // the tag reached the identification
    int attendantClears;
};

class TagTypes : public TagDispatch, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(TagTypes, ReadByTheRowOfTheExactTagType)
{
    const DispatchCase& c = GetParam();
    tagPump(c.pumpType, c.tagType, c.tagInterface);

    EXPECT_EQ(read(1).result(), c.identified);

    EXPECT_EQ(journal, c.journal);
    // A read that succeeds hands over exactly one pair, pump 1 with the presented tag; otherwise
    // the identification must not be called.
    EXPECT_EQ(assigned, c.identified ? (decltype(assigned){{1, PresentedTag}}) : decltype(assigned){});
    EXPECT_EQ(saleAttendantClears, c.attendantClears);
    // start() emptied the log, so the one line counted here comes from the read.
    EXPECT_EQ(errorLog.size(), c.identified ? 0u : 1u) << "a pump that reads nothing is told once";
}

// In the rows that lend the line, the loop closes before the reader connects and reconnects only
// after the reader has closed, so the two never hold it together. None of those rows clears the
// sale attendant; the successful rows that leave the loop open clear it once. The AGWSPD row goes
// through the pump driver itself and needs no separate reader. The same tag type can work on one
// loop and read nothing on another, as "Gilbarco Tagging" does on Wayne Dir and Gilbarco.
INSTANTIATE_TEST_SUITE_P(
    Rows, TagTypes,
    ::testing::Values(
        DispatchCase{"MpiOnGilbarcoLendsTheLoopsLine", "Gilbarco", "MPI Tagging", "2",
                     {"TfrmGilProt.ClosePort", "TfrmMPITag.Connect(2)", "TfrmMPITag.ReadTag(1)", "TfrmMPITag.ClosePort",
                      "TfrmGilProt.Connect(1)"},
                     true, 0},
        DispatchCase{"MpiOnAgw", "AGWSPD/MPD", "MPI Tagging", "2",
                     {"TfrmAgwSpd.ClosePort", "TfrmMPITag.Connect(2)", "TfrmMPITag.ReadTag(1)", "TfrmMPITag.ClosePort",
                      "TfrmAgwSpd.Connect(1)"},
                     true, 0},
        DispatchCase{"MpiOnWayneDirB", "Wayne DirB", "MPI Tagging", "2",
                     {"TfrmWayneDirectB.ClosePort", "TfrmMPITag.Connect(2)", "TfrmMPITag.ReadTag(1)",
                      "TfrmMPITag.ClosePort", "TfrmWayneDirectB.Connect(1)"},
                     true, 0},
        DispatchCase{"MpiOnGilbarcoLoopBReadsNothing", "GilbarcoB", "MPI Tagging", "2", {}, false, 0},
        DispatchCase{"PoleOnGilbarcoLendsTheLoopsLine", "Gilbarco", "Gilbarco", "3",
                     {"TfrmGilProt.ClosePort", "TfrmGilbarcoTag.Connect(3)", "TfrmGilbarcoTag.ReadTag(1)",
                      "TfrmGilbarcoTag.ClosePort", "TfrmGilProt.Connect(1)"},
                     true, 0},
        DispatchCase{"PoleOnGilbarcoLoopBReadsNothing", "GilbarcoB", "Gilbarco", "3", {}, false, 0},
        DispatchCase{"GilbarcoTaggingOnWayneKeepsTheLoopOpen", "Wayne Dir", "Gilbarco Tagging", "3",
                     {"TfrmGilbarcoTag.Connect(3)", "TfrmGilbarcoTag.ReadTag(1)", "TfrmGilbarcoTag.ClosePort"}, true,
                     1},
        DispatchCase{"GilbarcoTaggingOnGilbarcoReadsNothing", "Gilbarco", "Gilbarco Tagging", "3", {}, false, 0},
        DispatchCase{"Mivo", "Gilbarco", "Mivopos", "", {"TfrmMivoTag.ReadTag(1)"}, true, 1},
        DispatchCase{"Network", "Gilbarco", "Qem Tagging", "", {"TFrmQemTagging.ReadTag(1)"}, true, 1},
        DispatchCase{"AgwReadsOnItsOwnLoop", "AGWSPD/MPD", "AGWSPD", "", {"TfrmAgwSpd.ReadTag(1)"}, true, 1},
        DispatchCase{"CaseDiffers", "Gilbarco", "mpi tagging", "2", {}, false, 0},
        DispatchCase{"Unknown", "Gilbarco", "Smart Tag", "2", {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagDispatch, TheWayneDirectLoopRestsAfterItsPortClosesAndOnlyThen)
{
    tagPump("Wayne Dir", "MPI Tagging");
    read(1).result();
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{50ms}));

    setPump(2,
            {{pumpConfFields::PumpType, "Wayne DirB"}, {pumpConfFields::Interface, "1"},
             {pumpConfFields::TagInterface, "2"},
             {pumpConfFields::TagType, "MPI Tagging"}});
    // Pump 2 was configured after the start, so the pump table and the tag settings are loaded
    // again before it is read.
    host().LoadPumpTable();
    host().LoadTagConfig();
    read(2).result();
    // Sleeps add up over both reads: the count is still the 1 from the Wayne Dir pump, so pump 2
    // added none.
    EXPECT_EQ(clock.sleeps().size(), 1u);
}

// The attendant window's read borrows the loop's line between polls only: it waits for a poll
// under way, and a poll waits for it.
TEST_F(TagDispatch, TheAttendantWindowsReadAndThePollsTakeTurns)
{
    // This pacer holds each pause until the test steps it, which lets the test look in while a
    // poll or read is half done. It is set before tagPump() starts the host.
    pacing::testing::StepPacer stepped;
    pollPacer = &stepped;
    // A PetroTec poll pauses after its exchange, and that pause is the gap in which the tag read
    // is requested.
    registerDrivers({D::PetroTec});
    setPump(2, {{pumpConfFields::PumpType, "PetroTec"}, {pumpConfFields::Interface, "1"}});
    tagPump("Wayne Dir", "MPI Tagging");

    int pollsEnded = 0;
    host().startPoll(2, [&] { ++pollsEnded; });
    ASSERT_EQ(stepped.pending(), 1u) << "the PetroTec poll rests after its exchange";
    pacing::Task<bool> reading = host().ReadPumpTagBetweenPolls(1);
    EXPECT_EQ(journal, Journal{"TFrmPetroTecMuliplexer.Poll(2)"}) << "the loop keeps its line while a poll runs";

    // One step ends the poll's rest. The waiting read then closes the Wayne port and stops at its
    // own pause, so the loop's line is out on loan when the next poll is requested.
    ASSERT_TRUE(stepped.step());
    EXPECT_EQ(pollsEnded, 1);
    EXPECT_EQ(journal.back(), "TfrmWayneDirect.ClosePort") << "the read began once the poll had ended";
    host().startPoll(2, [&] { ++pollsEnded; });
    EXPECT_EQ(journal.back(), "TfrmWayneDirect.ClosePort") << "the next poll waits for the read";

    // The remaining pauses run out here. The result is taken only once the task is done, and the
    // second poll comes last in the journal, after the loop has its port back.
    stepped.runAll();
    ASSERT_TRUE(reading.done());
    EXPECT_TRUE(reading.result());
    EXPECT_EQ(pollsEnded, 2);
    EXPECT_EQ(journal, (Journal{"TFrmPetroTecMuliplexer.Poll(2)", "TfrmWayneDirect.ClosePort", "TfrmMPITag.Connect(2)",
                                "TfrmMPITag.ReadTag(1)", "TfrmMPITag.ClosePort", "TfrmWayneDirect.Connect(1)",
                                "TFrmPetroTecMuliplexer.Poll(2)"}));
}

TEST_F(TagDispatch, TheImdReaderIsClearedAndAskedThriceAndTheThirdTagCounts)
{
    tagPump("Gilbarco", "IMDScan");
    // Three different tags show which answer counts; with equal ones a read that kept the first
    // would pass too.
    reader(K::Imd).reads = {"111", "222", "333"};

    EXPECT_TRUE(read(1).result());

    // No port call appears: this reader works without borrowing the loop's line.
    EXPECT_EQ(journal, (Journal{"TfrmIMDTag.ClearNumber(1)", "TfrmIMDTag.ReadTag(1)", "TfrmIMDTag.ReadTag(1)",
                                "TfrmIMDTag.ReadTag(1)"}));
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{10ms, 10ms, 10ms}));
    EXPECT_EQ(assigned, (decltype(assigned){{1, "333"}}));
}

TEST_F(TagDispatch, TheLoopGetsItsLineBackWhenTheReaderFailsAndTheCauseIsToldOnce)
{
    tagPump("Gilbarco", "MPI Tagging");
    // The reader exists only after tagPump(), so the failure is arranged here. The fake notes the
    // Connect before it throws, which is why the failed attempt is in the journal.
    reader(K::Mpi).failConnect = true;

    EXPECT_FALSE(read(1).result());
    EXPECT_FALSE(read(1).result());

    // Each of the two reads gives the same four calls: the reader is closed even though it never
    // opened, and the loop reconnects afterwards. The second read tries again in full although the
    // cause is no longer logged.
    EXPECT_EQ(journal, (Journal{"TfrmGilProt.ClosePort", "TfrmMPITag.Connect(2)", "TfrmMPITag.ClosePort",
                                "TfrmGilProt.Connect(1)", "TfrmGilProt.ClosePort", "TfrmMPITag.Connect(2)",
                                "TfrmMPITag.ClosePort", "TfrmGilProt.Connect(1)"}));
    EXPECT_TRUE(assigned.empty());
    EXPECT_EQ(errorsWith("Pump 1 - tag read failed - reader port will not open"), 1);
}

TEST_F(TagDispatch, AnEmptyTagStillGoesToTheIdentificationWhichRefusesIt)
{
    tagPump("Gilbarco", "Qem Tagging");
    // tagPump() gave every reader a tag, so it is emptied afterwards. The fixture records the tag
    // before answering, so a refused one still shows in `assigned`.
    reader(K::QemNetwork).presented.clear();
    identificationAccepts = false;
    EXPECT_FALSE(read(1).result());
    EXPECT_EQ(assigned, (decltype(assigned){{1, ""}}));
}

TEST_F(TagDispatch, TheLineSwitchingIsTracedWithDebugMpi)
{
    settings.DebugMpi = true;
    tagPump("Gilbarco", "Gilbarco", "3");
    read(1).result();
    EXPECT_EQ(screen.messages,
              (std::vector<std::string>{"1: Stop Gil comms-Gil tag", "1: Start Gil comms", "1: END OF COMMAND"}));
}

class TagReadersMissing : public TagHostTest {
protected:
    // The pump driver is registered but no readers are, so the tag types are ones the host knows
    // and yet cannot serve.
    TagReadersMissing() { registerDrivers({D::Gilbarco}); }
};

TEST_F(TagReadersMissing, AReaderThisTillLacksReadsNothingToldOnce)
{
    setPump(1,
            {{pumpConfFields::PumpType, "Gilbarco"}, {pumpConfFields::Interface, "1"},
             {pumpConfFields::TagInterface, "2"},
             {pumpConfFields::TagType, "MPI Tagging"}});
    setPump(2,
            {{pumpConfFields::PumpType, "Gilbarco"}, {pumpConfFields::Interface, "1"},
             {pumpConfFields::TagInterface, "2"},
             {pumpConfFields::TagType, "Mivopos"}});
    start();

    EXPECT_FALSE(read(1).result());
    EXPECT_FALSE(read(1).result());
    EXPECT_FALSE(read(2).result());

    // The missing reader is noticed before the loop's port is closed, so no line is lent to
    // nobody.
    EXPECT_TRUE(journal.empty()) << "the loop keeps its line";
    // Three reads give two lines: the repeat for pump 1 is silent, while pump 2 with its other tag
    // type is told separately.
    EXPECT_EQ(errorLog.size(), 2u);
    EXPECT_EQ(errorsWith("Pump 1 - this till has no reader for tag type \"MPI Tagging\""), 1);
    EXPECT_TRUE(assigned.empty());
}

}  // namespace
}  // namespace qem::till::forecourt::host::testing
