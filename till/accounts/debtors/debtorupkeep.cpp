/*
 * Keeps the debtor accounts and their vehicles: stepping through them, adding, editing and
 * deleting them, and assigning tags. The window works on copies of the rows on show, which
 * showAccount and showVehicle replace together with their tag messages and tag fields; showing an
 * account also shows its first vehicle. Edits go through editRow, which finds the stored row by
 * its key again, and the copy changes only once that has worked. Tags take a path of their own:
 * reading one only fills a tag field through a sink, and a separate post writes it to the row.
 */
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

// The account's number: the table's key, so never blank on a stored account.
double numberOf(const row::DebtMast& account) { return account.AccNum.value_or(0.0); }

// Searches by the table's key; the result is empty when no account has the number.
std::optional<row::DebtMast> debtorNumbered(double accNum)
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    if (!debtors.findKey({accNum}))
        return std::nullopt;
    return row::DebtMast::read(debtors);
}

std::optional<row::DebtMast> firstDebtor()
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    debtors.first();
    if (debtors.eof())
        return std::nullopt;
    return row::DebtMast::read(debtors);
}

// The account after (step 1) or before (step -1) the number, in the table's order.
std::optional<row::DebtMast> debtorBeside(double accNum, int step)
{
    std::vector<double> numbers;
    {
        db::Table debtors("PermData", "DebtMast");
        debtors.open();
        for (debtors.first(); !debtors.eof(); debtors.next())
            numbers.push_back(debtors.fieldByName(dm::AccNum).asFloat());
    }
    // The search needs the numbers ascending, as the table's key order gives them, and works even
    // if the number itself is not among them. With 10, 20 and 30 on file, step 1 gives 30 from 20
    // and 20 from 15; step -1 gives 10 from 15 and nothing from 10.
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
std::optional<row::DebtVech> vehicleBeside(const std::vector<row::DebtVech>& vehicles, const std::string& registration,
                                           int step)
{
    // Unlike debtorBeside, this needs the registration itself in the list; without it there is no
    // place to step from.
    const auto at = std::ranges::find(vehicles, registration, &row::DebtVech::VechReg);
    if (at == vehicles.end())
        return std::nullopt;
    // The index is signed, so a step back from the first vehicle gives -1 and is refused instead
    // of wrapping round. With three vehicles, a step on from the last gives 3, which is refused
    // too.
    const auto index = (at - vehicles.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(vehicles.size()))
        return std::nullopt;
    return vehicles[static_cast<std::size_t>(index)];
}

// The account's vehicles in registration order; the filter compares account numbers as values.
std::vector<row::DebtVech> vehiclesOf(double accNum)
{
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    std::vector<row::DebtVech> all;
    for (vehicles.first(); !vehicles.eof(); vehicles.next())
        if (vehicles.fieldByName(dv::AccNum).asFloat() == accNum)
            all.push_back(row::DebtVech::read(vehicles));
    return all;
}

// Finds the row by key and posts what write puts into it. The callback only sets fields, as edit
// and post belong here; when the key is not found it is not called and the result is false.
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

// The tag goes to the message and to the tag field that a later post writes from. tell changes the
// message alone, so a tag that was refused leaves the tag field as it was.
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
    // Held for the life of this object and ended in the destructor.
    enrolment_.holdDepotTagging();
}

// The sinks refer back to this object, so the enrolment must end before they are gone.
DebtorUpkeep::~DebtorUpkeep() { enrolment_.end(); }

std::string DebtorUpkeep::caption()
{
    return "Add/Delete/Update Debtors Period :- " + core::tillSettingsFile().read(settings::qempos::Company::Period);
}

void DebtorUpkeep::FormActivate() { showAccount(firstDebtor()); }

std::string DebtorUpkeep::accountNumberText() const
{
    return account_ ? domain::accounts::accountNumberText(numberOf(*account_)) : std::string();
}

// The tag field starts from the account's stored tag, so a tag read for the account shown before
// cannot be posted to this one. Without an account the messages, tag fields and vehicle are all
// emptied.
void DebtorUpkeep::showAccount(std::optional<row::DebtMast> account)
{
    account_ = std::move(account);
    lblMessage_ = account_ ? account_->TagNumber : std::string();
    accountTagField = lblMessage_;
    const auto vehicles = account_ ? vehiclesOf(numberOf(*account_)) : std::vector<row::DebtVech>{};
    showVehicle(vehicles.empty() ? std::nullopt : std::optional(vehicles.front()));
}

// The vehicle's tag field is replaced in the same way, which drops a tag read but not yet posted.
void DebtorUpkeep::showVehicle(std::optional<row::DebtVech> vehicle)
{
    vehicle_ = std::move(vehicle);
    lblMessage1_ = vehicle_ ? vehicle_->TagNumber : std::string();
    vehicleTagField = lblMessage1_;
}

bool DebtorUpkeep::moveAccount(int step)
{
    // With no account on show either direction leads to the first one. At the end of the table the
    // sound is given and the account on show stays.
    auto next = account_ ? debtorBeside(numberOf(*account_), step) : firstDebtor();
    if (!next) {
        desk_.errorSound();
        return false;
    }
    showAccount(std::move(next));
    return true;
}

bool DebtorUpkeep::moveVehicle(int step)
{
    // The account's vehicles are read again for each step, so one added or deleted since is taken
    // into account.
    auto next = account_ && vehicle_ ? vehicleBeside(vehiclesOf(numberOf(*account_)), vehicle_->VechReg, step)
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
    // A number already on file is not added twice: Yes shows that account for editing, No leaves
    // everything as it was.
    if (auto existing = debtorNumbered(*accNum)) {
        if (desk_.prompter.show({ui::MessageKind::Information, alreadyUsed(number), ui::Buttons::YesNo}) !=
            ui::Answer::Yes)
            return Entry::Unchanged;
        showAccount(std::move(existing));
        return Entry::Editing;
    }
    // A new account opens today with no deposit, no limit and nothing forced or disabled.
    const row::DebtMast added{.AccNum = *accNum,
                              .OpenDate = text::dateToStr(desk_.clock.now()),
                              .Disable = false,
                              .Deposit = text::Currency(),
                              .ForceOrder = false,
                              .AccLimit = text::Currency()};
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    debtors.append();
    added.write(debtors);
    debtors.post();
    debtors.close();
    showAccount(added);
    return Entry::Added;
}

DebtorUpkeep::Entry DebtorUpkeep::edRegistrationEnter(const std::string& registration)
{
    if (!account_ || registration.empty())
        return Entry::Unchanged;
    // Only this account's vehicles are searched here. A registration held by another account comes
    // to light when the new row is posted.
    for (const row::DebtVech& vehicle : vehiclesOf(numberOf(*account_))) {
        if (vehicle.VechReg != registration)
            continue;
        if (desk_.prompter.show({ui::MessageKind::Information, alreadyUsed(registration), ui::Buttons::YesNo}) !=
            ui::Answer::Yes)
            return Entry::Unchanged;
        showVehicle(vehicle);
        return Entry::Editing;
    }
    // Sales of the vehicle name its account.
    const row::DebtVech added{
        .VechReg = registration, .AccNum = account_->AccNum, .AccName = account_->AccName, .ForceOrder = false};
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    vehicles.append();
    added.write(vehicles);
    // The registration is the key across all accounts, so a key violation here means another
    // account has the vehicle. The row not posted is cancelled before the message is shown.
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
    const double gone = numberOf(*account_);
    // The account to show next is the one after, else the one before. Deleting 30 from 10, 20 and
    // 30 shows 20; deleting the only account leaves none on show.
    auto after = debtorBeside(gone, 1);
    if (!after)
        after = debtorBeside(gone, -1);
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    // The row may be gone already; the deletion is then skipped and the window still moves on.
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
    // Copied because showVehicle replaces vehicle_ before the row is deleted.
    const std::string gone = vehicle_->VechReg;
    // A vehicle on show implies an account on show, since showAccount empties the vehicle when
    // there is none. The list must be read before the deletion, as vehicleBeside finds its place
    // by the registration being deleted.
    const auto siblings = vehiclesOf(numberOf(*account_));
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

bool DebtorUpkeep::postAccount(const std::function<void(row::DebtMast&)>& change)
{
    if (!account_) {
        desk_.prompter.information(PostFailedMessage);
        return false;
    }
    row::DebtMast changed;
    try {
        const bool stored = editRow("DebtMast", db::Value::number(numberOf(*account_)), [&](db::Table& account) {
            // The change is applied to the row as stored now, not to the copy on show, so fields
            // it does not touch keep their stored values.
            changed = row::DebtMast::read(account);
            const std::string tag = changed.TagNumber;
            change(changed);
            // Whatever the change did to the tag is undone; postDebtorTag writes it, after
            // checking that it is not in use.
            changed.TagNumber = tag;
            row::DebtMast written = changed;
            // Only the written copy has its Pcode cut to length; the account on show keeps it as
            // entered.
            written.Pcode = changed.Pcode.substr(0, PcodeLength);
            written.write(account);
        });
        // A missing row is raised as a database error so that it ends in the same message as a
        // failed write. account_ is then left as it was.
        if (!stored)
            throw db::DbError("the account is no longer on file");
    } catch (const db::DbError&) {
        desk_.prompter.information(PostFailedMessage);
        return false;
    }
    account_ = changed;
    return true;
}

bool DebtorUpkeep::postVehicle(const std::function<void(row::DebtVech&)>& change)
{
    if (!vehicle_)
        return false;
    row::DebtVech changed;
    const bool stored = editRow("DebtVech", vehicle_->VechReg, [&](db::Table& vehicle) {
        changed = row::DebtVech::read(vehicle);
        const row::DebtVech before = changed;
        change(changed);
        // The registration is the row's key and the tag has its own post, so both go back to their
        // stored values whatever the change did.
        changed.VechReg = before.VechReg;
        changed.TagNumber = before.TagNumber;
        changed.write(vehicle);
    });
    if (!stored)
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
    // This text stands until the sink replaces it with the tag read or with a reason why it was
    // not taken.
    lblMessage_ = readingText();
}

void DebtorUpkeep::readVehicleTag()
{
    enrolment_.await(accounts::EnrolmentFor::Vehicle, vehicleSink_);
    lblMessage1_ = readingText();
}

bool DebtorUpkeep::postDebtorTag()
{
    // The question comes first: after a No the tag is not checked, and nothing is written.
    if (desk_.prompter.show({ui::MessageKind::Information, UpdateDebtorQuestion, ui::Buttons::YesNo}) !=
            ui::Answer::Yes ||
        accounts::TagInUse(accountTagField, desk_.prompter))
        return false;
    lblMessage_ = accountTagField;
    const auto accNum = account_ ? std::optional(numberOf(*account_)) : std::nullopt;
    const std::string tag = accountTagField;
    if (accNum && editRow("DebtMast", db::Value::number(*accNum),
                          [&](db::Table& row) { row.fieldByName(dm::TagNumber).setValue(tag); })) {
        // The copy takes the tag only after the row has been posted, so the account on show and
        // the stored one agree.
        account_->TagNumber = tag;
        lblMessage_ = "Number assigned to This Debtor";
        return true;
    }
    lblMessage_ = "Number used by a Another Debtor";
    return false;
}

bool DebtorUpkeep::postVehicleTag()
{
    // Checked before the question, so the cashier is not asked to confirm a tag that has no
    // vehicle to go to.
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
    // Only the tag field of the stored row is set; its other fields stay as they are on file. If
    // the vehicle is no longer there, the copy on show keeps its old tag.
    if (!editRow("DebtVech", vehicle_->VechReg, [&](db::Table& row) { row.fieldByName(dv::TagNumber).setValue(tag); }))
        return false;
    vehicle_->TagNumber = tag;
    lblMessage1_ = "Number assigned to This vechile";
    return true;
}

}  // namespace qem::till::accounts::debtors
