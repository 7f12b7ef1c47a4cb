/*
 * Takes one payout from the typed fields to the slip. The click handler turns away blank, unusable
 * or too large amounts, and record does the rest in a fixed order: gather the stamp and number,
 * book, open the drawer, advance the number, print. The booking is the turning point: if it
 * throws, the drawer stays shut, the number is not used up and no slip is printed.
 */
#include "till/shift/cash/cashpayout.h"

#include "platform/text/characters.h"
#include "till/core/sale/cashdroplimit.h"
#include "till/core/tillsettingsfile.h"
#include "till/devices/soundevents.h"
#include "till/shift/cash/amounttext.h"
#include "till/shift/cash/bookingnotices.h"
#include "till/shift/cash/cashbooking.h"
#include "till/shift/cash/slipprinter.h"
#include "till/shift/cash/slips.h"

namespace qem::till::shift::cash {

namespace {

std::string typeText(int typeIndex)
{
    // The list gives -1 for no selection; that and an index past the end become empty text, so
    // such a payout is booked without a type.
    const bool listed = typeIndex >= 0 && typeIndex < static_cast<int>(CashPayout::Types.size());
    return listed ? CashPayout::Types[static_cast<std::size_t>(typeIndex)] : "";
}

}  // namespace

CashPayout::CashPayout(CashOfficeServices& services, MainScreenView view)
    : services_(services), view_(std::move(view)), cash_(core::sale::cashInDrawer())
{
}

bool CashPayout::BitBtn2Click(std::string_view description, int typeIndex, std::string_view amountText)
{
    if (nothingTyped(amountText))
        return false;
    const TypedAmount typed = readTypedAmount(amountText);
    if (typed.verdict != TypedAmount::Verdict::Amount) {
        if (typed.verdict == TypedAmount::Verdict::NotANumber)
            services_.prompter.error(refusalText(typed, amountText));
        else
            services_.prompter.information(refusalText(typed, amountText));
        return false;
    }
    // cash_ was read when the window opened and is not read again here. Paying out exactly that
    // amount is allowed.
    if (typed.amount > cash_) {
        services_.prompter.information(NotEnoughMoney);
        services_.signalSound(devices::DoBadScan);
        services_.signalSound(devices::DoBadScan);
        return false;
    }
    return record(description, typeIndex, typed.amount);
}

bool CashPayout::record(std::string_view description, int typeIndex, text::Currency amount)
{
    // Cut once, so the CashPay row and the slip show the same text of at most 20 characters.
    const std::string text(text::leadingCharacters(description, DescriptionLength));
    const settings::QemPosIniFile settings = core::tillSettingsFile();
    const SlipStamp stamp{settings.read(settings::qempos::Main::TillNumber), view_.shiftNumber, view_.cashierName,
                          services_.clock.now()};
    // Read before the booking and used for the slip as well: if the setting is 12, this payout is
    // 12 and the setting then becomes 13.
    const int number = settings.read(settings::qempos::Main::Payout);
    bookPayout({stamp.till, text, typeText(typeIndex), view_.cashierName, stamp.when, amount});
    afterCommit(services_, "Payout drawer", [this] {
        services_.drawer.OpenCashDrawer(domain::printing::DropPrinterSlot.slot, domain::printing::DropPrinterSlot.printer);
    });
    // Writes through a newly obtained settings object, as the one above is const.
    afterCommit(services_, "Payout number",
                [number] { core::tillSettingsFile().write(settings::qempos::Main::Payout, number + 1); });
    printRecordedSlip(services_, slipJob(settings::qempos::Printers::Drop, "Cash Payment "),
                      payoutSlipLines({std::to_string(number), stamp, amount, text, typeText(typeIndex)}),
                      "Payout " + std::to_string(number));
    return true;
}

}  // namespace qem::till::shift::cash
