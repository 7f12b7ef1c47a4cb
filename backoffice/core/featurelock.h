#pragma once
// The master password in front of single features: the check when a protected feature is
// entered, the set-up of one feature's protection and the change of the password. [Main] Track
// keeps a salted digest of the password, compared exactly as typed; a value there in clear text
// (an earlier installation's) is the password itself until the next change replaces it by a digest.
// An empty key means no password is set, and then an empty entry passes.

#include "backoffice/core/session.h"
#include "platform/ui/prompter.h"
#include "tables/password/passwordhash.h"

#include <optional>
#include <string>
#include <string_view>

namespace qem::backoffice::core {

// Information box "Incorrect Password Please enter Master Password".
void ShowWrongMasterPassword(ui::Prompter& prompter);

// Asks for the master password (Cancel enters nothing) and tells a wrong one; true for the right one.
bool AskMasterPassword(ui::Prompter& prompter, std::string_view stored);

// True when the feature is not protected, or when the master password was entered right.
bool MayEnterFeature(const BackOfficeSession& session, ui::Prompter& prompter, std::string_view feature);

// "Change Password": asks for the current password (checked against [Main] Track as it is now),
// then the new one, whose digest goes to [Main] Track and the session; an empty new one clears
// the key. True when the password was changed.
bool ChangeMasterPassword(BackOfficeSession& session, ui::Prompter& prompter,
                          tables::password::HashCost cost = tables::password::HashCost::interactive());

// The lock set-up of one feature while its window is open: every change of the tick needs the
// master password, and an accepted change is applied when the window closes.
class FeatureProtectionSetup {
public:
    // Reads the list of protected features again; throws when the file cannot be read.
    FeatureProtectionSetup(BackOfficeSession& session, ui::Prompter& prompter, std::string feature,
                           tables::password::HashCost cost = tables::password::HashCost::interactive());

    const std::string& feature() const { return feature_; }
    // What the tick shows.
    bool isTicked() const { return ticked_; }
    bool hasMasterPassword() const { return !session_.MasterPassword.empty(); }

    // The person set the tick to `wanted`: kept with the right master password, else put back.
    // Returns what the tick shows now.
    bool changeTick(bool wanted);
    // "Change Password"; true when the password was changed.
    bool changePassword();
    // The window closes: an accepted change is saved, else the list and its file stay as they were.
    void close();

private:
    BackOfficeSession& session_;
    ui::Prompter& prompter_;
    std::string feature_;
    tables::password::HashCost cost_;
    bool ticked_;
    std::optional<bool> accepted_;
};

}  // namespace qem::backoffice::core
