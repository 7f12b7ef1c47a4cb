/*
 * Carries one drop from the window's opening to its slip. The constructor fixes the mode and the
 * first limit; chooseTender changes the limit in plain mode, while choosePayType sets the amount
 * that count checks against in counting mode. book then settles the amount, compares it with
 * mayDrop_ and hands it to record, which books it and prints. The typed counts stay in count_
 * between calls, so book relies on the last call of count.
 */
#include "till/shift/cash/cashdrop.h"

#include "till/core/sale/cashdroplimit.h"
#include "till/core/tillsettingsfile.h"
#include "till/devices/soundevents.h"
#include "till/shift/cash/amounttext.h"
#include "till/shift/cash/bookingnotices.h"
#include "till/shift/cash/slipprinter.h"
#include "till/shift/cash/slips.h"

namespace qem::till::shift::cash {

CashDrop::CashDrop(CashOfficeServices& services, MainScreenView view) : services_(services), view_(std::move(view))
{
    const settings::QemPosIniFile settings = core::tillSettingsFile();
    showMoney_ = settings.read(settings::qempos::Main::ShowMoney);
    countingMode_ = settings.read(settings::qempos::Main::ShowAllMoney);
    // Matches the starting tender, Cash; chooseTender replaces both together.
    mayDrop_ = core::sale::cashInDrawer();
    if (countingMode_) {
        count_ = readDenominations();
        // Without the pay-type grid there is nothing to choose from: the count is of cash.
        if (!showMoney_)
            chooseAvailable(shiftPayTypeAt(kCashRow).value_or(ShiftPayType{}).available());
    } else if (showMoney_) {
        cashOnText_ = currencyAmount(mayDrop_, "  ");
    }
}

void CashDrop::chooseTender(DropTender tender)
{
    tender_ = tender;
    mayDrop_ = tender == DropTender::Cheque ? shiftPayTypeAt(kChequeRow).value_or(ShiftPayType{}).available()
                                            : core::sale::cashInDrawer();
    if (showMoney_) {
        // The limit itself is rounded, not just its text, so refuseAboveMayDrop compares with the
        // figure the cashier sees.
        mayDrop_ = mayDrop_.roundedTo(2);
        cashOnText_ = " " + plainAmount(mayDrop_);
    }
}

bool CashDrop::choosePayType(int position)
{
    const auto payType = shiftPayTypeAt(position);
    // A missing row and a row whose flag is not true are refused alike. An earlier choice then
    // stays in force, because chosenAvailable_ is not touched.
    if (!payType || payType->cashDrop != true) {
        services_.prompter.information(CannotDropPayType);
        return false;
    }
    chooseAvailable(payType->available());
    return true;
}

void CashDrop::chooseAvailable(text::Currency available)
{
    // Kept twice: the number is the limit for count, the text is for the window.
    chosenAvailable_ = available;
    availableText_ = "Availible Amount :" + plainAmount(available);
}

// Takes over all the typed counts, checks them and returns the total to show. With 500 available,
// 200 × 2 followed by 100 × 2 is refused at the second column, since 600 is too much, and the
// returned total is the 400 before it.
CashDrop::Counted CashDrop::count(const std::array<std::string, kDenominations>& counts)
{
    for (int k = 0; k < kDenominations; ++k)
        count_[k].countText = counts[k];
    // Before a pay type is chosen nothing may be counted.
    const CountCheck check = checkCount(count_, chosenAvailable_.value_or(text::Currency{}));
    Counted counted{plainAmount(check.total)};
    if (check.verdict == CountCheck::Verdict::Counted)
        return counted;
    services_.prompter.information(check.verdict == CountCheck::Verdict::NegativeCount ? NegativeCount
                                                                                         : NotEnoughForCount);
    // refusedColumn counts from 1 and the array from 0. The accepted case, where it is 0, has
    // already returned. Clearing the text here keeps count_ in step with the window, which clears
    // the same column.
    count_[check.refusedColumn - 1].countText.clear();
    counted.clearedColumn = check.refusedColumn;
    return counted;
}

CashDrop::Booked CashDrop::book(std::string_view amountText)
{
    Booked outcome;
    if (nothingTyped(amountText))
        return outcome;
    const auto amount = amountToBook(amountText, outcome);
    if (!amount)
        return outcome;
    // Set before the limit check, so a readable amount above the limit also closes the window and
    // empties the box. Blank or unusable text has returned earlier and leaves the window open.
    outcome.closes = true;
    outcome.clearAmount = true;
    availableText_.clear();
    if (refuseAboveMayDrop(*amount))
        return outcome;
    record(*amount);
    // Reached when record has not thrown. A cheque drop takes no cash out of the drawer, so the
    // warning stays.
    outcome.stopsDropWarning = tender_ == DropTender::Cash;
    return outcome;
}

std::optional<text::Currency> CashDrop::amountToBook(std::string_view amountText, Booked& outcome)
{
    // A counted drop is what was counted; its box only shows it.
    const TypedAmount typed = countingMode_ ? countedAmount(countedTotal(count_)) : readTypedAmount(amountText);
    switch (typed.verdict) {
    case TypedAmount::Verdict::Amount:
        return typed.amount;
    case TypedAmount::Verdict::NotANumber:
        // The box keeps its text here so that it can be corrected, whereas an amount not above
        // zero is cleared below.
        services_.prompter.error(refusalText(typed, amountText));
        return std::nullopt;
    case TypedAmount::Verdict::NotAboveZero:
        services_.prompter.information(refusalText(typed, amountText));
        outcome.clearAmount = true;
        return std::nullopt;
    }
    return std::nullopt;
}

bool CashDrop::refuseAboveMayDrop(text::Currency amount)
{
    // The limit itself may be dropped: with 500.00 allowed, 500.00 passes and 500.01 is refused.
    // In counting mode this comes on top of the pay type's limit applied in count.
    if (amount <= mayDrop_)
        return false;
    if (tender_ == DropTender::Cash) {
        services_.signalSound(devices::DoBadScan);
        services_.signalSound(devices::DoBadScan);
    }
    services_.prompter.information(NotEnoughForDrop);
    return true;
}

void CashDrop::record(text::Currency amount)
{
    // Asked before bookDrop opens its transaction, so none is held open while the cashier types.
    const std::string bagNumber = services_.prompter.inputBox("Please Supply Ref/Bag Number", "Number : ", "");
    const DenominationCount* count = countingMode_ ? &count_ : nullptr;
    // One stamp serves both the booking and the slip, so they carry the same time.
    const SlipStamp stamp{core::tillSettingsFile().read(settings::qempos::Main::TillNumber), view_.shiftNumber,
                          view_.cashierName, services_.clock.now()};
    const int number = bookDrop({tender_, amount, bagNumber, view_.shiftNumber, stamp.when, count});
    printRecordedSlip(services_, slipJob(settings::qempos::Printers::Receipt, "Cash Drop "),
                      dropSlipLines({number, bagNumber, stamp, amount, count}), "Cash drop " + std::to_string(number));
    // Comes last because the booking and the slip read the counts through the pointer above. The
    // denominations' values stay.
    for (DenominationColumn& column : count_)
        column.countText.clear();
}

}  // namespace qem::till::shift::cash
