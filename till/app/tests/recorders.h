/*
 * Test doubles for three interfaces that the start-up code calls. The recording ones store each
 * request in public members that tests read directly, while the player simply ignores its calls,
 * so a test opens no window, starts no process and plays no sound.
 */
#pragma once
// Stand-ins that keep what the till asked of them: the splash, the program starts, the sounds.

#include "common/launch/programlauncher.h"
#include "till/app/splashview.h"
#include "till/devices/waveplayer.h"

#include <string>
#include <vector>

namespace qem::till::app::testing {

// Only show, hide and text calls go into the event list. The other members keep their latest
// value, so their order relative to the events is lost.
class RecordingSplash final : public SplashView {
public:
    void showSplash() override { events.push_back("show"); }
    void hideSplash() override { events.push_back("hide"); }
    void setProgressText(std::string_view text) override { events.push_back("text " + std::string(text)); }
    void setBarMaximum(int maximum) override { barMaximum = maximum; }
    void setBarPosition(int position) override { bar = position; }
    void advanceBar(int step) override { bar += step; }
    void setCompany(std::string_view text) override { company = text; }
    void setLanguageTexts(const std::vector<std::string>& texts) override { languageTexts = texts; }
    // Replaces the earlier list, so after several checks only the findings of the last one remain.
    void setFindings(const std::vector<std::string>& lines) override { findings = lines; }
    void repaint() override {}

    std::vector<std::string> events;
    int barMaximum = 0;
    int bar = 0;
    std::string company;
    std::vector<std::string> languageTexts;
    std::vector<std::string> findings;
};

class RecordingLauncher final : public launch::ProgramLauncher {
public:
    // Copies the text, because a string_view may point at characters that are gone after the call.
    void open(std::string_view stationPath) override { opened.emplace_back(stationPath); }
    std::vector<std::string> opened;
};

class SilentPlayer final : public devices::WavePlayer {
public:
    void play(const std::filesystem::path&) override {}
    void stop() override {}
};

}  // namespace qem::till::app::testing
