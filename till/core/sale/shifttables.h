#pragma once
// Writers of the shift's and the history's sale tables, one call per sale line. Each works on its
// own table object and throws on a table failure, so that a completion running inside one
// transaction either records all of them or none.

#include "platform/log/errorlog.h"
#include "platform/text/currency.h"
#include "till/core/sale/printreceipt.h"
#include "till/core/sale/saletempline.h"

#include <string>
#include <string_view>

namespace qem::till::core::sale {

// Adds the amount to the shift's total of the pay type named exactly so (a negative amount takes
// a sale back); a failure is logged as "Unable to update Pay Type" and thrown on.
void UpdatePayType(const log::ErrorLog& log, std::string_view name, text::Currency amount);

// The receipt record of the sale in RepRec.
void WriteRepRec(const PrintReceipt& receipt, text::Currency saleVat);

// Lowers (or, for an item whose cost price is below zero, raises) the item's stock on hand in
// "Stock" + suffix. A missing item is logged and skipped.
void DecreaseStock(const log::ErrorLog& log, std::string_view stockTable, std::string_view pluCode,
                   std::string_view quantityText);

void AddSundrySale(std::string_view description, text::Currency amount, double quantity, double pluCode);
// Run only when [Main] EnableGS / EnableGS1 is set and the group equals SpecialGroup / SpecialGroup1.
void AddSpecialSundrySale(std::string_view description, std::string_view group, text::Currency amount, double quantity,
                          double pluCode);
void AddSpecialSundrySale1(std::string_view description, std::string_view group, text::Currency amount,
                           double quantity, double pluCode);

// An attendant that the staff table does not hold is skipped.
void AddAttendantSale(std::string_view name, int cars, double litres, text::Currency amount);

void AddSunTemp(std::string_view pluCode, std::string_view attendant, text::Currency totals, std::string_view quantity,
                std::string_view description);
void AddSunHist(std::string_view pluCode, std::string_view attendant, text::Currency totals, std::string_view quantity,
                std::string_view description, int shift);

// A fuel line into History PumpHist and into the shift's PumpHist.
void AddPumpHist(const SaleTempLine& line, int shift);
void AddPumpHistTemp(const SaleTempLine& line, int shift);

void AddComboSale(std::string_view pluCode, std::string_view description);

}  // namespace qem::till::core::sale
