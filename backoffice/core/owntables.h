#pragma once
// The creators of the back office's own tables: its ledger copy, stock closing, purchase, invoice
// and stock-booking tables in its data folder (alias MivoBack) and the report scratch tables in
// alias Temp. A creator either keeps a table that exists or replaces it with an empty one, as
// each one's rule says. A failure shows the creator's message in an error box and goes no
// further: the caller is not told and goes on, and meets a missing table in its own handling.

#include "platform/ui/prompter.h"

namespace qem::backoffice::core {

struct OwnTable;  // a creator's table, shape, rule and message

class OwnTables {
public:
    explicit OwnTables(ui::Prompter& prompter) : prompter_(prompter) {}

    // Keep an existing table.
    void CreateBackOfficeDebTrans();
    void CreateStockClosing();
    void CreateCredMast();
    void CreateLabels();

    // Replace an existing table with an empty one.
    void RecreateStockClosing();
    void CreateStTemp();
    void CreateAttendantSalesTemp();
    void CreateOilSalesTemp();  // Temp.db in the shop-item shape
    void CreateTempOils();
    void CreateStockPer();
    void CreateStockAdj();
    void CreateInvTemp();
    void CreateInvHist();
    void CreateDInvHist();
    void CreateDInvTemp();
    void CreateFInvHist();
    void CreateFInvTemp();
    void CreateGrnTemp();
    void CreateDebtTranTemp();
    void CreateStoAdd();
    void CreateStockTemp();
    void CreateStOpen();
    void CreateStTake();  // the stock take's count, made afresh at every begin

private:
    void create(const OwnTable& table);

    ui::Prompter& prompter_;
};

}  // namespace qem::backoffice::core
