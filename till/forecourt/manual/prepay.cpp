/*
 * Holds the state of one dialog as the cashier moves from pump to grade, amount and litres. Each
 * step depends on the one before: the pump entry fills the grade list, the chosen grade gives the
 * price, and price and amount give the litres. The pump's shared state is written at just two
 * points, when authorise-only marks it and when edLitersKeyPress completes a pre-pay. Entering a
 * pump number again starts the sequence afresh.
 */
#include "till/forecourt/manual/prepay.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/pumpfile/pumpkeys.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "platform/text/regionalsettings.h"
#include "platform/ui/messagetext.h"

#include <algorithm>
#include <array>

namespace qem::till::forecourt::manual {
namespace {

constexpr int AgwProtocol = 4;
// Wayne Dir, Wayne M70, WayneM70D, Wayne IGem, Wayne DirB and WayneIGemB: their drivers store no
// dispenser code, so the pump's one to three hoses stand for it.
constexpr std::array WayneProtocols{5, 6, 7, 9, 11, 12};
constexpr int PrePayPriceLevel = 1;

// Example: protocol 5 with two hoses gives 200 + 20 * 2 = 240, which listedHoses turns into hoses
// 1 and 2. With no hoses or more than three, the stored code is used even for these protocols.
int dispenserCodeOf(int storedCode, int protocol, int hoseCount)
{
    if (protocol == AgwProtocol)
        return 200;
    if (std::ranges::find(WayneProtocols, protocol) != WayneProtocols.end() && hoseCount >= 1 && hoseCount <= 3)
        return 200 + 20 * hoseCount;
    return storedCode;
}

}  // namespace

std::vector<int> listedHoses(int dispenserCode, int protocol, int hoseCount)
{
    switch (dispenserCodeOf(dispenserCode, protocol, hoseCount)) {
    case 150:
        return {1, 2, 3, 4};
    case 153:
    case 156:
    case 200:
    case 220:
        return {1};
    case 240:
        return {1, 2};
    case 260:
        return {1, 2, 3};
    default:
        return {};
    }
}

PrePayDesk::PrePayDesk(PrePayEnvironment environment, bool prePayMethod)
    : env_(std::move(environment)), chain_(env_.writeErrorLog), prePay_(prePayMethod)
{
}

PumpEntry PrePayDesk::edPumpNumberKeyPress(const std::string& pumpText)
{
    // Whatever this entry gives, the pump accepted before is no longer the one the box shows.
    pump_ = 0;
    hoses_.clear();
    gradeNames_.clear();
    price_.reset();
    money_.reset();
    const auto pump = text::tryStrToInt(pumpText);
    if (!pump) {
        env_.prompter.error("Illegal Entry. Please Try Again !");
        return PumpEntry::Retry;
    }
    // A number above the pump count is refused without a message, while zero and negative numbers
    // get one. Past both checks the number is within 1..PumpCount and can index the pump states.
    if (*pump > env_.PumpCount())
        return PumpEntry::Retry;
    if (*pump < 1) {
        env_.prompter.information(
            ui::joinLines({"Pump " + std::to_string(*pump) + " Not Set Up !", "Please use another Pump !"}));
        return PumpEntry::Retry;
    }
    PumpState& state = env_.pumps[*pump];
    // Authorise-only ends here, so the idle, pending and preset checks below apply to pre-pay
    // alone.
    if (!prePay_) {
        state.PumpManualAuth = true;
        return PumpEntry::Closes;
    }
    if (state.PumpStatus != DispenserState::Idle) {
        env_.prompter.error("Pump must be Idle to Pre-Pay!");
        return PumpEntry::Retry;
    }
    // A second pre-pay would replace the one the customer paid for before the pump delivers it.
    if (state.PumpPresetPending) {
        env_.prompter.error("Pump " + std::to_string(*pump) + " already has a Pre-Pay waiting!");
        return PumpEntry::Retry;
    }
    if (!env_.sendsPresets(*pump)) {
        env_.prompter.error("Pump " + std::to_string(*pump) + " cannot be preset from the till: no Pre-Pay!");
        return PumpEntry::Retry;
    }
    // Set only after every check has passed. Until then pump_ stays 0, which the amount and litres
    // steps take as no pump accepted.
    pump_ = *pump;
    // A pump whose code the list does not know offers no grade.
    hoses_ = listedHoses(domain::pumpfile::PumpFile(pump_).read(domain::pumpfile::pumpkeys::PumpType),
                         state.PumpProtocol, state.PumpHoseCount);
    // Names are added in the order of hoses_, so a position in the shown list is also the index of
    // its hose.
    for (int hose : hoses_)
        gradeNames_.push_back(chain_.GetGradeType(pump_, hose));
    return PumpEntry::Accepted;
}

std::optional<std::string> PrePayDesk::lstGradesKeyPress(int selected)
{
    // An empty list ends here for every selection, so a pump that offers no grade gets no price
    // and cannot be pre-paid.
    if (selected < 0 || selected >= static_cast<int>(hoses_.size())) {
        env_.prompter.error("Please Choose a Grade !");
        return std::nullopt;
    }
    price_ = text::Currency::fromDouble(chain_.GetHosePrice(PrePayPriceLevel, pump_, hoses_[selected]));
    const auto& regional = text::RegionalSettings::current();
    return regional.currencySymbol + "  " +
           floatToStrF(*price_, text::FloatFormat::Fixed, 15, regional.currencyDecimals);
}

std::optional<std::string> PrePayDesk::edCurrencyChange(const std::string& amountText)
{
    const auto money = text::tryStrToCurr(amountText);
    // On this return money_ and litres_ keep their earlier values. edLitersKeyPress therefore
    // compares money_ with the box again before it uses them.
    if (pump_ == 0 || !price_ || *price_ <= text::Currency() || !money)
        return std::nullopt;
    money_ = *money;
    // Example: 20.00 at 1.60 gives 12.5 litres, returned as 12.500. The preset later takes the
    // unrounded litres_, not this text.
    litres_ = money_->toDouble() / price_->toDouble();
    return floatToStrF(litres_, text::FloatFormat::Fixed, 10, 3);
}

std::string PrePayDesk::edCurrencyKeyPress(const std::string& amountText) const
{
    const auto money = text::tryStrToCurr(amountText);
    // Text that is not an amount goes back unchanged, so the cashier can correct what was typed.
    if (!money)
        return amountText;
    return floatToStrF(*money, text::FloatFormat::Fixed, 15, text::RegionalSettings::current().currencyDecimals);
}

bool PrePayDesk::edCurrencyExit(const std::string& amountText)
{
    const auto money = text::tryStrToCurr(amountText);
    if (money && *money != text::Currency())
        return true;
    env_.prompter.error("Please Enter an Amount!");
    return false;
}

void PrePayDesk::edLitersKeyPress(const std::string& amountText)
{
    // Only an amount worked out from what the box shows now presets the pump.
    const auto shown = text::tryStrToCurr(amountText);
    // Amounts are compared as values, not as text, so a box reformatted from 20 to 20.00 still
    // matches.
    if (pump_ == 0 || !money_ || *money_ <= text::Currency() || !shown || *shown != *money_)
        return;
    PumpState& state = env_.pumps[pump_];
    state.PumpPreset[1] = price_->toDouble();
    state.PumpPreset[3] = litres_;
    state.PumpPreset[4] = money_->toDouble();
    // From here on edPumpNumberKeyPress refuses another pre-pay for this pump for as long as the
    // flag stays set.
    state.PumpPresetPending = true;
    env_.ShowPrePay("PrePay", pump_, amountText);
}

}  // namespace qem::till::forecourt::manual
