/*
 * Checks the bytes the writer leaves on disk: the code page conversion, the CR LF after each line,
 * the old content surviving a failure, and the kept start of a file that is added to.
 */
#include "platform/textfile/stationtextfile.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::textfile {
namespace {

using StationTextFile = testing::station::StationTest;

TEST_F(StationTextFile, LinesGoOutInTheStationsCodePageEndedByCrLf)
{
    station.writeFile("C:\\QemPos\\slip.txt", "");
    text::RegionalSettings regional;
    // The empty line still gets its CR LF, and the two UTF-8 bytes of the accented E become the
    // single byte C9.
    writeStationTextFile(station.path("C:\\QemPos\\slip.txt"), {"JOS\u00c9", "", "R 10.00"}, regional);
    EXPECT_EQ(station.readFile("C:\\QemPos\\slip.txt"), "JOS\xc9\r\n\r\nR 10.00\r\n");

    // Code page 1250 puts S with caron at 8A, so the setting passed in decides the byte.
    regional.codePage = 1250;
    writeStationTextFile(station.path("C:\\QemPos\\slip.txt"), {"\u0160"}, regional);
    EXPECT_EQ(station.readFile("C:\\QemPos\\slip.txt"), "\x8a\r\n");
}

TEST_F(StationTextFile, AFileThatCannotBeWrittenKeepsWhatItHeld)
{
    station.writeFile("C:\\QemPos\\slip.txt", "old\r\n");
    text::RegionalSettings unknown;
    unknown.codePage = 99999;
    EXPECT_THROW(writeStationTextFile(station.path("C:\\QemPos\\slip.txt"), {"new"}, unknown), TextFileError);
    EXPECT_EQ(station.readFile("C:\\QemPos\\slip.txt"), "old\r\n");

    // Here the text converts and the write itself fails, because the folder does not exist.
    EXPECT_THROW(writeStationTextFile(station.path("C:\\QemPos\\NoFolder\\slip.txt"), {"new"}), TextFileError);
}

TEST_F(StationTextFile, LinesAfterTheKeptPartReplaceWhatFollowedIt)
{
    const auto file = station.path("C:\\QemPos\\41.Sft");
    std::filesystem::create_directories(file.parent_path());
    writeStationTextFileAfter(file, 100, {"FIRST"});
    EXPECT_EQ(station.readFile("C:\\QemPos\\41.Sft"), "FIRST\r\n") << "a missing file keeps nothing";
    // FIRST and its CR LF are 7 bytes, so the second run cuts off the first run's CAFÉ line before
    // writing it again.
    writeStationTextFileAfter(file, 7, {"CAF\u00c9"});
    writeStationTextFileAfter(file, 7, {"CAF\u00c9"});
    EXPECT_EQ(station.readFile("C:\\QemPos\\41.Sft"), "FIRST\r\nCAF\xc9\r\n") << "written again the same way";
    writeStationTextFileAfter(file, 400, {"LAST"});
    EXPECT_EQ(station.readFile("C:\\QemPos\\41.Sft"), "FIRST\r\nCAF\xc9\r\nLAST\r\n");
}

}  // namespace
}  // namespace qem::textfile
