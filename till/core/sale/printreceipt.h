#pragma once
// The receipt record of the sale being rung off (`ReceiptData`): filled by the ring window, the
// sales calculation, the payment windows and the ring-offs; read by the completion and the
// receipt writers. Field names are the record's own.

#include "platform/text/currency.h"

#include <string>

namespace qem::till::core::sale {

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
    text::Currency GradeCost;
    text::Currency SubTotal;
    text::Currency Amount;
    std::string BranchCode;
    text::Currency InvLinePrice;
    std::string Joggie;
    text::Currency InvSubTotal;
    text::Currency InvVatTotal;
    text::Currency InvAmountDue;
    text::Currency InvTendered;
    text::Currency InvChange;
    std::string Folio;
    std::string InvDriverName;
    std::string InvDriverNum;
    std::string InvVatNum;
    std::string RekNu = "00000000000";
    std::string InvLineQty;
    std::string InvPayMethod;
    text::Currency PumpTotal;
    text::Currency SundryTotal;
    text::Currency DiscountedPumpTotal;
    text::Currency PplDiscount;
    bool AllowDiscount = false;
    std::string FuelDescription;
    text::Currency PPL;
    std::string InvLineCode;
    double Litres = 0;
    text::Currency Vat;
    text::Currency Tendered;
    text::Currency Change;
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

}  // namespace qem::till::core::sale
