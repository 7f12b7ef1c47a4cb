// Sound events: the mailbox flags the sound program polls, and the wave files, through a player
// that records instead of playing.

#include "till/devices/soundevents.h"

#include "platform/ini/inifile.h"
#include "testing/station/tempstation.h"
#include "till/devices/soundeffectplayer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qem::till::devices {
namespace {

// Keeps the paths in the order played and never opens them, so no wave file has to exist.
class RecordingPlayer final : public WavePlayer {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file); }
    void stop() override {}

    std::vector<std::filesystem::path> played;
};

// The sound card is off in a new SoundEvents, so a test that expects a sound must switch it on
// first.
class SoundEventsTest : public testing::station::StationTest {
protected:
    std::filesystem::path media(const char* name) const { return station.root() / "Windows" / "Media" / name; }

    RecordingPlayer player;
    std::vector<std::string> log;
    SoundEvents sounds{player, [this](const std::string& line) { log.push_back(line); }};
};

TEST_F(SoundEventsTest, AnEventRaisesItsFlagInTheMailboxAndPlaysItsWaveFile)
{
    // The event table spells the folder WINDOWS, while the expected paths use Windows, the name of
    // the folder made here.
    std::filesystem::create_directories(station.root() / "Windows" / "Media");
    sounds.setSoundCardEnabled(true);
    sounds.SignalSoundEvent(DoGoodScan);
    sounds.SignalSoundEvent(DoBadScan);

    // Opened after both events, to look at the keys themselves: exactly two are there, so raising
    // one flag does not write the other five.
    const ini::IniFile mailbox(qem::settings::MivoSndIni::path);
    EXPECT_EQ(mailbox.path(), station.root() / "Windows" / "MivoSnd.Ini");
    const qem::settings::MivoSndIniFile flags;
    EXPECT_EQ(flags.text(qem::settings::mivosnd::Main::DoGoodScan), "1");
    EXPECT_EQ(flags.text(qem::settings::mivosnd::Main::DoBadScan), "1");
    EXPECT_EQ(mailbox.readSection(qem::settings::mivosnd::Main::section).size(), 2u);
    EXPECT_EQ(player.played,
              (std::vector<std::filesystem::path>{media("ding.wav"), media("Windows XP Critical Stop.wav")}));
}

TEST_F(SoundEventsTest, WithTheSoundCardOffTheFlagIsRaisedAndNoWaveFileTouched)
{
    sounds.SignalSoundEvent(DoCall);
    // Called directly as well, to show that the card setting is checked on this path and not just
    // when signalling.
    sounds.PlaySoundEvent(DoSale);
    EXPECT_TRUE(qem::settings::MivoSndIniFile().read(qem::settings::mivosnd::Main::DoCall));
    EXPECT_TRUE(player.played.empty());
}

TEST_F(SoundEventsTest, EventsOutsideOneToSevenWriteAndPlayNothing)
{
    sounds.setSoundCardEnabled(true);
    // 0 and 8 lie just outside the range, and -1 would index before the table.
    for (const int event : {0, 8, -1}) sounds.SignalSoundEvent(event);
    // The mailbox is created by the first flag written, so its absence proves that nothing was.
    EXPECT_FALSE(std::filesystem::exists(station.root() / "Windows" / "MivoSnd.Ini"));
    EXPECT_TRUE(player.played.empty());
}

TEST_F(SoundEventsTest, AMailboxThatCannotBeWrittenIsLoggedAndTheSoundStillPlays)
{
    // A directory in the place of the file makes the write fail.
    std::filesystem::create_directories(station.root() / "Windows" / "MivoSnd.Ini");
    sounds.setSoundCardEnabled(true);
    EXPECT_NO_THROW(sounds.SignalSoundEvent(DoError));
    EXPECT_EQ(log.size(), 1u);
    // The log line and the sound together show that the failed write did not end the call.
    EXPECT_EQ(player.played.size(), 1u);
}

TEST(SoundEffectPlayer, AFileThatCannotPlayIsIgnoredWithoutFailing)
{
    SoundEffectPlayer player;
    EXPECT_NO_THROW(player.play("/no/such/ding.wav"));
    EXPECT_NO_THROW(player.play("/no/such/chimes.wav"));
    // Lets Qt handle what is still pending, so a failure that is reported late comes up within
    // this test.
    QCoreApplication::processEvents();
    player.stop();
}

}  // namespace
}  // namespace qem::till::devices
