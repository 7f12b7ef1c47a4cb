/*
 * Maintains attendants through one open table whose current row is what the edits, the tag check
 * and the deletion work on. open() has to come first; walking, entering a number or adding an
 * attendant then chooses the row, and the store methods write single fields of it through
 * change(). Before writing, the methods refuse a field of the wrong kind, an empty password or a
 * tag already in use, and deletion refuses the owner.
 */
#include "till/accounts/attendantupkeep.h"

#include "domain/staff/attendanttable.h"
#include "domain/staff/rightfields.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "till/accounts/taginuse.h"
#include "till/core/settings/lockcleanup.h"

#include <algorithm>
#include <stdexcept>

namespace qem::till::accounts {

using domain::staff::RightFields;
using domain::staff::kRightCount;
using domain::staff::rightsOfRow;

namespace {

constexpr const char* DeleteQuestion =
    "Do you wish to DELETE this Record ? \n\rPlease remember that this action is \n\rnot reversable and you could "
    "loose all \n\rthe current Data ! ";

// Gives nullopt for text that is no number and for one out of range: "0" and "100000" are refused,
// "1" and "99999" pass.
std::optional<std::int64_t> attendantNumber(std::string_view text)
{
    const auto number = text::tryStrToInt(text);
    if (!number || *number < 1 || *number > HighestAttendantNumber)
        return std::nullopt;
    return number;
}

// Reads the row the table stands on, so the caller must first make sure there is one, as current()
// does.
AttendantEntry entryOf(db::Table& table)
{
    AttendantEntry entry;
    entry.number = table.fieldByName(field::Attend::AttendantNo).asInteger();
    entry.name = table.fieldByName(field::Attend::AttendantName).asString();
    entry.surname = table.fieldByName(field::Attend::AttendantSurname).asString();
    entry.description = table.fieldByName(field::Attend::Description).asString();
    entry.tag = table.fieldByName(field::Attend::TagNumber).asString();
    entry.status = table.fieldByName(field::Attend::Status).asBoolean();
    entry.rights = rightsOfRow(table);
    return entry;
}

namespace attend = field::Attend;

// Compares by field name and admits only Status and the fields in RightFields, so storeFlag cannot
// write to another column.
bool isFlagField(db::FieldName field)
{
    return field.name == attend::Status.name ||
           std::ranges::any_of(RightFields, [field](db::FieldName right) { return right.name == field.name; });
}

// Password and TagNumber are left out, so storeText cannot put a password in unhashed or a tag in
// unchecked; they have storePassword and storeTag.
bool isTextField(db::FieldName field)
{
    return field.name == attend::AttendantName.name || field.name == attend::AttendantSurname.name ||
           field.name == attend::Description.name;
}

}  // namespace

AttendantUpkeep::AttendantUpkeep(const core::settings::TillSettings& settings, ui::Prompter& prompter,
                                 tables::password::HashCost hashCost)
    : settings_(settings), prompter_(prompter), hashCost_(hashCost)
{
}

void AttendantUpkeep::open()
{
    attendants_.open([this] { DeletePermDataLocks(settings_); });
}

std::optional<AttendantEntry> AttendantUpkeep::current()
{
    if (!attendants_.hasRow())
        return std::nullopt;
    return entryOf(*attendants_);
}

NumberEntry AttendantUpkeep::enterNumber(std::string_view text)
{
    const auto number = attendantNumber(text);
    if (!number) {
        prompter_.error("Please type an attendant number from 1 to " + std::to_string(HighestAttendantNumber) + ".");
        return NumberEntry::NotANumber;
    }
    db::Table& attendants = *attendants_;
    // A hit also moves the table to that attendant, which is what makes him current when the
    // answer is Editing.
    if (attendants.findKey({db::Value::integer(*number)})) {
        const bool edit = prompter_.askYesNo(ui::MessageKind::Information, "Number  " + std::to_string(*number) +
                                                                                "  is already used.\n\r" +
                                                                                "Would you like to Edit this Record ?");
        return edit ? NumberEntry::Editing : NumberEntry::Declined;
    }
    attendants.append();
    attendants.fieldByName(attend::AttendantNo).setAsInteger(*number);
    attendants.fieldByName(attend::TagNumber).setAsString("");
    attendants.fieldByName(attend::Status).setAsBoolean(false);
    // Right n sits at index n - 1, so the loop fills indexes 0 to 17 for rights 1 to 18.
    for (int n = 1; n < kRightCount; ++n)  // right 19 is left unset
        attendants.fieldByName(RightFields[n - 1]).setAsBoolean(false);
    attendants.post();
    return NumberEntry::Added;
}

// Walks every row for the highest number and adds one: 1, 2 and 7 give 8, so gaps are not filled,
// and an empty table gives 1. Unlike enterNumber, it sets nothing but the number before posting.
std::int64_t AttendantUpkeep::newAttendant()
{
    db::Table& attendants = *attendants_;
    std::int64_t highest = 0;
    for (attendants.first(); !attendants.eof(); attendants.next())
        highest = std::max(highest, attendants.fieldByName(attend::AttendantNo).asInteger());
    const std::int64_t number = highest + 1;
    attendants.append();
    attendants.fieldByName(attend::AttendantNo).setAsInteger(number);
    attendants.post();
    return number;
}

Deletion AttendantUpkeep::deleteCurrent()
{
    db::Table& attendants = *attendants_;
    // An empty table counts as Declined without a question. The owner is checked only after a yes,
    // so answering no on his row gives Declined, not Owner.
    if (attendants.isEmpty() || !prompter_.askYesNo(ui::MessageKind::Warning, DeleteQuestion))
        return Deletion::Declined;
    if (ownerIsCurrent()) {
        prompter_.error("You cannot Delete Attendant number 1");
        return Deletion::Owner;
    }
    attendants.deleteRecord();
    return Deletion::Deleted;
}

// The empty check comes first, so the number is never read without a row; an empty table is not
// the owner's.
bool AttendantUpkeep::ownerIsCurrent()
{
    db::Table& attendants = *attendants_;
    return !attendants.isEmpty() && attendants.fieldByName(attend::AttendantNo).asInteger() == OwnerAttendant;
}

void AttendantUpkeep::storeText(db::FieldName field, std::string_view text)
{
    if (!isTextField(field))
        throw std::invalid_argument("not a text of the attendant window: " + std::string(field.name));
    attendants_.change([&](db::Table& attendants) { attendants.fieldByName(field).setAsString(text); });
}

void AttendantUpkeep::storePassword(std::string_view typed)
{
    if (typed.empty())
        return;
    // Hashed before the row is touched, so a failure here leaves the stored password as it was.
    const std::string stored = tables::password::hashPassword(typed, hashCost_);
    attendants_.change([&](db::Table& attendants) { attendants.fieldByName(attend::Password).setAsString(stored); });
}

void AttendantUpkeep::storeFlag(db::FieldName field, bool ticked)
{
    if (!isFlagField(field))
        throw std::invalid_argument("not a flag of the attendant window: " + std::string(field.name));
    attendants_.change([&](db::Table& attendants) { attendants.fieldByName(field).setAsBoolean(ticked); });
}

bool AttendantUpkeep::storeTag(std::string_view tag)
{
    db::Table& attendants = *attendants_;
    if (attendants.isEmpty())
        return false;
    // The attendant's own number goes along so that storing the tag he already holds is not taken
    // for a clash with somebody else.
    if (TagInUse(tag, prompter_, attendants.fieldByName(attend::AttendantNo).asInteger()))
        return false;
    attendants_.change([&](db::Table& row) { row.fieldByName(attend::TagNumber).setAsString(tag); });
    return true;
}

}  // namespace qem::till::accounts
