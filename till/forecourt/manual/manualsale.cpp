/*
 * Works out a sale from a pump number and an amount of money, then books it in two separate steps.
 * AmountExit looks up price and grade through the fuel chain and keeps the result in last_.
 * BitBtn2Click takes that result out again and hands it to book(), provided the box texts still
 * match. book() writes the tables in one transaction and brings the pump file up to date after the
 * commit. A failure that leaves book() is logged and shown to the cashier.
 */
#include "till/forecourt/manual/manualsale.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/pumpfile/pumpkeys.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "platform/ui/messagetext.h"
#include "till/forecourt/posting/postingbookings.h"

#include <exception>
#include <utility>

namespace qem::till::forecourt::manual {
namespace {

namespace k = domain::pumpfile::pumpkeys;

constexpr int ManualHose = 1;
constexpr int ManualPriceLevel = 1;

const char* const PumpNotEnabled = "Pump number not Enabled";

// Four significant digits written with two decimals: 145.678 shows as 145.70, 45.678 as 45.68.
std::string shownFigure(double value) { return floatToStrF(value, text::FloatFormat::Fixed, 4, 2); }

std::string moneyText(text::Currency money) { return floatToStrF(money, text::FloatFormat::Fixed, 15, 2); }

}  // namespace

// chain_ is built from env_ and not from the parameter, which has been moved from by then. This
// relies on env_ being declared before chain_ in the class.
ManualFuelSale::ManualFuelSale(ManualSaleEnvironment environment)
    : env_(std::move(environment)), chain_(env_.writeErrorLog)
{
}

std::optional<int> ManualFuelSale::enabledPump(const std::string& pumpText) const
{
    const auto pump = text::tryStrToInt(pumpText);
    if (!pump || *pump < 1 || *pump > env_.PumpCount())
        return std::nullopt;
    return pump;
}

bool ManualFuelSale::PumpNumberKeyPress(const std::string& pumpText)
{
    if (enabledPump(pumpText))
        return true;
    env_.prompter.error(PumpNotEnabled);
    return false;
}

std::optional<ManualSaleCalculation> ManualFuelSale::AmountExit(const std::string& pumpText,
                                                                const std::string& amountText)
{
    // Dropped before any check, so an entry that fails leaves no older calculation behind for OK
    // to book.
    last_.reset();
    const auto pump = enabledPump(pumpText);
    if (!pump) {
        env_.prompter.error(PumpNotEnabled);
        return std::nullopt;
    }
    ManualSaleCalculation sale;
    sale.pumpText = pumpText;
    sale.amountText = amountText;
    sale.pump = *pump;
    sale.hose = ManualHose;
    sale.price = text::Currency::fromDouble(chain_.GetHosePrice(ManualPriceLevel, sale.pump, sale.hose));
    sale.grade = chain_.GetGradeType(sale.pump, sale.hose);
    const auto money = text::tryStrToCurr(amountText);
    // The price is the divisor below, so a price of zero or less has to stop here.
    if (sale.price <= text::Currency() || !money) {
        env_.prompter.error(
            ui::joinLines({"One of the fuel prices is not set up!", "Please Run QemConfig and set up these prices"}));
        return std::nullopt;
    }
    sale.money = *money;
    // The quotient stays unrounded, and only the shown text is shortened. For example, 200.00 at
    // 1.50 gives 133.333... litres, shown as 133.30.
    sale.litres = sale.money.toDouble() / sale.price.toDouble();
    sale.priceShown = shownFigure(sale.price.toDouble());
    sale.litresShown = shownFigure(sale.litres);
    last_ = sale;
    return sale;
}

bool ManualFuelSale::BitBtn2Click(const std::string& pumpText, const std::string& amountText)
{
    // Only what the boxes show now may be booked, and only once.
    if (!last_ || last_->pumpText != pumpText || last_->amountText != amountText || !enabledPump(pumpText))
        return false;
    // last_ is emptied before the booking starts, so a second OK finds nothing to book. This holds
    // after a failed booking too: the amount box must be left again to get a new calculation.
    const ManualSaleCalculation sale = *std::exchange(last_, std::nullopt);
    try {
        book(sale);
    } catch (const std::exception& failure) {
        env_.writeErrorLog("Manual Fuel Sale not booked  Pump Nu : " + std::to_string(sale.pump) + " Total : " +
                           moneyText(sale.money) + " (" + failure.what() + ")");
        env_.prompter.error("Unable to Update!");
        return false;
    }
    env_.RefreshStackStates();
    return true;
}

void ManualFuelSale::book(const ManualSaleCalculation& sale)
{
    domain::pumpfile::PumpFile pumpFile(sale.pump);
    posting::CurrentPumpSale delivery;
    delivery.Attendant = env_.CashierName();
    delivery.Pump = sale.pump;
    delivery.Hose = sale.hose;
    delivery.FuelType = sale.grade;
    delivery.PPL = sale.price;
    delivery.Money = sale.money;
    // Read before anything is booked, so the delivery carries the readings from before this sale;
    // the new ones are written to the file at the end.
    const domain::pumpfile::PumpFileContents stored = pumpFile.contents();
    delivery.Mechanical = stored.read(k::Mechanical(sale.hose));
    // The stack row's electronic readings are the till's own for the hose, or none.
    delivery.Electronic = stored.find(k::Electronic(sale.hose));

    // Declared outside the transaction's block because the pump file needs the new readings after
    // the commit.
    posting::HoseTotalisers totalisers;
    bool totalisersBooked = false;
    {
        qem::db::Transaction transaction{qem::db::Database::fromAlias("DispData"),
                                         qem::db::Database::fromAlias("ConfigData")};
        // The stack row carries the litres as the cashier saw them; every total takes the quotient.
        posting::CurrentPumpSale shown = delivery;
        // In the 133.333... example the stack row gets 133.30, while the grade, hose, tank and
        // totaliser bookings get the full quotient.
        shown.Litres = text::strToFloat(sale.litresShown);
        AddStackRow(shown, PumpState{}, {.cashier = env_.CashierName(), .now = env_.clock.now()});

        delivery.Litres = sale.litres;
        // NotBooked is caught for each total separately, so a missing total does not cost the sale
        // its other bookings. Any other exception skips the commit and reaches BitBtn2Click.
        try {
            AddGradeTotals(delivery);
        } catch (const posting::NotBooked&) {
            env_.writeErrorLog(" Code(101) - Cannot Update Grade.DB");
        }
        try {
            AddHoseTotals(delivery);
        } catch (const posting::NotBooked&) {
            // The pump has no row of shift totals: nothing to add to.
        }
        if (!posting::UpdateTankLevel(posting::hoseTankForPosting(sale.pump, sale.hose), sale.litres))
            env_.writeErrorLog("Code(778) - Cannot Update Tank Levels  Pump Nu : " + std::to_string(sale.pump) +
                               "  Hose Nu : " + std::to_string(sale.hose) + " Total : " + moneyText(sale.money));
        try {
            totalisers = posting::UpdateTotalisers(sale.pump, sale.hose, sale.money, sale.litres);
            // Set only once UpdateTotalisers has returned. Without it, the default readings would
            // be written over those in the pump file.
            totalisersBooked = true;
        } catch (const posting::NotBooked&) {
            // No totaliser row for the pump: the readings stay as they were.
        }
        transaction.commit();
    }
    // The pump file follows the tables, so the next sale on the hose opens where this one ended.
    if (totalisersBooked) {
        // The sale is already committed here, so a failed file write is only logged. Letting it
        // out would make BitBtn2Click tell the cashier that nothing was booked.
        try {
            pumpFile.apply(domain::pumpfile::PumpFileChanges()
                               .set(k::Mechanical(sale.hose), totalisers.mechanical)
                               .set(k::Electronic(sale.hose), totalisers.electronic));
        } catch (const std::exception&) {
            env_.writeErrorLog("Unable to write the totalisers to INI file  Pump : " + std::to_string(sale.pump) +
                               " Hose : " + std::to_string(sale.hose));
        }
    }
}

}  // namespace qem::till::forecourt::manual
