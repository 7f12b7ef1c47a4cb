#pragma once
// The open sale of the till: its lines in SaleTemp, its six totals, the receipt record it fills
// and the state the main screen shows (total boxes, flashing labels). The main screen forwards
// the code field's keys and the grid's removal key here and shows what comes back.

#include "till/core/sale/printreceipt.h"
#include "till/core/sale/saleenvironment.h"
#include "till/core/sale/saletempline.h"
#include "till/core/sale/saletotals.h"
#include "till/core/sale/shoplines.h"

#include <string>
#include <string_view>

namespace qem::till::core::sale {

enum class EntryOutcome {
    Nothing,           // empty field without a sale, a pump above the count, or a code that is no number
    PaymentWindow,     // ring off through the payment window
    AccountRingOff,    // ring off through the account ring-off, filled from the first line
    UlmaqRingOff,      // ring off through the firm's ring-off
    RingPump,          // show the ring window for `pump`
    NoStack,           // the pump has nothing outstanding (already told)
    ShopLines,         // a stock item, weighed item or pack was rung
    NotOnStockFile,    // show the scan-error window
};

struct EntryResult {
    EntryOutcome outcome = EntryOutcome::Nothing;
    int pump = 0;
    SaleTempLine firstLine;  // for the account ring-off
};

// What typing the text in the code field means, before any table is read.
enum class CodeKind { Empty, NotANumber, PumpNumber, BeyondPumps, Product };
CodeKind classifyCode(std::string_view text, int pumpCount);

class OpenSale {
public:
    explicit OpenSale(SaleEnvironment& environment);

    SaleEnvironment& environment() { return env_; }

    PrintReceipt ReceiptData;
    ReceiptTexts receiptTexts;
    SaleTotals totals;
    bool SaleInProgress = false;
    bool SaleGridEditMode = false;
    text::Currency CashDropExcess;

    // What the main screen shows.
    std::string cashierLabel;  // the logged-in cashier's name
    std::string changeLabel;
    struct Boxes {
        std::string subTotal;
        std::string vat;
        std::string total;
    } boxes;
    bool saleInProgressFlashing = false;
    bool cashDropFlashing = false;

    // Rebuilds the totals, the receipt record's running values and the screen state from SaleTemp.
    void CalCulateSales();

    // The OK of the code field.
    EntryResult BitBtn1Click(std::string_view code);
    // A shop item's code rung without a question to the cashier, so that it may run inside a
    // transaction: a code that is no stock item, weighed item or pack rings nothing
    // (NotOnStockFile). A table failure is thrown, for the transaction to roll back.
    EntryResult ringShopCode(std::string_view code);

    // '*': asks the quantity and multiplies the last line. A weighed line is multiplied as a
    // whole (its amounts too), so the sale total follows it.
    void multiplyLastLine();

    // '-' in the code field: true when the grid may now remove lines (LCO password accepted).
    bool beginGridEdit();
    // '-' in the sale grid on the line with this Number; the grid's edit mode ends with it. The
    // line leaves with its Void row and number in one commit; a table failure is thrown and
    // leaves both as they were.
    void removeLine(int number);
    // The End key: fuel lines back on their stacks, linked items back, the sale emptied and voided
    // with its Void row, all in one commit (a table failure is thrown and changes nothing). False
    // when the LCO password was refused.
    bool cancelSale();

    // Empties SaleTemp and the screen's totals.
    void ClearSale();

    // The account ring-off's attendant becomes the attendant of every fuel line of the sale.
    void setFuelLinesAttendant(std::string_view attendant);

    // Clears the screen after a completed sale.
    void finishCompletedSale();

private:
    void addShopLine(const ShopLine& line, const db::Value& date, const db::Value& time);
    void ringCode(std::string_view code, double value, EntryResult& result);
    bool lcoPasswordAccepted(std::string& typed);
    void showBoxes();
    void showPoleItem(std::string_view description, text::Currency lineAmount, text::Currency total);

    SaleEnvironment& env_;
};

// A fuel line back on its pump's stack in DispData Display.
void ReturnLineToStack(const SaleTempLine& line);

}  // namespace qem::till::core::sale
