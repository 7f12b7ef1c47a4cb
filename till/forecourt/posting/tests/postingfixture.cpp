/*
 * Builds the station a posting test runs on and reads back what the posting left there. A finished
 * delivery goes into a pump file through deliver(), poll() reads and commits it, and restart()
 * puts a fresh posting over state restored from the pump files. The screen and clock record what
 * the posting asks of them. The table readers open their table anew on each call, so they report
 * what is stored at that moment.
 */
#include "till/forecourt/posting/tests/postingfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "platform/db/value.h"
#include "testing/demo/demostationcopy.h"
#include "till/forecourt/pumpstaterestore.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace qem::till::forecourt::posting::testing {

namespace k = domain::pumpfile::pumpkeys;

void RecordingPostingScreen::LogPumpMessage(int pump, const std::string& text)
{
    messages.push_back(std::to_string(pump) + ":" + text);
}

void RecordingPostingScreen::PrintAutoSaleLine(const std::string& time, int pump, const std::string& money,
                                               const std::string& attendant)
{
    // Thrown before the line is kept, so a failed print leaves no entry in printedLines.
    if (printerFails)
        throw std::runtime_error("the slip printer is offline");
    printedLines.push_back(time + "|" + std::to_string(pump) + "|" + money + "|" + attendant);
}

void RecordingPostingScreen::ShowPostingError(int pump, const std::string& text)
{
    tileErrors.push_back(std::to_string(pump) + ":" + text);
}

void PostingClock::sleepFor(std::chrono::milliseconds duration)
{
    // Time moves and the count rises before the hook runs, so the first pause is reported as 1 and
    // an exception from the hook leaves both already updated.
    manual.sleepFor(duration);
    ++pauses;
    if (onPause)
        onPause(pauses);
}

text::Currency money(const char* text) { return text::Currency::fromRaw(qem::db::parseMoney(text).units); }

void PostingTest::SetUpTestSuite()
{
    demo_ = std::make_unique<qem::testing::station::TempStation>();
    ::qem::testing::demo::copyDemoStation(demo_->root(), "demo");
}

void PostingTest::TearDownTestSuite() { demo_.reset(); }

PostingTest::PostingTest()
{
    // The station's aliases name its folders by drive path, so the copy is a station of its own.
    qem::testing::station::copyStation(*demo_, station);
    posting = makePosting();
}

std::unique_ptr<SalePosting> PostingTest::makePosting()
{
    // The posting refers to the fixture's members, so it must not outlive the test. The two mode
    // flags are read through lambdas and may change at any time, but accountSales is copied here:
    // a test that sets it later needs a new makePosting() or restart().
    return std::make_unique<SalePosting>(PostingEnvironment{
        .pumps = pumps,
        .screen = screen,
        .clock = clock,
        .pacer = pacer,
        .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
        .saleLog = saleLog,
        .AutoSaleMode = [this] { return autoSale; },
        .CashierName = [] { return std::string("MANAGER"); },
        .DebugSaleInfo = false,
        .DebugWayneDirectSale = false,
        .PrintAutoSales = [this] { return printAutoSales; },
        .accountSales = accountSales,
    });
}

void PostingTest::deliver(const Delivery& delivery)
{
    domain::pumpfile::PumpFile file(delivery.pump);
    file.apply(domain::pumpfile::PumpFileChanges()
                   .set(k::IdleToDisp, true)
                   .set(k::SaleOK, false)
                   .set(k::Status, "Disp")
                   .set(k::Hose, delivery.hose)
                   .set(k::Attendant, delivery.attendant)
                   .set(k::AccNum, delivery.accNum));
    file.storeSaleData(money(delivery.money), delivery.litres, money(delivery.ppl));
    // Set in memory only; restart() discards it, and the flag is then whatever restorePumpStates
    // puts back.
    pumps[delivery.pump].SaleStepDone[1] = true;
}

bool PostingTest::poll(int pump)
{
    if (!posting->ReadPumpSale(pump))
        return false;
    // Runs the commit to its end before returning. The true that follows says a delivery was
    // found, not that its steps succeeded.
    posting->CommitSale(pump).result();
    return true;
}

void PostingTest::restart()
{
    // Assigned in place because the posting holds a reference to this object. errorLog, screen and
    // clock are kept, so a test can count lines and sounds across the restart.
    pumps = PumpStates{};
    restorePumpStates(pumps, 4);
    posting = makePosting();
}

// Call this last in a test: it posts a second delivery, which changes the totals and row counts
// checked here.
void PostingTest::expectMarysDeliveryBookedOnce()
{
    namespace pumpConf = field::PumpConf;
    namespace tankConf = field::TankConf;
    EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp)) << "the sale completed";
    EXPECT_EQ(rowCount("DispData", "Display"), autoSale ? 0 : 1);
    EXPECT_EQ(rowCount("TempData", "PumpSale"), autoSale ? 0 : 1);
    EXPECT_EQ(rowCount("TempData", "Autosale"), autoSale ? 1 : 0);
    if (autoSale) {
        EXPECT_EQ(valueOf("TempData", "AutoAtt", field::AutoAtt::name, "MARY", field::AutoAtt::count).asInteger(), 1);
        EXPECT_DOUBLE_EQ(numberOf("PermData", "Attend", field::Attend::AttendantName, "MARY",
                                  field::Attend::LiterTotal), 10.0);
        EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConf::Number, 1, pumpConf::ATotalLit2), 10.0);
    }
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConf::Number, 1, pumpConf::TotalLit2), 10.0);
    EXPECT_EQ(moneyOf("ConfigData", "Grade", field::Grade::GradeName, "UNLEADED 93", field::Grade::TotalCurr),
              money("221.30"));
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", field::Totalise::NumberHose, 1, field::Totalise::MTote2), 10.0);
    // 15500 less 10 litres; a step booked twice would leave 15480.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConf::Number, 2, tankConf::Level), 15490.0);
    EXPECT_DOUBLE_EQ(domain::pumpfile::PumpFile(1).read(k::Mechanical(2)), 10.0) << "the next sale's opening reading";

    // The same delivery again: had the journal kept its entries, the tank step would pass as
    // booked and the level would stay at 15490.
    deliver(MarysDelivery);
    ASSERT_TRUE(poll(1));
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConf::Number, 2, tankConf::Level), 15480.0);
}

int PostingTest::rowCount(std::string_view alias, std::string_view table)
{
    qem::db::Table rows(alias, table);
    rows.open();
    return rows.recordCount();
}

qem::db::Value PostingTest::valueOf(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                               const qem::db::Value& key, qem::db::FieldName field)
{
    qem::db::Table rows(alias, table);
    rows.open();
    // A fatal assertion cannot be used in a function that returns a value, so the test is marked
    // failed and goes on; the value returned then means nothing.
    if (!rows.locate(keyField, {key}))
        ADD_FAILURE() << table << " has no row with " << keyField.name << " " << key.asString();
    return rows.fieldByName(field).value();
}

double PostingTest::numberOf(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                             const qem::db::Value& key, qem::db::FieldName field)
{
    return valueOf(alias, table, keyField, key, field).asFloat();
}

text::Currency PostingTest::moneyOf(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                              const qem::db::Value& key, qem::db::FieldName field)
{
    // Takes the raw units, not asFloat(), so amounts compare exactly with money().
    return text::Currency::fromRaw(valueOf(alias, table, keyField, key, field).asMoney().units);
}

void PostingTest::setField(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                           const qem::db::Value& key, qem::db::FieldName field, const qem::db::Value& value)
{
    qem::db::Table rows(alias, table);
    rows.open();
    // On a missing key this leaves only setField; the caller runs on with the field unchanged and
    // the test already failed.
    ASSERT_TRUE(rows.locate(keyField, {key}));
    rows.edit();
    rows.fieldByName(field).setValue(value);
    rows.post();
}

int PostingTest::errorLines(std::string_view prefix) const
{
    int count = 0;
    for (const auto& line : errorLog)
        count += line.starts_with(prefix) ? 1 : 0;
    return count;
}

std::vector<std::string> PostingTest::saleLogComments() const
{
    constexpr std::string_view marker = " COMMENT : ";
    std::vector<std::string> comments;
    std::istringstream lines(station.readFile(std::string(log::SaleLog::TillPath)));
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the line feed only, and a carriage return left on the end would make the
        // comment differ from the expected text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (const auto at = line.find(marker); at != std::string::npos)
            comments.push_back(line.substr(at + marker.size()));
    }
    return comments;
}

}  // namespace qem::till::forecourt::posting::testing
