#include "till/core/sale/shifttables.h"

#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/sale/salecodes.h"

namespace qem::till {

namespace {

void upsertSundry(std::string_view table, std::string_view description, Currency amount, double quantity,
                  double pluCode)
{
    db::Table sundry("TempData", table);
    sundry.open();
    if (sundry.findKey({pluCode})) {
        sundry.edit();
        sundry.fieldByName("Description").setValue(description);
        sundry.fieldByName("Quantity").setAsFloat(sundry.fieldByName("Quantity").asFloat() + quantity);
        // A taken-back line carries its whole amount and lowers the total once.
        const Currency change = quantity > 0 ? amount * quantity : -amount;
        sundry.fieldByName("Totals").setValue(moneyValue(moneyOf(sundry.fieldByName("Totals")) + change));
    } else {
        sundry.append();
        sundry.fieldByName("PluCode").setAsFloat(pluCode);
        sundry.fieldByName("Description").setValue(description);
        sundry.fieldByName("Quantity").setAsFloat(quantity);
        sundry.fieldByName("Totals").setValue(moneyValue(amount * quantity));
    }
    sundry.post();
    sundry.close();
}

bool specialGroupSelected(const QemPosKey<bool>& enableKey, const QemPosKey<std::string>& groupKey,
                          std::string_view group)
{
    const QemPosIniFile till = tillSettingsFile();
    return till.read(enableKey) && till.read(groupKey) == group;
}

void insertSunLine(std::string_view folder, std::string_view pluCode, std::string_view attendant, Currency totals,
                   std::string_view quantity, std::string_view description, const int* shift)
{
    db::Table sun(folder, shift ? "SunHist" : "SunTemp");
    sun.open();
    sun.append();
    sun.fieldByName("Attendant").setValue(attendant);
    sun.fieldByName("PluCode").setValue(pluCode);
    sun.fieldByName("Description").setValue(description);
    sun.fieldByName("Quantity").setValue(quantity);
    sun.fieldByName("Totals").setValue(moneyValue(totals));
    if (shift)
        sun.fieldByName("Shift").setAsInteger(*shift);
    sun.post();
    sun.close();
}

void insertPumpHist(std::string_view folder, const SaleTempLine& line, int shift)
{
    db::Table hist(folder, "PumpHist");
    hist.open();
    hist.append();
    hist.fieldByName("Attendant").setValue(line.Attendant);
    hist.fieldByName("Pump").setAsString(line.Pump);
    hist.fieldByName("Hose").setAsString(line.Hose);
    hist.fieldByName("Description").setValue(line.Description);
    hist.fieldByName("Shift").setAsInteger(shift);
    const int hose = line.Hose.empty() ? 0 : std::stoi(line.Hose);
    if (hose >= 1 && hose <= 4) {
        hist.fieldByName("LHose" + line.Hose).setAsFloat(line.Quantity);
        hist.fieldByName("MHose" + line.Hose).setValue(moneyValue(line.TotalCurr));
    }
    hist.post();
    hist.close();
}

}  // namespace

void UpdatePayType(const ErrorLog& log, std::string_view name, Currency amount)
{
    try {
        db::Table payType("TempData", "PayType");
        payType.open();
        for (payType.first(); !payType.eof(); payType.next()) {
            if (payType.fieldByName("Description").asString() != name)
                continue;
            payType.edit();
            payType.fieldByName("Amount").setValue(moneyValue(moneyOf(payType.fieldByName("Amount")) + amount));
            const int step = amount > Currency{} ? 1 : amount < Currency{} ? -1 : 0;
            payType.fieldByName("Count").setAsInteger(payType.fieldByName("Count").asInteger() + step);
            payType.post();
        }
        payType.close();
    } catch (...) {
        log.WriteErrorLog("Unable to update Pay Type");
        throw;
    }
}

void WriteRepRec(const PrintReceipt& receipt, Currency saleVat)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    repRec.append();
    repRec.fieldByName("Invoice").setValue(receipt.Invoice);
    repRec.fieldByName("Tendered").setValue(moneyValue(receipt.Tendered));
    repRec.fieldByName("Change").setValue(moneyValue(receipt.Change));
    repRec.fieldByName("Pump").setValue(receipt.Pump);
    repRec.fieldByName("Total").setValue(moneyValue(receipt.Amount));
    repRec.fieldByName("VAT").setValue(moneyValue(saleVat));
    repRec.fieldByName("PayType").setValue(receipt.PayType);
    repRec.fieldByName("Attendant").setValue(receipt.Attendant);
    repRec.fieldByName("Cashier").setValue(receipt.SaleCashier);
    repRec.fieldByName("Date").setValue(receipt.SaleDate);
    repRec.fieldByName("Time").setValue(receipt.SaleTime);
    repRec.fieldByName("Reprint").setAsBoolean(false);
    repRec.fieldByName("PumpTotal").setValue(moneyValue(receipt.PumpTotal));
    repRec.fieldByName("DiscountTotal").setValue(moneyValue(receipt.PumpTotal - receipt.DiscountedPumpTotal));
    repRec.fieldByName("PPlDiscount").setValue(moneyValue(receipt.PplDiscount));
    repRec.post();
    repRec.close();
}

void DecreaseStock(const ErrorLog& log, std::string_view stockTable, std::string_view pluCode,
                   std::string_view quantityText)
{
    const double quantity = tryStrToFloat(quantityText).value_or(0);
    bool found = false;
    try {
        db::Table stock("PermData", stockTable);
        stock.open();
        const auto plu = tryStrToFloat(pluCode);
        found = plu && stock.findKey({*plu});
        if (found) {
            stock.edit();
            const double onHand = stock.fieldByName("Quantity").asFloat();
            const bool negativeCost = moneyOf(stock.fieldByName("CostPrice")) < Currency{};
            stock.fieldByName("Quantity").setAsFloat(negativeCost ? onHand + quantity : onHand - quantity);
            stock.post();
        }
        stock.close();
    } catch (...) {
        log.WriteErrorLog("Unable To decrease Stock Error2 " + std::string(pluCode) + std::string(quantityText));
        throw;
    }
    if (!found)
        log.WriteErrorLog("Unable To decrease Stock Error1 " + std::string(pluCode) + std::string(quantityText));
}

void AddSundrySale(std::string_view description, Currency amount, double quantity, double pluCode)
{
    upsertSundry("Sundry", description, amount, quantity, pluCode);
}

void AddSpecialSundrySale(std::string_view description, std::string_view group, Currency amount, double quantity,
                          double pluCode)
{
    if (specialGroupSelected(qempos::Main::EnableGS, qempos::Main::SpecialGroup, group))
        upsertSundry("SpecSun", description, amount, quantity, pluCode);
}

void AddSpecialSundrySale1(std::string_view description, std::string_view group, Currency amount,
                           double quantity, double pluCode)
{
    if (specialGroupSelected(qempos::Main::EnableGS1, qempos::Main::SpecialGroup1, group))
        upsertSundry("SpecSun1", description, amount, quantity, pluCode);
}

void AddAttendantSale(std::string_view name, int cars, double litres, Currency amount)
{
    db::Table attend("PermData", "Attend");
    attend.setIndexName("AttName");
    attend.open();
    if (attend.findKey({std::string(name)})) {
        attend.edit();
        attend.fieldByName("Saletotal").setValue(moneyValue(moneyOf(attend.fieldByName("Saletotal")) + amount));
        attend.fieldByName("CarTotal")
            .setValue(moneyValue(moneyOf(attend.fieldByName("CarTotal")) + Currency::fromUnits(cars)));
        attend.fieldByName("LiterTotal").setAsFloat(attend.fieldByName("LiterTotal").asFloat() + litres);
        attend.post();
    }
    attend.close();
}

void AddSunTemp(std::string_view pluCode, std::string_view attendant, Currency totals, std::string_view quantity,
                std::string_view description)
{
    insertSunLine("TempData", pluCode, attendant, totals, quantity, description, nullptr);
}

void AddSunHist(std::string_view pluCode, std::string_view attendant, Currency totals, std::string_view quantity,
                std::string_view description, int shift)
{
    insertSunLine("History", pluCode, attendant, totals, quantity, description, &shift);
}

void AddPumpHist(const SaleTempLine& line, int shift) { insertPumpHist("History", line, shift); }

void AddPumpHistTemp(const SaleTempLine& line, int shift) { insertPumpHist("TempData", line, shift); }

void AddComboSale(std::string_view pluCode, std::string_view description)
{
    db::Table comb("TempData", "CombSale");
    comb.open();
    const auto plu = strToFloat(pluCode);
    if (comb.findKey({plu})) {
        comb.edit();
        comb.fieldByName("quantity").setAsInteger(comb.fieldByName("quantity").asInteger() + 1);
    } else {
        comb.append();
        comb.fieldByName("PluCode").setAsFloat(plu);
        comb.fieldByName("description").setValue(description);
        comb.fieldByName("quantity").setAsInteger(1);
    }
    comb.post();
    comb.close();
}

}  // namespace qem::till
