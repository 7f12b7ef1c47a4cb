// Loop A from a lifted nozzle to the posting: the call reading and its test, the authorisation
// with its limits, the sale and the reading after it, the test's three verdicts, bulk and Mod87
// pumps, a multi-hose pump, damaged replies that store nothing, and the shift totals.

#include "tables/fieldnames.h"
#include "till/drivers/tokheim/driver/tests/tokloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"

namespace qem::till::drivers::tokheim {
namespace {

namespace k = domain::pumpfile::pumpkeys;

// Drives the loop A driver one poll at a time against a simulated pump. A test changes the pump,
// polls, and then looks at the pump, its pump file, the screen or the recorded sales calls.
class TokADelivery : public TokLoopTest {
protected:
    TokADelivery()
    {
        // With AutoAuth on, a poll authorises a lifted nozzle without further action in the test.
        // The setting is written before the driver connects.
        writeTillSettings("[Protocol]\nAutoAuth=1\n");
        rig.settings.MaxDelGradesEnabled = true;
        driver().Connect(TokheimRig::LoopPort);
    }

    TFrmTokA& driver() { return rig.family.loopA(); }
    void poll(int pump = 1) { driver().Poll(pump); }

    // Pump 1 at 12.34 whose totaliser stands where the till's last sale left it.
    SimulatedPump& readyPump(const PumpSetup& setup = {.number = 1})
    {
        auto& pump = rig.addPump(setup, money(12.34));
        rig.settle(setup.number);
        for (int hose = 1; hose <= pump.layout().hoses(); ++hose) {
            // Pump and file get the same total, 5000 at 12.34, on every hose. If they differed,
            // the next lift would raise a variance instead of an authorisation.
            pump.setTotals(hose, 5000.0, money(61700.00));
            domain::pumpfile::PumpFile(setup.number).write(forecourt::driverkit::saleTotal(hose), money(61700.00));
        }
        // One poll with the nozzle still down, so that a test's lift starts from a pump the driver
        // has already seen idle.
        poll(setup.number);
        return pump;
    }

    long salesCalls(const std::string& call) const
    {
        // Matches the whole recorded text, arguments included, so a count of 1 also proves that a
        // sale was not posted twice.
        return std::count(sales.calls.begin(), sales.calls.end(), call);
    }
};

TEST_F(TokADelivery, ANozzleLiftIsAuthorisedWithItsLimitsAndTheDeliveryIsTestedAndPosted)
{
    auto& pump = readyPump();
    pump.liftNozzle();
    poll();
    ASSERT_TRUE(pump.authorised());
    EXPECT_EQ(pump.authorisedPrice(), money(12.34));
    EXPECT_DOUBLE_EQ(pump.volumeLimit(), 80.0);
    // The money limit follows from the volume limit: 80 at 12.34 is 987.20.
    EXPECT_EQ(pump.moneyLimit(), money(987.20));
    // The default text "14" is read as hexadecimal, so the pump gets 0x14 and not decimal 14.
    EXPECT_EQ(pump.slowDown(), 0x14);
    domain::pumpfile::PumpFile file(1);
    // The reading taken at the lift is kept as the call total, the starting point for testing the
    // sale.
    EXPECT_EQ(file.read(forecourt::driverkit::callTotal(1)), money(61700.00));
    EXPECT_TRUE(file.read(k::IdleToDisp));
    EXPECT_EQ(file.read(k::Hose), 1);

    pump.deliver(10.0);
    poll();
    EXPECT_EQ(rig.screen.statuses[1], "Disp/Pump 1");
    pump.hangUp();
    poll();
    EXPECT_EQ(file.read(k::Money), money(123.40));
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 10.0);
    EXPECT_EQ(file.read(k::PPL), money(12.34));
    EXPECT_TRUE(file.read(k::Step(1)));
    // The sale of 123.40 moves the stored total from 61700.00 to 61823.40, which is what the next
    // lift will be checked against.
    EXPECT_EQ(file.read(forecourt::driverkit::saleTotal(1)), money(61823.40));
    EXPECT_EQ(salesCalls("CommitSale(1)"), 1);
    EXPECT_EQ(rig.screen.statuses[1], "Money/>");
}

struct SaleCase {
    const char* name;
    double litres;
    double totalAfter;  // what the pump's money totaliser says after the sale; 0: as delivered
    std::string tile;
    bool stepOne;
};

class TokASaleTest : public TokADelivery, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(TokASaleTest, TheReadingAfterTheSaleDecidesPostDropOrReadAgain)
{
    const SaleCase& c = GetParam();
    auto& pump = readyPump();
    pump.liftNozzle();
    poll();
    ASSERT_TRUE(pump.authorised());
    if (c.litres > 0)
        pump.deliver(c.litres);
    // Set after the delivery so that it replaces the total the pump would otherwise report.
    if (c.totalAfter > 0)
        pump.setTotals(1, 5010.0, money(c.totalAfter));
    poll();
    pump.hangUp();
    poll();
    EXPECT_EQ(rig.screen.statuses[1], c.tile);
    // Step(1) is set when the reading advanced or stood still, and stays unset when it went back,
    // as the sale is then still open.
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Step(1)), c.stepOne);
    // A sale is either committed or reset, once; a total that went back leads to neither.
    EXPECT_EQ(salesCalls("CommitSale(1)"), c.tile == "Money/>" ? 1 : 0);
    EXPECT_EQ(salesCalls("Reset(1,Equel Totes Tok a single)"), c.tile == "Money/=" ? 1 : 0);
}

// The call total is 61700.00 in all three cases. Ten litres take it to 61823.40, no fuel leaves it
// equal, and 61000.00 lies below it.
INSTANTIATE_TEST_SUITE_P(Verdicts, TokASaleTest,
                         ::testing::Values(SaleCase{"Advanced", 10.0, 0, "Money/>", true},
                                           SaleCase{"Unchanged", 0, 0, "Money/=", true},
                                           SaleCase{"WentBack", 10.0, 61000.00, "Money/Bad Tote", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TokADelivery, CallTotalsThatDifferFromTheLastSaleKeepThePumpUnauthorisedAndRaiseTheVariance)
{
    auto& pump = readyPump();
    // One litre more than the till knows of, worth 12.34, is enough to hold the pump back.
    pump.setTotals(1, 5001.0, money(61712.34));
    pump.liftNozzle();
    poll();
    EXPECT_FALSE(pump.authorised());
    EXPECT_TRUE(rig.pumps[1].PumpVariance);
    EXPECT_EQ(rig.panels, std::vector{forecourt::driverkit::ToteFix::OnCall});
    EXPECT_EQ(rig.screen.statuses[1], "Var/VTote Init");
}

TEST_F(TokADelivery, AFullStackKeepsACallingPumpWaiting)
{
    auto& pump = readyPump();
    // A count equal to the limit already blocks; it need not be exceeded.
    rig.pumps[1].PumpStackCount = static_cast<std::int16_t>(rig.settings.SaleStackLimit);
    pump.liftNozzle();
    poll();
    EXPECT_FALSE(pump.authorised());
}

TEST_F(TokADelivery, ABulkPumpIsAuthorisedAtPrice1AndTheLargestVolumeItsFieldHolds)
{
    auto& pump = readyPump();
    // The flag is written after the pump is ready and before the lift, since the authorisation
    // depends on it.
    domain::pumpfile::PumpFile(1).write(k::BulkEnable, true);
    pump.liftNozzle();
    poll();
    ASSERT_TRUE(pump.authorised());
    EXPECT_EQ(pump.authorisedPrice(), money(1.00));
    EXPECT_EQ(pump.moneyLimit(), money(9999.99));
    // Six digits with three decimals reach 999.999 at most.
    EXPECT_DOUBLE_EQ(pump.volumeLimit(), 999.999) << "9999.99 l does not fit six digits: the largest goes";
    pump.deliver(12.5);
    pump.hangUp();
    poll();
    domain::pumpfile::PumpFile file(1);
    // A bulk sale is filed at ten times the volume shown, 12.5 becoming 125, and charged at the
    // grade's 12.34 instead of the 1.00 sent to the pump.
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 125.0);
    EXPECT_EQ(file.read(k::Money), money(125 * 12.34));
}

TEST_F(TokADelivery, AMod87PumpIsChargedItsVolumeAtThePresetPrice)
{
    auto& pump = readyPump();
    domain::pumpfile::PumpFile(1).write(k::Mod87Enable, true);
    pump.liftNozzle();
    poll();
    pump.deliver(12.5);
    pump.hangUp();
    poll();
    domain::pumpfile::PumpFile file(1);
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 12.5);
    // 12.5 at 12.34 is 154.25; the volume is not multiplied as it is for a bulk pump.
    EXPECT_EQ(file.read(k::Money), money(154.25));
}

TEST_F(TokADelivery, AMultiHosePumpTakesItsPriceTableAndIsAuthorisedForTheHoseItNamesAtTheSecondTry)
{
    auto& pump = rig.addPump({.number = 1, .type = 150}, money(12.34), false);
    // Fewer hoses than the model's four, so the price table has to cover hoses the till does not
    // use.
    rig.pumps[1].PumpHoseCount = 2;
    rig.settle(1);
    rig.pumps[1].PumpPriceChange = true;
    pump.setPrice(money(1.00), 1);  // not Init: the download comes at Idle
    poll();
    // The rig prices hose 2 at 1.00 above hose 1, which lets the test tell the hoses apart by
    // price.
    EXPECT_EQ(pump.price(2), money(13.34));
    EXPECT_EQ(pump.price(3), std::nullopt) << "hoses beyond the pump's count go as 0";

    // The fault strikes one request only, so being authorised within the same poll shows that the
    // driver asked again.
    pump.failNext(Command::DisplayData, Fault::Silent);
    pump.liftNozzle(2);
    poll();
    ASSERT_TRUE(pump.authorised());
    EXPECT_EQ(pump.authorisedPrice(), money(13.34));
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Hose), 2);
    // This pump does not come from readyPump, so no total was set and the call total is zero.
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(forecourt::driverkit::callTotal(2)), text::Currency());
}

TEST_F(TokADelivery, APriceThatCannotGoIsNotSentAndStaysPendingToldOnce)
{
    auto& pump = rig.addPump({.number = 1, .region = 'A'}, money(22.49), false);
    rig.settle(1);
    // Any price other than 22.49 will do, so that the pump visibly still needs the change.
    pump.setPrice(money(9.999));
    rig.pumps[1].PumpPriceChange = true;
    // Drops the bytes sent so far, leaving only those of the two polls below to be counted.
    rig.sentSince();
    poll();
    poll();
    const Bytes sent = rig.sentSince();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 0xA6), 0) << "22.49 in region A needs five digits";
    EXPECT_TRUE(rig.pumps[1].PumpPriceChange);
    // The price is tried at both polls while pending, yet the log gets a single line.
    EXPECT_EQ(rig.errorsWith("Pump 1 price not sent"), 1);
}

struct DamageCase {
    const char* name;
    Command command;
};

class TokADamage : public TokADelivery, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(TokADamage, ADamagedReplyStoresNothingAndIsAskedAgain)
{
    auto& pump = readyPump();
    pump.liftNozzle();
    // The fault waits for the next request of its kind. Totals are asked for at the lift, so that
    // case fails at once; display data is asked for only after the hang-up, so that case is
    // authorised normally first.
    pump.failNext(GetParam().command, Fault::BadComplement);
    poll();
    if (GetParam().command == Command::Totals) {
        EXPECT_FALSE(pump.authorised());
        EXPECT_EQ(domain::pumpfile::PumpFile(1).read(forecourt::driverkit::callTotal(1)), text::Currency());
        // The nozzle is still up and the fault used up, so this poll reads the totals again and
        // authorises.
        poll();
    }
    ASSERT_TRUE(pump.authorised());
    pump.deliver(5.0);
    pump.hangUp();
    if (GetParam().command == Command::DisplayData) {
        poll();
        // A damaged sale reply leaves the step open and the money at zero, which is what makes the
        // next poll ask again.
        EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(k::Step(1)));
        EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Money), text::Currency());
    }
    poll();
    // Both cases end with the same sale, 5 at 12.34 or 61.70, committed once.
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Money), money(61.70));
    EXPECT_EQ(salesCalls("CommitSale(1)"), 1);
}

INSTANTIATE_TEST_SUITE_P(Replies, TokADamage,
                         ::testing::Values(DamageCase{"CallTotals", Command::Totals},
                                           DamageCase{"DisplayData", Command::DisplayData}),
                         [](const auto& info) { return std::string(info.param.name); });

double totaliseLitres(int pump, db::FieldName field)
{
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    // -1 tells a missing row from a row whose total is still 0.
    if (!totalise.findKey({pump}))
        return -1;
    return totalise.fieldByName(field).asFloat();
}

TEST_F(TokADelivery, ShiftTotalsAreFiledSoundOrNotAtAll)
{
    auto& pump = readyPump();
    pump.setTotals(1, 1234567.8, money(4321.00));
    pump.failNext(Command::Totals, Fault::BadComplement);
    EXPECT_FALSE(driver().ReadShiftTotalisers(1).result());
    EXPECT_FALSE(rig.pumps[1].PumpTotesRead);
    EXPECT_EQ(totaliseLitres(1, field::Totalise::CloseEToteL1), 0);

    EXPECT_TRUE(driver().ReadShiftTotalisers(1).result());
    EXPECT_TRUE(rig.pumps[1].PumpTotesRead);
    EXPECT_DOUBLE_EQ(totaliseLitres(1, field::Totalise::CloseEToteL1), 1234567.8);

    {
        // The block closes this table before the driver is asked to file into it again.
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        ASSERT_TRUE(totalise.findKey({1}));
        totalise.deleteRecord();
    }
    // The reading above set the flag, so it is cleared to show that the failed one does not set
    // it.
    rig.pumps[1].PumpTotesRead = false;
    EXPECT_FALSE(driver().ReadShiftTotalisers(1).result()) << "without its row nothing is filed";
    EXPECT_FALSE(rig.pumps[1].PumpTotesRead);

    // A type without a layout gives no reply length to expect, so the driver must fail without
    // sending a byte.
    rig.pumps[1].PumpDispenserType = NoTypeAnswer;
    rig.sentSince();
    EXPECT_FALSE(driver().ReadShiftTotalisers(1).result());
    EXPECT_TRUE(rig.sentSince().empty());
}

}  // namespace
}  // namespace qem::till::drivers::tokheim

namespace qem::till::drivers::tokheim {
namespace {

TEST_F(TokADelivery, APumpsOwnTagReaderAuthorisesThroughTheTillsMatchingAndTheListShowsFourDigits)
{
    auto& pump = readyPump();
    rig.pumps[1].PumpTagEnable = true;
    rig.pumps[1].PumpTagType = "Tokheim";
    rig.settings.DebugTokheim4 = true;
    std::vector<std::string> matched;
    // Stands in for the till's matching and accepts one tag only. It keeps a reference to matched,
    // so no poll may run once the test has ended.
    rig.links.AssignPumpTag = [&matched](int, const std::string& tag) {
        matched.push_back(tag);
        return tag == "54321";
    };
    pump.showTag(12345);
    pump.liftNozzle();
    poll();
    // A refused tag outweighs AutoAuth. The nozzle stays up, and the next poll reads the tag anew.
    EXPECT_FALSE(pump.authorised());
    pump.showTag(54321);
    poll();
    EXPECT_TRUE(pump.authorised());
    EXPECT_EQ(matched, (std::vector<std::string>{"12345", "54321"}));
    const auto& messages = rig.screen.messages;
    // Only the last four digits are shown, 4321 for 54321, while the matching gets the full
    // number.
    EXPECT_NE(std::find(messages.begin(), messages.end(), "1: Tag Nu : 4321"), messages.end());
}

TEST_F(TokADelivery, ATruckStopPresetSendsThePriceOfItsLevelToASingleHosePump)
{
    auto& pump = readyPump();
    // The first index is the price level. The pump stood at 12.34, so 11.50 can only come from
    // level 2.
    rig.config.GradePrice[2][1] = money(11.50);
    driver().PresetPump(1, 2).result();
    EXPECT_EQ(pump.price(), money(11.50));
    const auto& sent = pump.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::UnitPrice), 6);
}

TEST_F(TokADelivery, APrePaidMultiHosePumpIsAuthorisedOnlyForAHoseAtThePrePaidPrice)
{
    // Pump 2 lifts hose 2, pump 4 hose 1; both were pre-paid at hose 1's price.
    for (const auto& [number, hose] : {std::pair{2, 2}, std::pair{4, 1}}) {
        auto& pump = rig.addPump({.number = number, .type = 150}, money(12.34));
        rig.settle(number);
        rig.pumps[number].PumpPresetPending = true;
        // Hose 1 sells at this price and hose 2 at 13.34, so only the lift of hose 1 matches.
        rig.pumps[number].PumpPreset[1] = 12.34;
        rig.pumps[number].PumpPreset[3] = 10;
        pump.liftNozzle(hose);
        poll(number);
        EXPECT_EQ(pump.authorised(), hose == 1) << "pump " << number;
        // The preset is used up by the authorisation; after a refused lift it stays pending.
        EXPECT_EQ(rig.pumps[number].PumpPresetPending, hose != 1) << "pump " << number;
    }
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
