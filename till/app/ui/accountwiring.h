#pragma once
// The account windows on the till's main screen: the payment window's and the quick keys' roads
// to the debtor, COD and firm's ring-offs, the code field's roads to the debtor and firm's
// ring-offs, F9's payment windows, and the debtor window that the main menu's entry 5 opens. Owns
// the account windows' desk.

#include "common/printer/rawspooler.h"
#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"
#include "till/accounts/attendants.h"
#include "till/accounts/debtors/accountdesk.h"
#include "till/accounts/tagenrolment.h"
#include "till/app/tillsession.h"
#include "till/core/sale/saletempline.h"
#include "till/core/settings/tillsettings.h"

class QWidget;

namespace qem::till::app {

class MainScreenCore;
class TMainScreen;
class TillSaleDesk;

struct TillAccountServices {
    core::settings::TillSettings& settings;
    const TillSession& session;
    MainScreenCore& core;
    ui::Prompter& prompter;
    clock::Clock& clock;
    printer::RawSpooler& spooler;
    const accounts::Attendants& attendants;
    accounts::TagEnrolment& enrolment;  // the till's one, which the pumps' tag handling feeds
};

class TillAccounts {
public:
    // Ties the account windows to the screen's sale and keys. All must outlive this object.
    TillAccounts(TMainScreen& screen, TillSaleDesk& sale, TillAccountServices services);
    TillAccounts(const TillAccounts&) = delete;
    TillAccounts& operator=(const TillAccounts&) = delete;

    // TfrmDebRing, filled from the sale's first line; TfrmRingOffUlmaq; TFrmCODAccount.
    void ringOffToAccount(const core::sale::SaleTempLine& firstLine);
    void ringOffToFirm();
    void ringOffToCod();
    // "F9 Acc Payment", after its right: TUlmaqPay in the firm's mode, else TfrmPayments.
    void f9Click();
    // The main menu's entry 5.
    void showDebtors(QWidget* parent);

    accounts::debtors::AccountDesk& desk() { return desk_; }

private:
    TMainScreen& screen_;
    TillAccountServices services_;
    accounts::debtors::AccountDesk desk_;
};

}  // namespace qem::till::app
