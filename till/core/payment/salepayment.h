#pragma once
// Ringing the open sale off: the payment window's road by pay type, the cash and tender windows'
// check of the amount tendered and their change, the quick keys, and after a completion the
// receipt file, the pole display's change and the drawer. The windows only show what this
// decides. A completion that fails leaves the sale open (the completion tells the cashier); a
// receipt that cannot be written leaves the sale recorded and the drawer still opens.

#include "till/core/payment/paymentdevices.h"
#include "till/core/sale/completedsale.h"
#include "till/core/sale/opensale.h"
#include "till/core/sale/salebooking.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::core::payment {

// Windows of other parts of the till; an unset one does nothing.
struct PaymentHooks {
    // TfrmCarDetails: fills ReceiptData.RegNum, DriverName, OdoMeter, OrderNum, VatNum, Address.
    std::function<void()> showCarDetails;
    // TfrmDebRing, filled from the sale's first line.
    std::function<void(const sale::SaleTempLine& firstLine)> accountRingOff;
    // TFrmCODAccount.
    std::function<void()> codRingOff;
    // The firm's ring-off.
    std::function<void()> ulmaqRingOff;
};

// The amount window a ring-off opens: the cash window TfrmCash or the tender window TfrmPay1.
struct TenderRequest {
    bool cash = true;
    std::string payType;      // ReceiptData.PayType; the tender window's caption
    std::string outstanding;  // the sale total, fixed with the currency decimals
};

enum class TenderOutcome { NoAmount, TooSmall, Taken, NotCompleted };

enum class QuickKey { Cash, Card };  // F1, F2

enum class QuickOutcome {
    Nothing,       // the firm's mode without a sale
    NoRights,      // the caller shows ShowNoRightsWarning
    NoSale,        // "No sales to ring off!" shown
    OtherRingOff,  // the account or the firm's ring-off was handed the sale
    Completed,
    NotCompleted,  // the completion refused; the sale stays open
};

class SalePayment {
public:
    static constexpr const char* NoAmountMessage = "Please enter an Amount!";
    static constexpr const char* TooSmallMessage = "Please Enter a Larger Amount!";
    static constexpr const char* DebtorBlockedMessage = "You cannot clear a Debtor with Debtor Tagging Enabled!";
    static constexpr const char* NoSaleMessage = "No sales to ring off!";

    // Both must outlive this object.
    SalePayment(sale::OpenSale& sale, PaymentDevices& devices, PaymentHooks hooks = {});

    // RingOff (position) of the payment window's OK: the amount window to show, if the road
    // needs one; every other road has run when this returns.
    std::optional<TenderRequest> RingOff(int position);
    // What the payment window's OK does after the ring-off.
    void ringOffDone();

    // A key released in the tendered box: the text the box takes, when "+" asks for the exact amount.
    static std::optional<std::string> exactTender(std::string_view boxText, const TenderRequest& request);
    // The cash window's box left: false (error sound and message) when it is empty.
    bool edTenderedExit(std::string_view boxText);
    // The amount window's OK.
    TenderOutcome BitBtn2Click(const TenderRequest& request, std::string_view tenderedText);

    // The other windows a ring-off opens; set once the windows exist.
    PaymentHooks& hooks() { return hooks_; }

    // F1 and F2. `rightHeld`: the cashier's right One (F1) or Two (F2), after the session's test.
    QuickOutcome quickRingOff(QuickKey key, bool rightHeld, bool taggingEnabled);

    // The account, COD and firm's ring-offs: the sale completed with its booking (and the amount
    // tendered and change, where the ring-off took them), then its receipt file and the drawer.
    // Nothing when the completion refused (the cashier was told).
    std::optional<sale::CompletedSale> completeBooked(sale::SaleBooking& booking,
                                                      std::optional<text::Currency> tendered = {},
                                                      text::Currency change = {});

private:
    TenderRequest tenderRequest(bool cash, std::string payType) const;
    void AskReceiptDetails();
    bool completeAtOnce();
    bool finish(const std::optional<sale::CompletedSale>& done);
    void writeReceipt(const sale::CompletedSale& done);
    void noAmount();
    std::optional<sale::SaleTempLine> firstAccountLine(bool onlyWithDebtorLine) const;

    sale::OpenSale& sale_;
    PaymentDevices& devices_;
    PaymentHooks hooks_;
};

}  // namespace qem::till::core::payment
