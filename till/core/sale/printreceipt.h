#pragma once
// The receipt record of the sale being rung off (`ReceiptData`): filled by the ring window, the
// sales calculation, the payment windows and the ring-offs; read by the completion and the
// receipt writers. Field names are the record's own.

#include "platform/text/currency.h"

#include <string>

namespace qem::till {

struct PrintReceipt {
    std::string Invoice;
    std::string SaleDate;
    std::string SaleTime;
    std::string Pump;
    std::string Hose;
    std::string CodAccNum;
    std::string CodAccName;
    std::string CodVehicleReg;
    std::string CodDeliverTo;
    std::string CodAddress1;
    std::string CodAddress2;
    std::string CodTel;
    std::string CodRefNum;
    std::string Quantity;
    std::string Attendant;
    std::string SaleCashier;
    Currency GradeCost;
    Currency SubTotal;
    Currency Amount;
    std::string BranchCode;
    Currency InvLinePrice;
    std::string Joggie;
    Currency InvSubTotal;
    Currency InvVatTotal;
    Currency InvAmountDue;
    Currency InvTendered;
    Currency InvChange;
    std::string Folio;
    std::string InvDriverName;
    std::string InvDriverNum;
    std::string InvVatNum;
    std::string RekNu = "00000000000";
    std::string InvLineQty;
    std::string InvPayMethod;
    Currency PumpTotal;
    Currency SundryTotal;
    Currency DiscountedPumpTotal;
    Currency PplDiscount;
    bool AllowDiscount = false;
    std::string FuelDescription;
    Currency PPL;
    std::string InvLineCode;
    double Litres = 0;
    Currency Vat;
    Currency Tendered;
    Currency Change;
    std::string PayType;
    std::string Description;
    std::string FuelSale;
    std::string SaleType;
    bool Debtor = false;
    std::string AccNum;
    std::string AccName;
    std::string OdoMeter;
    bool ForceOrder = false;
    std::string OrderNum;
    std::string RegNum;
    std::string DriverName;
    std::string Address;
    std::string VatNum;
    std::string DriverNum;
    double MecOpen = 0;
    double MecClose = 0;
    double ElecOpen = 0;
    double ElecClose = 0;
    bool AllowPriceGroups = false;
};

// The texts beside the record that the account ring-off and the car-details dialog set for the
// receipt's closing block.
struct ReceiptTexts {
    std::string ReceiptAccNum;
    std::string ReceiptAccName;
    std::string ReceiptDriver;
    std::string ReceiptOdometer;
    std::string ReceiptRegistration;
};

}  // namespace qem::till
