#pragma once
// The till's attendant maintenance (TfrmAttendant): the attendants and cashiers of `Attend`,
// walked in number order, added by number or as the next number, edited field by field (each
// change posted at once) and deleted. Passwords are stored as salted hashes only; a tag is stored
// only when no other attendant, account or vehicle holds it. Attendant 1, the owner, cannot be
// deleted.

#include "common/tablemodel/windowtable.h"
#include "domain/staff/rights.h"
#include "platform/db/fieldname.h"
#include "platform/ui/prompter.h"
#include "tables/password/passwordhash.h"
#include "till/core/settings/tillsettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::accounts {

// The attendant who cannot be deleted, and whose rights the window changes only when he is
// chosen by his number.
inline constexpr std::int64_t OwnerAttendant = 1;
inline constexpr std::int64_t HighestAttendantNumber = 99999;  // the number has at most 5 digits

// What the window shows of the current attendant; never the password.
struct AttendantEntry {
    std::int64_t number = 0;
    std::string name;
    std::string surname;
    std::string description;
    std::string tag;
    bool status = false;  // "Enable/Disable"
    domain::staff::RightFlags rights;
    // Walking onto the owner leaves his rights, names and number locked.
    bool editable() const { return number != OwnerAttendant; }
};

enum class NumberEntry {
    NotANumber,  // told; nothing changed
    Declined,    // the number is taken and is not to be edited
    Editing,     // the number's attendant is now the current one
    Added,       // a new attendant with the number, no tag and no rights
};

enum class Deletion { Declined, Owner, Deleted };

class AttendantUpkeep {
public:
    // Both must outlive the object. `hashCost` is what each stored password costs to hash.
    AttendantUpkeep(const core::settings::TillSettings& settings, ui::Prompter& prompter,
                    tables::password::HashCost hashCost = tables::password::HashCost::interactive());

    // Activation and deactivation; open() stands on the first attendant. Throws the engine's errors.
    void open();
    void close() { attendants_.close(); }

    std::optional<AttendantEntry> current();
    // The next and the previous attendant by number; false, standing still, at either end.
    bool next() { return attendants_.next(); }
    bool prior() { return attendants_.prior(); }

    // Enter in the number box.
    NumberEntry enterNumber(std::string_view text);
    // "New Attendant": the number after the highest in use, appended and current.
    std::int64_t newAttendant();
    // "&Delete" and "D" in the number box: after the question; the owner never.
    Deletion deleteCurrent();

    // The name, surname and description boxes (AttendantName, AttendantSurname, Description).
    void storeText(db::FieldName field, std::string_view text);
    // The password box when left: a salted hash of what was typed. An empty box changes nothing.
    void storePassword(std::string_view typed);
    // A check box: Status or One .. Nineteen.
    void storeFlag(db::FieldName field, bool ticked);
    // The tag field: stored when it is empty or free (another attendant, account or vehicle with it
    // is warned of, and the tag refused). True when stored.
    bool storeTag(std::string_view tag);

private:
    bool ownerIsCurrent();

    const core::settings::TillSettings& settings_;
    ui::Prompter& prompter_;
    tables::password::HashCost hashCost_;
    tablemodel::WindowTable attendants_{"PermData", "Attend"};
};

}  // namespace qem::till::accounts
