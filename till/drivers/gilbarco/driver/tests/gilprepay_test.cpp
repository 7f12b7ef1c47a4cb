// The cashier's pre-pay and authorise-only requests, from the dialog's logic to a simulated pump.

#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/forecourt/manual/prepay.h"
#include "till/forecourt/pumpfile.h"

namespace qem::till::drivers::gilbarco {
namespace {

namespace k = forecourt::pumpkeys;

class GilPrePayTest : public GilLoopTest {
protected:
    GilPrePayTest()
    {
        // The fuel chain the dialog reads: hose 1 of pumps 1 to 3 draws UNLEADED 95 from tank 1.
        tables::CreateGrade();
        tables::CreateTankConfig();
        tables::CreatePumpConfig();
        db::Transaction transaction{db::Database::fromAlias("ConfigData")};
        fillRow("Grade", 1, [](db::Table& row) {
            row.fieldByName(field::Grade::Number).setAsInteger(1);
            row.fieldByName(field::Grade::GradeName).setAsString("UNLEADED 95");
            row.fieldByName(field::Grade::Price1).setAsMoney({money(22.49).raw()});
        });
        fillRow("TankConf", 1, [](db::Table& row) {
            row.fieldByName(field::TankConf::Number).setAsInteger(1);
            row.fieldByName(field::TankConf::GradeNu).setAsInteger(1);
            row.fieldByName(field::TankConf::Grades).setAsString("UNLEADED 95");
        });
        for (int pump = 1; pump <= 3; ++pump)
            fillRow("PumpConf", pump, [pump](db::Table& row) {
                row.fieldByName(field::PumpConf::Number).setAsInteger(pump);
                row.fieldByName(field::PumpConf::Hose1).setAsString("1");
            });
        transaction.commit();
        driver.Connect(LoopPort);
    }

    // The n-th row in table order, as the fuel chain takes it; appended when the table is shorter.
    template <typename Fill>
    static void fillRow(std::string_view table, int position, Fill fill)
    {
        db::Table rows("ConfigData", table);
        rows.open();
        if (rows.recordCount() >= position) {
            rows.setRecNo(position);
            rows.edit();
        } else {
            rows.append();
        }
        fill(rows);
        rows.post();
        rows.close();
    }

    forecourt::manual::PrePayDesk desk(bool prePayMethod)
    {
        return forecourt::manual::PrePayDesk({.prompter = prompter,
                           .pumps = pumps,
                           .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
                           .PumpCount = [] { return 3; },
                           .sendsPresets = [this](int) { return driver.SendsPresets(); },
                           .ShowPrePay = [](const std::string&, int, const std::string&) {}},
                          prePayMethod);
    }

    TfrmGilProt driver{context, gilbarco};
    qem::testing::prompts::ScriptedPrompter prompter;
};

TEST_F(GilPrePayTest, APrePayOfFiftyStopsThePumpThereAndHandsOnAFiftySale)
{
    auto& pump = addPump(1, money(22.49));
    driver.Poll(1);
    ASSERT_EQ(pumps[1].PumpStatus, forecourt::DispenserState::Idle);
    forecourt::PumpFile(1).write(k::PumpType, 200);

    auto prePay = desk(true);
    ASSERT_EQ(prePay.edPumpNumberKeyPress("1"), forecourt::manual::PumpEntry::Accepted);
    ASSERT_TRUE(prePay.lstGradesKeyPress(0));
    ASSERT_TRUE(prePay.edCurrencyChange("50.00"));
    prePay.edLitersKeyPress("50.00");

    driver.Poll(1);
    EXPECT_EQ(pump.preset(), money(50.00));
    EXPECT_FALSE(pumps[1].PumpPresetPending);
    pump.liftNozzle();
    driver.Poll(1);
    pump.deliver(5.0);  // more than 50.00 buys: the pump stops at its preset
    pump.hangUp();
    driver.Poll(1);
    EXPECT_EQ(pump.sale().money, money(50.00));
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    EXPECT_EQ(forecourt::PumpFile(1).read(k::Money), money(50.00));
}

TEST_F(GilPrePayTest, AnAuthoriseOnlyRequestWaitsForThePumpsNextCall)
{
    writeTillSettings("[Protocol]\nAuthorise=1\n");
    auto& pump = addPump(3, money(22.49));
    EXPECT_EQ(desk(false).edPumpNumberKeyPress("3"), forecourt::manual::PumpEntry::Closes);

    driver.Poll(3);
    EXPECT_EQ(pump.status(), Status::Idle);
    EXPECT_TRUE(pumps[3].PumpManualAuth) << "kept for the call";
    pump.liftNozzle();
    driver.Poll(3);
    EXPECT_EQ(pump.status(), Status::PPay);
    EXPECT_FALSE(pumps[3].PumpManualAuth);
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
