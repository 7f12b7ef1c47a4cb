// The road of each pay type and the check of an amount tendered, without a station.

#include "till/core/payment/paymentroad.h"
#include "till/core/payment/tendercheck.h"

#include "platform/text/convert.h"

#include <gtest/gtest.h>

namespace qem::till::core::payment {
namespace {

// One call of roadFor and the road it must return. siteRow is empty where no site pay type stands
// behind the position.
struct RoadCase {
    int position;
    std::optional<PayTypeRow> siteRow;
    bool blockDebtor;
    PaymentRoad road;
};

TEST(PaymentRoad, EachPayTypePositionTakesItsRoad)
{
    // These two rows differ in the flag that decides the road of a site pay type: true opens the
    // tender window, false completes at once.
    const PayTypeRow voucher{7, "VOUCHER", true};
    const PayTypeRow fleet{8, "FLEET", false};
    // The later rows mark the edges. Position 15 with a row still opens the tender window, while
    // 16 with the same row gives Nothing, as do 0 and a site position such as 9 that has no row.
    const RoadCase cases[] = {
        {1, std::nullopt, false, PaymentRoad::CashWindow},
        {2, std::nullopt, false, PaymentRoad::CompleteAtOnce},
        {3, std::nullopt, false, PaymentRoad::CompleteAtOnce},
        {4, std::nullopt, false, PaymentRoad::AccountRingOff},
        {4, std::nullopt, true, PaymentRoad::DebtorBlocked},
        {5, std::nullopt, false, PaymentRoad::CompleteAtOnce},
        {6, std::nullopt, false, PaymentRoad::CodRingOff},
        // BlockDebtor concerns the Debtor pay type only.
        {1, std::nullopt, true, PaymentRoad::CashWindow},
        {7, voucher, false, PaymentRoad::TenderWindow},
        {8, fleet, false, PaymentRoad::CompleteAtOnce},
        {15, voucher, false, PaymentRoad::TenderWindow},
        {9, std::nullopt, false, PaymentRoad::Nothing},
        {0, std::nullopt, false, PaymentRoad::Nothing},
        {16, voucher, false, PaymentRoad::Nothing},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the message tells
    // which position failed.
    for (const auto& c : cases)
        EXPECT_EQ(roadFor(c.position, c.siteRow, c.blockDebtor), c.road)
            << "position " << c.position << (c.blockDebtor ? " blocked" : "");
}

TEST(PaymentRoad, FixedPayTypesCarryTheNamesThePayTypeTotalsAreFoundBy)
{
    const char* names[] = {"Cash", "Card", "Cheque", "Debtor", "BankTransfer", "COD Account"};
    // Positions count from 1 and the array from 0, so position 4 is compared with names[3],
    // "Debtor".
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(fixedPayTypeName(position), names[position - 1]);
    // 7 is the first position past the fixed pay types, and it gives an empty name instead of an
    // error.
    EXPECT_EQ(fixedPayTypeName(7), "");
}

// Amounts are kept as text so that a row reads as it would be typed. The expected ones go through
// strToCurr before they are compared.
struct TenderCase {
    const char* typed;
    const char* total;
    TenderComparison comparison;
    TenderVerdict verdict;
    const char* tendered;
    const char* change;
};

TEST(TenderCheck, AmountsAreComparedAndChangeWorkedOutAgainstTheUnroundedTotal)
{
    using enum TenderComparison;
    using enum TenderVerdict;
    const TenderCase cases[] = {
        {"", "47.30", Rounded, NoAmount, "0", "0"},
        {"abc", "47.30", Rounded, NoAmount, "0", "0"},
        {"40.00", "47.30", Rounded, TooSmall, "40.00", "0"},
        {"47.30", "47.30", Rounded, Accepted, "47.30", "0"},
        {"50", "47.30", Rounded, Accepted, "50.00", "2.70"},
        // Both sides round to 47.30: accepted, the change against the unrounded 47.3049.
        {"47.297", "47.3049", Rounded, Accepted, "47.30", "-0.0049"},
        // The tender window compares as typed.
        {"47.30", "47.3049", Unrounded, TooSmall, "47.30", "0"},
        {"47.3049", "47.3049", Unrounded, Accepted, "47.3049", "0"},
        {"100", "47.3049", Unrounded, Accepted, "100", "52.6951"},
    };
    for (const auto& c : cases) {
        // Settings built in place keep the typed text from being read by the current regional
        // settings. The rounded rows count on two currency decimals, which turn 47.297 into 47.30.
        const TenderCheck check =
            checkTender(c.typed, text::strToCurr(c.total), c.comparison, text::RegionalSettings{});
        SCOPED_TRACE(std::string("tendered \"") + c.typed + "\" against " + c.total);
        EXPECT_EQ(check.verdict, c.verdict);
        // Without an amount the verdict is all that is compared, so the "0" columns of those rows
        // are placeholders.
        if (c.verdict == NoAmount)
            continue;
        EXPECT_EQ(check.tendered, text::strToCurr(c.tendered));
        // Change is compared for accepted tenders alone. The "0" in a TooSmall row is not checked.
        if (c.verdict == Accepted) {
            EXPECT_EQ(check.change, text::strToCurr(c.change));
        }
    }
}

}  // namespace
}  // namespace qem::till::core::payment
