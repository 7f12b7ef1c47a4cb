/*
 * Tests raw printing through TRAWPrinter and CupsSpooler, from the queue name check to the bytes
 * that reach a backend. One test points at a socket that does not exist; the fixture's tests use a
 * private scheduler whose capture queue stores what it receives. Between them they cover exact
 * bytes, unknown queues, cancelled jobs and the default queue.
 */
#include "common/printer/cupsspooler.h"
#include "common/printer/rawprinter.h"
#include "common/printer/tests/privatecupsdsuite.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace qem::printer {
namespace {

using namespace std::string_literals;
using testing::PrivateCupsd;

constexpr auto jobTimeout = std::chrono::seconds(20);

TEST(CupsQueueName, OnlyNamesTheSchedulerAcceptsAreSent)
{
    // Bytes above ASCII are accepted, while blanks, control characters, quotes, slashes, '?' and
    // '#' are not. The longest name allowed is 127 bytes.
    const std::pair<std::string, bool> cases[] = {
        {"Receipt", true},
        {"Star_TSP100-2", true},
        {"Caf\xC3\xA9", true},
        {"", false},
        {"Star TSP100", false},
        {"../admin", false},
        {"a/b", false},
        {"a\\b", false},
        {"a?x=1", false},
        {"a#b", false},
        {"a'b", false},
        {"a\"b", false},
        {"tab\there", false},
        {std::string(127, 'p'), true},
        {std::string(128, 'p'), false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(isValidQueueName(name), valid) << '"' << name << '"';
}

TEST(CupsSpoolerDown, NothingPrintsAndNothingClaimsSuccess)
{
    CupsSpooler spooler({"/nonexistent/qem-cups.sock", 0});
    TRAWPrinter printer(spooler);
    EXPECT_FALSE(printer.GetDefaultPrinter());
    printer.PrinterName = "Receipt";
    EXPECT_FALSE(printer.BeginDoc());
    EXPECT_FALSE(printer.WriteLn("ABC"));
    // No printer was ever opened, so the job still counts as closed.
    EXPECT_TRUE(printer.EndDoc());
}

class PrivateCupsdTest : public testing::PrivateCupsdSuite<> {
protected:
    static void SetUpTestSuite() { startScheduler({"capture"}); }

    void SetUp() override
    {
        requireScheduler();
        // Checked here again because a skip or failed assertion raised inside the call above would
        // end only that call, not SetUp.
        if (server)
            spooler.emplace(server->server());
    }

    std::optional<CupsSpooler> spooler;
};

TEST_F(PrivateCupsdTest, RawJobArrivesWithItsBytesUnchanged)
{
    TRAWPrinter printer(*spooler);
    printer.PrinterName = "capture";
    printer.DocumentTitle = "Draw";
    ASSERT_TRUE(printer.BeginDoc());
    // The s suffix keeps the literal's full length; as a plain C string it would end at the zero
    // byte, after 1B 70.
    EXPECT_TRUE(printer.Write("\x1B\x70\x00\x7F\xFF"s));
    EXPECT_TRUE(printer.WriteLn("Total   R  12.50"));
    printer.NewLine();
    printer.NewPage();
    EXPECT_TRUE(printer.WriteLn("\x1B\x69\x00\x1E"s));
    ASSERT_TRUE(printer.EndDoc());

    // WriteLn ends in LF CR, NewLine sends a lone LF and NewPage a lone form feed. The literals
    // are joined before the suffix applies, so the zero bytes count here too.
    EXPECT_EQ(server->takeCapturedJob(jobTimeout),
              "\x1B\x70\x00\x7F\xFF"
              "Total   R  12.50\x0A\x0D"
              "\x0A\x0C"
              "\x1B\x69\x00\x1E\x0A\x0D"s);
}

TEST_F(PrivateCupsdTest, UnknownQueueOpensNoJob)
{
    // One name is well formed but unknown; the other holds a slash, which no queue name may.
    for (const char* name : {"NoSuchPrinter", "../capture"}) {
        SCOPED_TRACE(name);
        TRAWPrinter printer(*spooler);
        printer.PrinterName = name;
        EXPECT_FALSE(printer.BeginDoc());
        EXPECT_FALSE(printer.WriteLn("lost"));
        EXPECT_TRUE(printer.EndDoc());
    }
    EXPECT_FALSE(server->hasCapturedJob());
}

TEST_F(PrivateCupsdTest, DestroyingWithAPageOpenCancelsTheJob)
{
    {
        TRAWPrinter printer(*spooler);
        printer.PrinterName = "capture";
        ASSERT_TRUE(printer.BeginDoc());
        ASSERT_TRUE(printer.WriteLn("half a receipt"));
    }
    // Leaving the block destroyed the printer with its page open, which aborts the job.
    EXPECT_EQ(server->newestJobState("capture"), IPP_JSTATE_CANCELED);
    EXPECT_FALSE(server->hasCapturedJob());
}

TEST_F(PrivateCupsdTest, EmptyPrinterNamePrintsOnTheSchedulersDefault)
{
    // CUPS takes its default from these variables ahead of the scheduler's own.
    if (std::getenv("LPDEST") || std::getenv("PRINTER"))
        GTEST_SKIP() << "LPDEST or PRINTER overrides the scheduler's default";
    server->setDefaultQueue("capture");
    TRAWPrinter printer(*spooler);
    ASSERT_TRUE(printer.BeginDoc());
    // The name that was looked up is stored back in the component.
    EXPECT_EQ(printer.PrinterName, "capture");
    printer.WriteLn("on the default");
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_EQ(server->takeCapturedJob(jobTimeout), "on the default\x0A\x0D");
}

}  // namespace
}  // namespace qem::printer
