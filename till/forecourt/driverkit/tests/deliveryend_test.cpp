/*
 * Tests how a finished delivery goes from pump to posting, with a pump file on disk and a recorded
 * posting. startDelivery leaves the file as a pending delivery, handOver runs one hand-over to its
 * end, and readAtPump plays the pump. Progress is kept in the file's Step 1 mark and its twin
 * SaleStepDone[1] in memory; a sale marked as read is not asked for again. The cases are told
 * apart by pumpReads and the recorded sales.calls.
 */
#include "till/forecourt/driverkit/deliveryend.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::driverkit::testing {
namespace {

class DeliveryEnd : public DriverKitTest {
protected:
    DeliveryEnd() { settings.PumpCount = 4; }

    // A delivery the driver saw start and not yet posted.
    void startDelivery(int pump)
    {
        // Both values matter: SaleOK false with IdleToDisp also false is no pending delivery, as
        // the last test shows.
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                                   .set(domain::pumpfile::pumpkeys::SaleOK, false)
                                                   .set(domain::pumpfile::pumpkeys::IdleToDisp, true));
    }

    bool handOver(int pump)
    {
        return handOverFinishedDelivery(context, pump, [this] { return readAtPump(); }).result();
    }

    pacing::Task<std::optional<PumpSaleData>> readAtPump()
    {
        // Counted before the answer is decided, so an unanswered request counts too: one silence
        // and one answer make 2.
        ++pumpReads;
        if (!pumpAnswers)
            co_return std::nullopt;
        co_return PumpSaleData{text::Currency::fromRaw(254000), 12.5, text::Currency::fromRaw(203200), alongside};
    }

    domain::pumpfile::PumpFileChanges alongside;
    int pumpReads = 0;
    bool pumpAnswers = true;
};

TEST_F(DeliveryEnd, TheSaleIsReadFromThePumpOnceThenPostedAtEveryPollUntilReset)
{
    startDelivery(3);
    sales.saleReadable = false;  // the posting cannot load it yet
    EXPECT_FALSE(handOver(3));
    sales.saleReadable = true;
    EXPECT_TRUE(handOver(3));

    // The first hand-over stored the sale before the posting refused it, so the second goes
    // straight to posting: one pump read, two ReadPumpSale, one CommitSale.
    EXPECT_EQ(pumpReads, 1);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(3)", "ReadPumpSale(3)", "CommitSale(3)"}));
    const auto file = domain::pumpfile::PumpFile(3).load();
    EXPECT_EQ(file.Sale.Money, text::Currency::fromRaw(254000));
    EXPECT_EQ(file.Sale.Liter, 12.5);
    EXPECT_TRUE(file.Sale.Step[1]);
    EXPECT_TRUE(pumps[3].SaleStepDone[1]);
}

TEST_F(DeliveryEnd, WhatTheDriverKeepsBesideTheSaleIsWrittenWithIt)
{
    startDelivery(1);
    alongside.set(domain::pumpfile::pumpkeys::HoseToClear, 3);
    // The posting refuses, so the step mark and the hose are seen on file before any commit has
    // run.
    sales.saleReadable = false;
    EXPECT_FALSE(handOver(1));

    const auto file = domain::pumpfile::PumpFile(1).contents();
    EXPECT_TRUE(file.read(domain::pumpfile::pumpkeys::Step(1)));
    EXPECT_EQ(file.read(domain::pumpfile::pumpkeys::HoseToClear), 3);
}

TEST_F(DeliveryEnd, APumpThatDoesNotAnswerIsAskedAgainAndNothingIsPostedMeanwhile)
{
    startDelivery(2);
    pumpAnswers = false;
    EXPECT_FALSE(handOver(2));
    EXPECT_FALSE(domain::pumpfile::PumpFile(2).read(domain::pumpfile::pumpkeys::Step(1)));
    pumpAnswers = true;
    EXPECT_TRUE(handOver(2));
    EXPECT_EQ(pumpReads, 2);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(2)", "CommitSale(2)"}));
}

TEST_F(DeliveryEnd, AfterARestartASaleAlreadyReadIsNotAskedForAgain)
{
    startDelivery(1);
    // Stored in the file alone, as an earlier run would leave it; the mark in memory is still
    // false, so the file has to decide.
    domain::pumpfile::PumpFile(1).storeSaleData(text::Currency::fromUnits(10), 5.0, text::Currency::fromUnits(2));
    EXPECT_FALSE(pumps[1].SaleStepDone[1]);  // a fresh till

    EXPECT_TRUE(handOver(1));
    EXPECT_EQ(pumpReads, 0);
    // Still the stored 10 units; a new read would have put raw 254000 here.
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(domain::pumpfile::pumpkeys::Money), text::Currency::fromUnits(10));
}

TEST_F(DeliveryEnd, NoPendingDeliveryHandsNothingOver)
{
    EXPECT_FALSE(handOver(4)) << "no pump file: idle";
    domain::pumpfile::PumpFile(4).apply(domain::pumpfile::PumpFileChanges()
                                            .set(domain::pumpfile::pumpkeys::SaleOK, false)
                                            .set(domain::pumpfile::pumpkeys::IdleToDisp, false));
    EXPECT_FALSE(handOver(4));
    EXPECT_EQ(pumpReads, 0);
    EXPECT_TRUE(sales.calls.empty());
}

}  // namespace
}  // namespace qem::till::forecourt::driverkit::testing
