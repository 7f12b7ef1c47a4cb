#include "till/accounts/debtors/debtorupkeep.h"

#include "domain/accounts/debtoraccount.h"
#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/dateformat.h"
#include "platform/ui/messagetext.h"
#include "tables/fieldnames.h"
#include "till/accounts/taginuse.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>
#include <vector>

namespace qem::till::accounts::debtors {

namespace {

namespace dm = field::DebtMast;
namespace dv = field::DebtVech;
using db::moneyOf;
using db::moneyValue;

DebtorFields readDebtor(db::Table& t)
{
    return {t.fieldByName(dm::AccNum).asFloat(),        t.fieldByName(dm::AccName).asString(),
            moneyOf(t.fieldByName(dm::Deposit)),        t.fieldByName(dm::PAdress1).asString(),
            t.fieldByName(dm::PAdress2).asString(),     t.fieldByName(dm::Pcode).asString(),
            moneyOf(t.fieldByName(dm::AccLimit)),       t.fieldByName(dm::ForceOrder).asBoolean(),
            t.fieldByName(dm::Disable).asBoolean(),     t.fieldByName(dm::TagNumber).asString(),
            t.fieldByName(dm::OpenDate).asString()};
}

void writeDebtor(db::Table& t, const DebtorFields& d)
{
    t.fieldByName(dm::AccNum).setValue(db::Value::number(d.AccNum));
    t.fieldByName(dm::AccName).setValue(d.AccName);
    t.fieldByName(dm::Deposit).setValue(moneyValue(d.Deposit));
    t.fieldByName(dm::PAdress1).setValue(d.PAdress1);
    t.fieldByName(dm::PAdress2).setValue(d.PAdress2);
    t.fieldByName(dm::Pcode).setValue(d.Pcode.substr(0, DebtorUpkeep::PcodeLength));
    t.fieldByName(dm::AccLimit).setValue(moneyValue(d.AccLimit));
    t.fieldByName(dm::ForceOrder).setAsBoolean(d.ForceOrder);
    t.fieldByName(dm::Disable).setAsBoolean(d.Disable);
    t.fieldByName(dm::TagNumber).setValue(d.TagNumber);
    t.fieldByName(dm::OpenDate).setValue(d.OpenDate);
}

VehicleFields readVehicle(db::Table& t)
{
    return {t.fieldByName(dv::VechReg).asString(),   t.fieldByName(dv::Driver).asString(),
            t.fieldByName(dv::StardOd).asString(),   t.fieldByName(dv::RunningOd).asString(),
            t.fieldByName(dv::ForceOrder).asBoolean(), t.fieldByName(dv::TagNumber).asString()};
}

void writeVehicle(db::Table& t, const VehicleFields& v)
{
    t.fieldByName(dv::VechReg).setValue(v.VechReg);
    t.fieldByName(dv::Driver).setValue(v.Driver);
    t.fieldByName(dv::StardOd).setValue(v.StardOd);
    t.fieldByName(dv::RunningOd).setValue(v.RunningOd);
    t.fieldByName(dv::ForceOrder).setAsBoolean(v.ForceOrder);
    t.fieldByName(dv::TagNumber).setValue(v.TagNumber);
}

std::optional<DebtorFields> debtorNumbered(double accNum)
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    if (!debtors.findKey({accNum}))
        return std::nullopt;
    return readDebtor(debtors);
}

std::optional<DebtorFields> firstDebtor()
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    debtors.first();
    if (debtors.eof())
        return std::nullopt;
    return readDebtor(debtors);
}

// The account after (step 1) or before (step -1) the number, in the table's order.
std::optional<DebtorFields> debtorBeside(double accNum, int step)
{
    std::vector<double> numbers;
    {
        db::Table debtors("PermData", "DebtMast");
        debtors.open();
        for (debtors.first(); !debtors.eof(); debtors.next())
            numbers.push_back(debtors.fieldByName(dm::AccNum).asFloat());
    }
    auto at = std::ranges::lower_bound(numbers, accNum);
    if (step > 0) {
        if (at != numbers.end() && *at == accNum)
            ++at;
        if (at == numbers.end())
            return std::nullopt;
    } else {
        if (at == numbers.begin())
            return std::nullopt;
        --at;
    }
    return debtorNumbered(*at);
}

// The vehicle beside the registration among the account's vehicles.
std::optional<VehicleFields> vehicleBeside(const std::vector<VehicleFields>& vehicles, const std::string& registration,
                                           int step)
{
    const auto at = std::ranges::find(vehicles, registration, &VehicleFields::VechReg);
    if (at == vehicles.end())
        return std::nullopt;
    const auto index = (at - vehicles.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(vehicles.size()))
        return std::nullopt;
    return vehicles[static_cast<std::size_t>(index)];
}

// The account's vehicles in registration order; the filter compares account numbers as values.
std::vector<VehicleFields> vehiclesOf(double accNum)
{
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    std::vector<VehicleFields> all;
    for (vehicles.first(); !vehicles.eof(); vehicles.next())
        if (vehicles.fieldByName(dv::AccNum).asFloat() == accNum)
            all.push_back(readVehicle(vehicles));
    return all;
}

bool editRow(std::string_view table, const db::Value& key, const std::function<void(db::Table&)>& write)
{
    db::Table rows("PermData", table);
    rows.open();
    if (!rows.findKey({key}))
        return false;
    rows.edit();
    write(rows);
    rows.post();
    return true;
}

std::string alreadyUsed(const std::string& what)
{
    return ui::joinLines({"Number  " + what + "  is already used.", "Would you like to Edit this Record ?"});
}

const std::string DeleteQuestion = "Do you wish to DELETE this Record ? \n\rPlease remember that this action is \n\r"
                                   "not reversable and you could loose all \n\rthe current Data ! ";

}  // namespace

void DebtorUpkeep::TagSink::takeTag(const std::string& tag)
{
    message_ = tag;
    tagField_ = tag;
    if (upkeep_.tagShown_)
        upkeep_.tagShown_();
}

void DebtorUpkeep::TagSink::tagOfAttendant(const std::string&) { tell(AttendantsTag); }

void DebtorUpkeep::TagSink::tagNotChecked(const std::string& message) { tell(message); }

void DebtorUpkeep::TagSink::tell(const std::string& message)
{
    message_ = message;
    if (upkeep_.tagShown_)
        upkeep_.tagShown_();
}

DebtorUpkeep::DebtorUpkeep(AccountDesk& desk, accounts::TagEnrolment& enrolment) : desk_(desk), enrolment_(enrolment)
{
    enrolment_.holdDepotTagging();
}

DebtorUpkeep::~DebtorUpkeep() { enrolment_.end(); }

std::string DebtorUpkeep::caption()
{
    return "Add/Delete/Update Debtors Period :- " + core::tillSettingsFile().read(settings::qempos::Company::Period);
}

void DebtorUpkeep::FormActivate() { showAccount(firstDebtor()); }

std::string DebtorUpkeep::accountNumberText() const
{
    return account_ ? domain::accounts::accountNumberText(account_->AccNum) : std::string();
}

void DebtorUpkeep::showAccount(std::optional<DebtorFields> account)
{
    account_ = std::move(account);
    lblMessage_ = account_ ? account_->TagNumber : std::string();
    accountTagField = lblMessage_;
    const auto vehicles = account_ ? vehiclesOf(account_->AccNum) : std::vector<VehicleFields>{};
    showVehicle(vehicles.empty() ? std::nullopt : std::optional(vehicles.front()));
}

void DebtorUpkeep::showVehicle(std::optional<VehicleFields> vehicle)
{
    vehicle_ = std::move(vehicle);
    lblMessage1_ = vehicle_ ? vehicle_->TagNumber : std::string();
    vehicleTagField = lblMessage1_;
}

bool DebtorUpkeep::moveAccount(int step)
{
    auto next = account_ ? debtorBeside(account_->AccNum, step) : firstDebtor();
    if (!next) {
        desk_.errorSound();
        return false;
    }
    showAccount(std::move(next));
    return true;
}

bool DebtorUpkeep::moveVehicle(int step)
{
    auto next = account_ && vehicle_ ? vehicleBeside(vehiclesOf(account_->AccNum), vehicle_->VechReg, step)
                                     : std::nullopt;
    if (!next) {
        desk_.errorSound();
        return false;
    }
    showVehicle(std::move(next));
    return true;
}

DebtorUpkeep::Entry DebtorUpkeep::edDebNumEnter(const std::string& number)
{
    if (number.empty())
        return Entry::Unchanged;
    const auto accNum = domain::accounts::accountNumberOf(number);
    if (!accNum) {
        desk_.prompter.error(NumbersOnlyMessage);
        return Entry::Refused;
    }
    if (auto existing = debtorNumbered(*accNum)) {
        if (desk_.prompter.show({ui::MessageKind::Information, alreadyUsed(number), ui::Buttons::YesNo}) !=
            ui::Answer::Yes)
            return Entry::Unchanged;
        showAccount(std::move(existing));
        return Entry::Editing;
    }
    DebtorFields added;
    added.AccNum = *accNum;
    added.OpenDate = text::dateToStr(desk_.clock.now());
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    debtors.append();
    writeDebtor(debtors, added);
    debtors.post();
    debtors.close();
    showAccount(added);
    return Entry::Added;
}

DebtorUpkeep::Entry DebtorUpkeep::edRegistrationEnter(const std::string& registration)
{
    if (!account_ || registration.empty())
        return Entry::Unchanged;
    for (const VehicleFields& vehicle : vehiclesOf(account_->AccNum)) {
        if (vehicle.VechReg != registration)
            continue;
        if (desk_.prompter.show({ui::MessageKind::Information, alreadyUsed(registration), ui::Buttons::YesNo}) !=
            ui::Answer::Yes)
            return Entry::Unchanged;
        showVehicle(vehicle);
        return Entry::Editing;
    }
    VehicleFields added;
    added.VechReg = registration;
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    vehicles.append();
    writeVehicle(vehicles, added);
    vehicles.fieldByName(dv::AccNum).setValue(db::Value::number(account_->AccNum));
    // Sales of the vehicle name its account.
    vehicles.fieldByName(dv::AccName).setValue(account_->AccName);
    try {
        vehicles.post();
    } catch (const db::KeyViolation&) {
        vehicles.cancel();
        desk_.prompter.error(OtherAccountMessage);
        return Entry::Refused;
    }
    vehicles.close();
    showVehicle(added);
    return Entry::Added;
}

bool DebtorUpkeep::deleteAccount()
{
    if (!account_ || desk_.prompter.show({ui::MessageKind::Warning, DeleteQuestion, ui::Buttons::YesNo}) !=
                         ui::Answer::Yes)
        return false;
    const double gone = account_->AccNum;
    auto after = debtorBeside(gone, 1);
    if (!after)
        after = debtorBeside(gone, -1);
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    if (debtors.findKey({gone}))
        debtors.deleteRecord();
    debtors.close();
    showAccount(std::move(after));
    return true;
}

bool DebtorUpkeep::deleteVehicle()
{
    if (!vehicle_ || desk_.prompter.show({ui::MessageKind::Warning, DeleteQuestion, ui::Buttons::YesNo}) !=
                         ui::Answer::Yes)
        return false;
    const std::string gone = vehicle_->VechReg;
    const auto siblings = vehiclesOf(account_->AccNum);
    auto after = vehicleBeside(siblings, gone, 1);
    if (!after)
        after = vehicleBeside(siblings, gone, -1);
    showVehicle(std::move(after));
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    if (vehicles.findKey({gone}))
        vehicles.deleteRecord();
    vehicles.close();
    return true;
}

bool DebtorUpkeep::postAccount(const std::function<void(DebtorFields&)>& change)
{
    if (!account_) {
        desk_.prompter.information(PostFailedMessage);
        return false;
    }
    DebtorFields changed = *account_;
    change(changed);
    changed.TagNumber = account_->TagNumber;
    try {
        if (!editRow("DebtMast", db::Value::number(account_->AccNum),
                     [&](db::Table& row) { writeDebtor(row, changed); }))
            throw db::DbError("the account is no longer on file");
    } catch (const db::DbError&) {
        desk_.prompter.information(PostFailedMessage);
        return false;
    }
    account_ = changed;
    return true;
}

bool DebtorUpkeep::postVehicle(const std::function<void(VehicleFields&)>& change)
{
    if (!vehicle_)
        return false;
    VehicleFields changed = *vehicle_;
    change(changed);
    changed.VechReg = vehicle_->VechReg;
    changed.TagNumber = vehicle_->TagNumber;
    if (!editRow("DebtVech", changed.VechReg, [&](db::Table& row) { writeVehicle(row, changed); }))
        return false;
    vehicle_ = changed;
    return true;
}

std::string DebtorUpkeep::readingText() const
{
    return "Reading tag on pump :  " + std::to_string(enrolment_.TagReaderPump());
}

void DebtorUpkeep::readDebtorTag()
{
    enrolment_.await(accounts::EnrolmentFor::Account, accountSink_);
    lblMessage_ = readingText();
}

void DebtorUpkeep::readVehicleTag()
{
    enrolment_.await(accounts::EnrolmentFor::Vehicle, vehicleSink_);
    lblMessage1_ = readingText();
}

bool DebtorUpkeep::postDebtorTag()
{
    if (desk_.prompter.show({ui::MessageKind::Information, UpdateDebtorQuestion, ui::Buttons::YesNo}) !=
            ui::Answer::Yes ||
        accounts::TagInUse(accountTagField, desk_.prompter))
        return false;
    lblMessage_ = accountTagField;
    const auto accNum = account_ ? std::optional(account_->AccNum) : std::nullopt;
    const std::string tag = accountTagField;
    if (accNum && editRow("DebtMast", db::Value::number(*accNum),
                          [&](db::Table& row) { row.fieldByName(dm::TagNumber).setValue(tag); })) {
        account_->TagNumber = tag;
        lblMessage_ = "Number assigned to This Debtor";
        return true;
    }
    lblMessage_ = "Number used by a Another Debtor";
    return false;
}

bool DebtorUpkeep::postVehicleTag()
{
    if (!vehicle_) {
        desk_.prompter.error(ChooseVehicleMessage);
        return false;
    }
    if (desk_.prompter.show({ui::MessageKind::Information, UpdateVehicleQuestion, ui::Buttons::YesNo}) !=
        ui::Answer::Yes)
        return false;
    if (accounts::TagInUse(vehicleTagField, desk_.prompter)) {
        lblMessage1_ = "Number assigned to Another Debtor";
        return false;
    }
    const std::string tag = vehicleTagField;
    if (!editRow("DebtVech", vehicle_->VechReg, [&](db::Table& row) { row.fieldByName(dv::TagNumber).setValue(tag); }))
        return false;
    vehicle_->TagNumber = tag;
    lblMessage1_ = "Number assigned to This vechile";
    return true;
}

}  // namespace qem::till::accounts::debtors
