#pragma once
// A demo station with an open sale on it: the devices record what the sale signals and the
// prompts are scripted per test.

#include "platform/clock/manualclock.h"
#include "platform/db/value.h"
#include "platform/text/regionalsettings.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/core/sale/opensale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qem::till::core::sale::testing {

struct PoleItem {
    std::string description;
    text::Currency lineAmount;
    text::Currency total;
    bool operator==(const PoleItem&) const = default;
};

class RecordingDevices final : public SaleDevices {
public:
    void SignalSoundEvent(int event) override { sounds.push_back(event); }
    void ShowPoleItem(std::string_view description, text::Currency lineAmount, text::Currency saleTotal) override
    {
        pole.push_back({std::string(description), lineAmount, saleTotal});
    }
    void StartPoleIdle() override { ++idleStarts; }

    std::vector<int> sounds;
    std::vector<PoleItem> pole;
    int idleStarts = 0;
};

text::Currency money(const char* text);

// Passes prompts to the script, or, while `recording`, keeps each box's text and answers OK
// (for messages that carry a failure's own text).
class SwitchablePrompter final : public ui::Prompter {
public:
    explicit SwitchablePrompter(qem::testing::prompts::ScriptedPrompter& script) : script_(script) {}
    ui::Answer show(const ui::Message& message) override
    {
        if (!recording)
            return script_.show(message);
        recorded.push_back(message);
        return ui::Answer::Ok;
    }
    std::optional<std::string> input(const ui::InputRequest& request) override { return script_.input(request); }

    bool recording = false;
    std::vector<ui::Message> recorded;

private:
    qem::testing::prompts::ScriptedPrompter& script_;
};

class SaleStationTest : public ::testing::Test {
protected:
    SaleStationTest();

    // Every row of every table of the sale's folders, to compare a station before and after.
    static std::map<std::string, std::vector<std::vector<db::Value>>> snapshot();
    static std::vector<std::vector<db::Value>> rows(std::string_view alias, std::string_view table);
    static int rowCount(std::string_view alias, std::string_view table);
    // The Amount of every row of TempData Void or SaleVoid.
    static std::vector<text::Currency> voidAmounts(std::string_view table);

    // A finished delivery of the grade as the ring window puts it into the open sale.
    void addFuelLine(int pump, int hose, const char* litres, const char* amount, const char* ppl,
                     const std::string& attendant, const std::string& grade = "UNLEADED 95");
    // A pack whose item k is the product number itemPlus[k-1] (0: an empty item), each of
    // quantity 2 at 11.50 (10.00 and 1.50 VAT).
    void addPack(int plu, const std::vector<int>& itemPlus);
    // A weighed item: 15 % VAT, a cost of 80.00 a kilogram, 25 % markup.
    void addWeighedItem(int plu);

    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    qem::testing::station::TempStation station;
    clock::ManualClock clock{clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0})};
    RecordingDevices devices;
    qem::testing::prompts::ScriptedPrompter prompter;
    SwitchablePrompter prompts{prompter};
    SaleEnvironment environment;
    OpenSale sale{environment};
};

}  // namespace qem::till::core::sale::testing
