/*
 * Runs a child process and the test process against one ini file at the same time, to check that
 * no write is lost and no read meets a partial file. The two sides open their own IniFile on one
 * path and meet only through that file. In the first test both sides write, each to its own
 * section; in the second the child keeps rewriting a counter while the parent reads.
 */
#include "platform/ini/inifile.h"

#include "testing/process/childprocess.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::ini {
namespace {

constexpr const char* sharedPath = "C:\\QemPos\\QemPos.Ini";
constexpr int rounds = 150;

using qem::testing::process::ChildProcess;

void writeKeys(const char* section)
{
    IniFile ini(sharedPath);
    for (int i = 0; i < rounds; ++i)
        ini.writeInteger(section, "Key" + std::to_string(i), i);
}

class IniConcurrency : public qem::testing::station::StationTest {};

TEST_F(IniConcurrency, WritersInTwoProcessesLoseNoWrite)
{
    station.writeFile(sharedPath, "");
    ChildProcess child([] { writeKeys("Child"); });
    ASSERT_TRUE(child.started());
    writeKeys("Parent");
    ASSERT_TRUE(child.succeeded());

    const IniFile ini(sharedPath);
    // A writer that put back a copy taken before the other side's write would drop keys, and one
    // section would hold fewer than 150.
    EXPECT_EQ(ini.readSection("Child").size(), std::size_t(rounds));
    EXPECT_EQ(ini.readSection("Parent").size(), std::size_t(rounds));
    for (int i = 0; i < rounds; ++i) {
        EXPECT_EQ(ini.readInteger("Child", "Key" + std::to_string(i), -1), i);
        EXPECT_EQ(ini.readInteger("Parent", "Key" + std::to_string(i), -1), i);
    }
}

TEST_F(IniConcurrency, AReaderNeverSeesAHalfWrittenFile)
{
    // Counter stands at the start and Last at the end, with 400 padding lines between, so a file
    // cut short would read Last as its default 0.
    std::string text = "[Main]\r\nCounter=0\r\n[Padding]\r\n";
    for (int i = 0; i < 400; ++i)
        text += "Line" + std::to_string(i) + "=" + std::string(40, 'x') + "\r\n";
    text += "[Tail]\r\nLast=1\r\n";
    station.writeFile(sharedPath, text);

    ChildProcess writer([] {
        IniFile ini(sharedPath);
        for (int i = 1; i <= rounds; ++i)
            ini.writeInteger("Main", "Counter", i);
    });
    ASSERT_TRUE(writer.started());

    const IniFile ini(sharedPath);
    int lastCounter = 0;
    bool writerRunning = true;
    while (writerRunning) {
        writerRunning = writer.running();  // one more full read after the writer ends
        ASSERT_EQ(ini.readInteger("Tail", "Last", 0), 1);
        const int counter = ini.readInteger("Main", "Counter", -1);
        // The reader may miss values or see one twice, but not go back; a missing Counter reads as
        // -1 and fails here too.
        ASSERT_GE(counter, lastCounter);
        lastCounter = counter;
    }
    EXPECT_TRUE(writer.succeeded());
    EXPECT_EQ(lastCounter, rounds);
}

}  // namespace
}  // namespace qem::ini
