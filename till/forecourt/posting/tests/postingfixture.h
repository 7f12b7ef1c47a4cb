#pragma once
// A demo station with four pumps on which deliveries are posted: the pump files as a driver
// leaves them at the end of a delivery, the posting over a recording screen and a manual clock,
// and reads of what the tables hold afterwards.

#include "platform/clock/manualclock.h"
#include "platform/db/value.h"
#include "tables/fieldnames.h"
#include "platform/log/salelog.h"
#include "till/forecourt/posting/saleposting.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qem::till::forecourt::posting::testing {

class RecordingPostingScreen : public PostingScreen {
public:
    void LogPumpMessage(int pump, const std::string& text) override;
    void RaiseSaleSound() override { ++sounds; }
    void RefreshStackStates() override { ++stackRefreshes; }
    void PrintAutoSaleLine(const std::string& time, int pump, const std::string& money,
                           const std::string& attendant) override;
    void ShowPostingError(int pump, const std::string& text) override;

    int sounds = 0;
    int stackRefreshes = 0;
    bool printerFails = false;
    std::vector<std::string> messages;
    std::vector<std::string> printedLines;
    std::vector<std::string> tileErrors;  // "<pump>:<text>"
};

// A manual clock that also tells the test about every pause the posting takes, so that a test
// can stop a posting between two of its steps as a crash would.
class PostingClock final : public clock::Clock {
public:
    clock::LocalDateTime now() const override { return manual.now(); }
    void sleepFor(std::chrono::milliseconds duration) override;

    clock::ManualClock manual;
    int pauses = 0;
    std::function<void(int pause)> onPause;
};

struct Delivery {
    int pump = 1;
    int hose = 1;
    const char* money = "224.90";
    double litres = 10.0;
    const char* ppl = "22.49";
    std::string attendant = "JOHN";
    std::string accNum{};
};

// Mary's delivery on pump 1, hose 2 (UNLEADED 93 from tank 2).
inline const Delivery MarysDelivery{
    .pump = 1, .hose = 2, .money = "221.30", .litres = 10.0, .ppl = "22.13", .attendant = "MARY"};

class PostingTest : public ::testing::Test {
protected:
    // The demo station is laid out once per suite; each test posts on a copy of its own.
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    PostingTest();

    // The pump file as a driver leaves it once it has read the finished delivery from the pump.
    void deliver(const Delivery& delivery);
    // One poll of a pump with a finished delivery: read, then commit.
    bool poll(int pump);
    // The till starts again: the pump state is taken back from the pump files.
    void restart();
    // Mary's delivery, posted in the mode `autoSale` names, is in every table once and the pump is
    // reset; the journal was cleared with it, so her next delivery books in full.
    void expectMarysDeliveryBookedOnce();
    std::unique_ptr<SalePosting> makePosting();

public:
    static int rowCount(std::string_view alias, std::string_view table);
    // A field of the row whose `keyField` holds `key`.
    static qem::db::Value valueOf(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                             const qem::db::Value& key, qem::db::FieldName field);
    static double numberOf(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                           const qem::db::Value& key, qem::db::FieldName field);
    static text::Currency moneyOf(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                            const qem::db::Value& key, qem::db::FieldName field);
    static void setField(std::string_view alias, std::string_view table, qem::db::FieldName keyField,
                         const qem::db::Value& key, qem::db::FieldName field, const qem::db::Value& value);

protected:
    // How many Error.Log lines start with `prefix`.
    int errorLines(std::string_view prefix) const;
    // The comments of the Sale.Log lines, in the order written.
    std::vector<std::string> saleLogComments() const;

    qem::testing::station::TempStation station;
    PostingClock clock;
    pacing::ClockPacer pacer{clock};
    RecordingPostingScreen screen;
    std::vector<std::string> errorLog;
    log::SaleLog saleLog{clock};
    PumpStates pumps{};
    bool autoSale = false;
    bool printAutoSales = false;
    AccountAutoSale* accountSales = nullptr;
    std::unique_ptr<SalePosting> posting;

private:
    static inline std::unique_ptr<qem::testing::station::TempStation> demo_;
};

text::Currency money(const char* text);

}  // namespace qem::till::forecourt::posting::testing
