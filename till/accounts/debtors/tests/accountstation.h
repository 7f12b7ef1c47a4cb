#pragma once
// The demo station with an open sale and the account windows' desk on it: the drawer, the
// "F3   Print" action and the reprints are recorded, the debtor receipts go to a capture spooler.

#include "common/printer/tests/capturespooler.h"
#include "platform/db/fieldname.h"
#include "platform/db/value.h"
#include "till/accounts/debtors/accountdesk.h"
#include "till/core/sale/tests/salestation.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"

#include <string>
#include <vector>

namespace qem::till::accounts::debtors::testing {

class CountingDrawer final : public core::payment::PaymentDevices {
public:
    void openReceiptDrawer() override { ++openings; }
    void ShowChange(text::Currency, text::Currency) override {}

    int openings = 0;
};

struct PayTypeTotal {
    text::Currency amount;
    std::int64_t count = 0;
    bool operator==(const PayTypeTotal&) const = default;
};

class AccountStation : public core::sale::testing::SaleStationTest {
protected:
    AccountStation();

    // A delivery of the grade by JOHN taken into the open sale, as the ring window puts it there.
    void addFuel(const std::string& grade, const char* litres, const char* amount, const char* ppl, int pump = 1);
    // The grade's base price; a grade numbered beyond the demo's four is added.
    static void setGradePrice(int number, const std::string& name, const char* price);
    static void writeSetting(const char* section, const char* key, const std::string& value);
    static PayTypeTotal payTypeTotal(const std::string& description);
    static text::Currency runningTotalFC(double accNum);
    std::string readSetting(const char* section, const char* key) const;
    // The tag of the row of that key in a PermData table.
    static void setTag(const char* table, const db::Value& key, db::FieldName tagField, const std::string& tag);

    core::settings::TillSettings settings;
    qem::printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter RPrn{spooler};
    devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    devices::DrawerAndCutter cashDrawer{RPrn, cashDraw};
    CountingDrawer drawer;
    core::payment::SalePayment payment{sale, drawer};
    std::vector<bool> lastReceiptPrints;  // one per "F3   Print": true on the drop printer
    std::vector<std::string> reprints;    // TryReprintReceipt
    AccountDesk desk;
};

}  // namespace qem::till::accounts::debtors::testing
