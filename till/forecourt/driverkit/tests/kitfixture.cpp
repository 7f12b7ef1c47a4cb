/*
 * Records what a driver does to its surroundings as plain strings and lists that a test can
 * compare. contextOn ties these recorders, the clock and the pacer into one DriverContext, which
 * refers to them rather than owning them, so they have to outlive it. registerOneDriver wraps a
 * single driver in a family, so that a registry can be tested with it. The fixture builds its
 * clock and pacer first, then the recorders, then the context.
 */
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <algorithm>

namespace qem::till::forecourt::driverkit::testing {

void RecordingScreen::ShowPumpStatus(DispenserState status, const std::string& text, int pump)
{
    statuses[pump] = std::string(stateWord(status)) + "/" + text;
}

void RecordingScreen::LogPumpMessage(int pump, const std::string& text)
{
    messages.push_back(std::to_string(pump) + ": " + text);
}

bool RecordingSales::ReadPumpSale(int pump)
{
    // Noted before the answer, so a refused read shows in calls as well.
    calls.push_back("ReadPumpSale(" + std::to_string(pump) + ")");
    return saleReadable;
}

pacing::Task<> RecordingSales::CommitSale(int pump)
{
    calls.push_back("CommitSale(" + std::to_string(pump) + ")");
    co_return;
}

pacing::Task<bool> RecordingSales::VerifySaleByTotes(int pump)
{
    calls.push_back("VerifySaleByTotes(" + std::to_string(pump) + ")");
    co_return saleReadable;
}

namespace {

class OneDriverFamily final : public DriverFamily {
public:
    OneDriverFamily(std::vector<int> codes, std::unique_ptr<PumpDriver> driver)
        : codes_(std::move(codes)), driver_(std::move(driver))
    {
    }
    std::optional<PumpPolling> polling(int code) override
    {
        if (std::find(codes_.begin(), codes_.end(), code) == codes_.end())
            return std::nullopt;
        PumpPolling polling;
        // A borrowed pointer: the family keeps the driver, so the polling is good for as long as
        // the family lives.
        polling.driver = driver_.get();
        polling.connectBeforePoll = false;
        return polling;
    }

private:
    std::vector<int> codes_;
    std::unique_ptr<PumpDriver> driver_;
};

}  // namespace

void registerOneDriver(DriverRegistry& registry, std::vector<int> codes,
                       std::function<std::unique_ptr<PumpDriver>(DriverContext&)> make)
{
    // codes is copied and make is called anew at each run of the factory, so two contexts get two
    // separate drivers.
    registry.addFamily([codes = std::move(codes), make = std::move(make)](DriverContext& context) {
        return std::make_unique<OneDriverFamily>(codes, make(context));
    });
}

DriverContext RecordedDrivers::contextOn(clock::Clock& clock, pacing::Pacer& pacer, SerialLineFactory lines,
                                         SaleHandOver* posting)
{
    // A posting passed in replaces the recorder, and sales.calls then gets nothing from this
    // context. The log function captures this, so the object must stay where it is while the
    // context is in use.
    return DriverContext{pumps,  config, settings, polling, posting ? *posting : sales, screen, links, clock, pacer,
                         [this](const std::string& line) { errorLog.push_back(line); },
                         std::move(lines)};
}

DriverContextParts::DriverContextParts(clock::Clock& clock, pacing::Pacer& pacer, SerialLineFactory lines,
                                       SaleHandOver* posting)
    : context{contextOn(clock, pacer, std::move(lines), posting)}
{
}

long RecordedDrivers::errorsWith(const std::string& text) const
{
    return std::count_if(errorLog.begin(), errorLog.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

DriverKitTest::DriverKitTest() : DriverContextParts(clock, pacer)
{
    links.ShowPumpNotice = [this](int pump, const std::string& notice) { notices[pump].push_back(notice); };
}

}  // namespace qem::till::forecourt::driverkit::testing
