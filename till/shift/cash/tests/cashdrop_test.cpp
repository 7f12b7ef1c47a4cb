// Cash drops from the window's logic to the tables: what may leave the drawer, cash or cheque,
// typed or counted, and what a refusal leaves behind.

#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "till/shift/cash/cashdrop.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/catalogue.h"
#include "tables/initialrows.h"
#include "till/devices/soundevents.h"
#include "till/shift/cash/tests/cashstation.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qem::till::shift::cash::testing {
namespace {

using ui::MessageKind;

// One message the case expects, which run() answers with Ok.
struct Box {
    MessageKind kind;
    const char* text;
};

// What the DropType row should hold for one denomination. The column is counted from 1, as in the
// field names.
struct CountedColumn {
    int column;
    const char* money;
    std::int64_t count;
};

// The defaults describe a drop that books nothing and still closes the window: row 1 keeps its
// 550.00, row 3 its 0, and there is no log row, count or sound. A case spells out just what
// differs from that.
struct DropCase {
    const char* name;
    bool showMoney = false;
    bool counting = false;
    DropTender tender = DropTender::Cash;
    // 0 leaves the grid untouched; other values are row positions from 1.
    int payTypeRow = 0;  // Enter on this row of the pay-type grid
    // Pairs of denomination column, counted from 1, and the text typed into its count cell.
    std::vector<std::pair<int, const char*>> counts = {};
    // Ignored when counting, because run() then books the amount that the count gives.
    const char* typed = "";
    std::vector<Box> boxes = {};  // shown in this order, before the bag number is asked
    // Outcome: the pay types' drops, the DropLog row, the DropType row's counted columns.
    const char* cashDrop = "550.00";
    const char* chequeDrop = "0";
    // Null means the drop is refused. It also tells run() not to expect the question for the bag
    // number.
    const char* logged = nullptr;
    // A cheque drop is expected to read back as "Chequ", five letters.
    const char* loggedTill = "Cash";
    std::vector<CountedColumn> dropType = {};
    std::vector<int> sounds = {};
    // Set in the cases that book cash; the booked cheque leaves it false.
    bool stopsWarning = false;
    // Whether the window may close after the attempt. An amount of zero or below, or one that is
    // no number, keeps it open, while typing more than may leave closes it.
    bool closes = true;
};

constexpr const char* kPleaseAboveZero = "Please enter an amount above 0.";

const std::vector<DropCase>& dropCases()
{
    // In the last case columns 10 and 11 use up the voucher's 50.00 (10.00 + 40.00). Column 12 is
    // then refused and stored as zero, while the earlier columns stay and are booked to cash:
    // 550.00 + 50.00 = 600.00. Where every count is refused, the total is zero, so booking adds
    // the message about an amount above 0.
    static const std::vector<DropCase> cases = {
        {.name = "typed cash equal to what may leave", .typed = "1500.00", .cashDrop = "2050.00", .logged = "1500.00",
         .stopsWarning = true},
        {.name = "typed cash one cent over",
         .typed = "1500.01",
         .boxes = {{MessageKind::Information, CashDrop::NotEnoughForDrop}},
         .sounds = {devices::DoBadScan, devices::DoBadScan}},
        {.name = "zero", .typed = "0", .boxes = {{MessageKind::Information, kPleaseAboveZero}}, .closes = false},
        {.name = "negative",
         .typed = "-20.00",
         .boxes = {{MessageKind::Information, kPleaseAboveZero}},
         .closes = false},
        {.name = "not a number",
         .typed = "20,00",
         .boxes = {{MessageKind::Error, "'20,00' is not a valid floating point value"}},
         .closes = false},
        {.name = "cheque equal to row 3",
         .showMoney = true,
         .tender = DropTender::Cheque,
         .typed = "250.00",
         .chequeDrop = "250.00",
         .logged = "250.00",
         .loggedTill = "Chequ"},
        {.name = "cheque one cent over, without a sound",
         .showMoney = true,
         .tender = DropTender::Cheque,
         .typed = "250.01",
         .boxes = {{MessageKind::Information, CashDrop::NotEnoughForDrop}}},
        {.name = "counted cash, checked against the cash pay type",
         .counting = true,
         .counts = {{13, "3"}, {7, "2"}},
         .cashDrop = "852.00",
         .logged = "302.00",
         .dropType = {{13, "300.00", 3}, {7, "2.00", 2}, {1, "0", 0}},
         .stopsWarning = true},
        {.name = "counted with a cell that is no whole number",
         .counting = true,
         .counts = {{13, "x"}, {12, "2"}, {11, "1.5"}},
         .cashDrop = "650.00",
         .logged = "100.00",
         .dropType = {{13, "0", 0}, {12, "100.00", 2}, {11, "0", 0}},
         .stopsWarning = true},
        {.name = "counted above the cash pay type",
         .counting = true,
         .counts = {{14, "8"}},
         .boxes = {{MessageKind::Information, CashDrop::NotEnoughForCount},
                   {MessageKind::Information, kPleaseAboveZero}},
         .closes = false},
        {.name = "counted below zero",
         .counting = true,
         .counts = {{12, "-2"}},
         .boxes = {{MessageKind::Information, CashDrop::NegativeCount}, {MessageKind::Information, kPleaseAboveZero}},
         .closes = false},
        {.name = "counted against a pay type without drawer money",
         .showMoney = true,
         .counting = true,
         .payTypeRow = 2,
         .counts = {{12, "1"}},
         .boxes = {{MessageKind::Information, CashDrop::CannotDropPayType},
                   {MessageKind::Information, CashDrop::NotEnoughForCount},
                   {MessageKind::Information, kPleaseAboveZero}},
         .closes = false},
        {.name = "counted against the site's pay type, booked to cash",
         .showMoney = true,
         .counting = true,
         .payTypeRow = 7,
         .counts = {{11, "2"}},
         .cashDrop = "590.00",
         .logged = "40.00",
         .dropType = {{11, "40.00", 2}},
         .stopsWarning = true},
        {.name = "counted up to the site's pay type, and one column above it",
         .showMoney = true,
         .counting = true,
         .payTypeRow = 7,
         .counts = {{10, "1"}, {11, "2"}, {12, "1"}},
         .boxes = {{MessageKind::Information, CashDrop::NotEnoughForCount}},
         .cashDrop = "600.00",
         .logged = "50.00",
         .dropType = {{10, "10.00", 1}, {11, "40.00", 2}, {12, "0", 0}},
         .stopsWarning = true},
    };
    return cases;
}

class CashDropTest : public CashStationTest {
protected:
    // Puts the shift tables back to the seeded state, so the cases do not build on one another.
    static void startShiftAgain()
    {
        auto shift = db::Database::fromAlias("TempData");
        // PayType has to be emptied too. seedShiftPayTypes appends the voucher row, and a second
        // one would raise the cash that may leave by another 50.00.
        for (const char* table : {"PayType", "DropLog", "DropType"})
            shift.emptyTable(table);
        // The initial rows must be back before seeding, which edits rows 1 to 3 by position and
        // expects its new row to become row 7.
        for (const auto& row : tables::initialRows(tables::Folder::TempData, "PayType")) {
            db::Table payType("TempData", "PayType");
            payType.open();
            payType.append();
            for (const auto& value : row)
                payType.fieldByName(value.field).setValue(value.value);
            payType.post();
        }
        seedShiftPayTypes();
    }

    // Plays one case through CashDrop in the order of the window: modes, tender, pay type, counts,
    // then booking. The expected messages are queued first, because they appear during the calls
    // below.
    CashDrop::Booked run(const DropCase& c)
    {
        setModes(c.showMoney, c.counting);
        CashDrop drop(services, view);
        for (const Box& box : c.boxes)
            prompter.expect({box.kind, box.text}, ui::Answer::Ok);
        // The bag number is asked for only when the drop goes through, so a refused case must not
        // expect the question.
        if (c.logged)
            prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "B1");
        if (c.tender == DropTender::Cheque)
            drop.chooseTender(DropTender::Cheque);
        if (c.payTypeRow)
            drop.choosePayType(c.payTypeRow);
        std::string amount = c.typed;
        if (c.counting) {
            // Cells that the case does not name stay empty strings.
            std::array<std::string, kDenominations> counts;
            // Columns count from 1 and the array from 0, so column 13 goes into counts[12].
            for (const auto& [column, text] : c.counts)
                counts[column - 1] = text;
            // The total passes to book() as text, just as a typed amount does. For 3 in column 13
            // and 2 in column 7 it stands for 302.00.
            amount = drop.count(counts).amountText;
        }
        return drop.book(amount);
    }
};

// Runs the cases on one station and resets the shift tables before each. After a case it compares
// the pay types, the log and the count, so a refusal is shown to leave all three alone.
TEST_F(CashDropTest, EachDropBooksItsPayTypeLogAndCountOrNothing)
{
    namespace f = field::DropLog;
    for (const DropCase& c : dropCases()) {
        SCOPED_TRACE(c.name);
        startShiftAgain();
        sounds.clear();
        const CashDrop::Booked booked = run(c);
        // Checked inside the loop, so a message that did not appear is reported under its own
        // case.
        prompter.verify();

        EXPECT_EQ(payTypeMoney(1).drop, money(c.cashDrop));
        EXPECT_EQ(payTypeMoney(3).drop, money(c.chequeDrop));
        // Row 7 keeps a zero drop even in the cases that choose it, since such a drop is booked to
        // the cash row.
        EXPECT_EQ(payTypeMoney(7).drop, text::Currency{});
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(booked.stopsDropWarning, c.stopsWarning);
        EXPECT_EQ(booked.closes, c.closes);

        db::Table dropLog("TempData", "DropLog");
        dropLog.open();
        // An ASSERT, because the field checks below need a current row to read.
        ASSERT_EQ(dropLog.recordCount(), c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_EQ(dropLog.fieldByName(f::Till).asString(), c.loggedTill);
            EXPECT_EQ(dropLog.fieldByName(f::Shift).asFloat(), 7);
            // The Cashier column is expected to hold the bag number that run() typed, not the name
            // of a cashier.
            EXPECT_EQ(dropLog.fieldByName(f::Cashier).asString(), "B1");
            EXPECT_EQ(dropLog.fieldByName(f::Date).asDate(),
                      std::chrono::year_month_day(std::chrono::year(2026) / 3 / 1));
            EXPECT_EQ(dropLog.fieldByName(f::Time).asTime(), std::chrono::hours(14) + std::chrono::minutes(5) +
                                                                 std::chrono::seconds(9));
            EXPECT_EQ(db::moneyOf(dropLog.fieldByName(f::Amount)), money(c.logged));
        }

        db::Table dropType("TempData", "DropType");
        dropType.open();
        ASSERT_EQ(dropType.recordCount(), c.dropType.empty() ? 0 : 1);
        // Cases also list columns that were left empty or refused, with "0" and 0, to show that
        // these are stored as zeros.
        for (const CountedColumn& counted : c.dropType) {
            namespace denomination = field::numbered::DropType;
            EXPECT_EQ(dropType.fieldByName(field::DropType::description).asString(), "B1");
            EXPECT_EQ(db::moneyOf(dropType.fieldByName(denomination::Type(counted.column))),
                      money(counted.money))
                << counted.column;
            EXPECT_EQ(dropType.fieldByName(denomination::TypeCount(counted.column)).asInteger(), counted.count)
                << counted.column;
        }
        if (!c.dropType.empty()) {
            // Type20 stays null, unlike column 1, which holds zero although nothing was counted
            // there.
            EXPECT_TRUE(dropType.fieldByName(field::DropType::Type20).isNull());
        }
    }
}

// Builds a new CashDrop after each change of modes and compares the exact texts, spaces included.
TEST_F(CashDropTest, WhatMayBeDroppedIsShownOnlyWithShowMoneyAndFollowsCashOrCheque)
{
    setModes(false, false);
    CashDrop hidden(services, view);
    EXPECT_FALSE(hidden.tenderChoiceShown());
    EXPECT_EQ(hidden.cashOnText(), "R 0.00");

    setModes(true, false);
    CashDrop shown(services, view);
    EXPECT_TRUE(shown.tenderChoiceShown());
    EXPECT_FALSE(shown.payTypeGridShown());
    // The text at opening has the currency sign and a thousands separator. After a choice of
    // tender the same 1500.00 is expected as " 1500.00", so the two forms must not be merged.
    EXPECT_EQ(shown.cashOnText(), "R  1,500.00");
    shown.chooseTender(DropTender::Cheque);
    EXPECT_EQ(shown.cashOnText(), " 250.00");
    shown.chooseTender(DropTender::Cash);
    EXPECT_EQ(shown.cashOnText(), " 1500.00");

    setModes(true, true);
    CashDrop counting(services, view);
    EXPECT_FALSE(counting.tenderChoiceShown());
    EXPECT_TRUE(counting.payTypeGridShown());
    // Stays empty until a row of the grid is chosen.
    EXPECT_EQ(counting.availableText(), "");
    ASSERT_TRUE(counting.choosePayType(1));
    // Cash alone: 2000.00 - 550.00. The 1500.00 above also takes in the voucher's 50.00.
    EXPECT_EQ(counting.availableText(), "Availible Amount :1450.00");
    EXPECT_EQ(counting.denominations()[0].valueText, ".01");
    // Index 14 is column 15, which has no denomination here and so an empty value text.
    EXPECT_EQ(counting.denominations()[14].valueText, "");
}

// The drop and its pay type's Drop go together or not at all.
TEST_F(CashDropTest, AFailedAppendLeavesThePayTypesAsTheyWereAndPrintsNoSlip)
{
    // A typed drop fails at DropLog and a counted one at DropType, so both appends are seen to
    // undo the change to PayType.
    const struct {
        const char* table;
        bool counting;
    } failures[] = {{"DropLog", false}, {"DropType", true}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.table);
        setModes(false, f.counting);
        // With the table gone the append throws, after the amount has passed its checks and the
        // bag number has been given.
        db::Database::fromAlias("TempData").deleteTable(f.table);
        const auto before = tableRows("TempData", "PayType");

        CashDrop drop(services, view);
        std::string amount = "100.00";
        if (f.counting) {
            std::array<std::string, kDenominations> counts;
            // Index 12 is column 13, so two notes of 100.00 make 200.00, well within the 1450.00
            // left.
            counts[12] = "2";
            amount = drop.count(counts).amountText;
        }
        prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "B7");
        EXPECT_THROW(drop.book(amount), db::NoSuchTable);

        EXPECT_EQ(tableRows("TempData", "PayType"), before);
        EXPECT_TRUE(spooler.jobs().empty());
        // Puts the table back, so the next round fails on its own table and not on this one.
        db::Database::fromAlias("TempData").createTable(tables::layoutOf(tables::Folder::TempData, f.table));
    }
}

}  // namespace
}  // namespace qem::till::shift::cash::testing
