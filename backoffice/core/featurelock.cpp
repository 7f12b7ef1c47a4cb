/*
 * Puts the master password in front of features. Entering a protected feature and changing its
 * tick compare the entry with the session's copy, while a password change checks the ini file and
 * then updates both. The set-up object holds an accepted tick in memory until close() saves it.
 */
#include "backoffice/core/featurelock.h"

#include "backoffice/core/protectedfeatures.h"
#include "common/settings/mivobackini.h"

#include <utility>

namespace qem::backoffice::core {

namespace {

namespace k = settings::mivoback::Main;
namespace pw = tables::password;

std::string askSecret(ui::Prompter& prompter, std::string caption, std::string prompt)
{
    return prompter.input({std::move(caption), std::move(prompt), {}, true}).value_or(std::string());
}

}  // namespace

void ShowWrongMasterPassword(ui::Prompter& prompter)
{
    prompter.information("Incorrect Password Please enter Master Password");
}

bool AskMasterPassword(ui::Prompter& prompter, std::string_view stored)
{
    const bool right = pw::verifyExactPassword(stored, askSecret(prompter, "Enter Master Password", "Master Password"));
    if (!right)
        ShowWrongMasterPassword(prompter);
    return right;
}

bool MayEnterFeature(const BackOfficeSession& session, ui::Prompter& prompter, std::string_view feature)
{
    // The short circuit keeps an unprotected feature from asking at all.
    return !IsFeatureProtected(session, feature) || AskMasterPassword(prompter, session.MasterPassword);
}

bool ChangeMasterPassword(BackOfficeSession& session, ui::Prompter& prompter, pw::HashCost cost)
{
    settings::MivoBackIniFile ini;
    const std::string current = ini.read(k::Track);
    if (!pw::verifyExactPassword(current,
                                 askSecret(prompter, "Please Enter Old Master Password", "Old Master Password"))) {
        prompter.information("Incorrect Password");
        return false;
    }
    const std::string password = askSecret(prompter, "Please Enter New Master Password", "New Master Password");
    // An empty entry is stored as it is, not hashed: a digest of nothing would make the key look
    // set.
    const std::string stored = password.empty() ? std::string() : pw::hashExactPassword(password, cost);
    ini.write(k::Track, stored);
    // MayEnterFeature compares with this copy, so without the update it would still expect the old
    // password.
    session.MasterPassword = stored;
    return true;
}

// ticked_ reads session_ and feature_, so both must stay declared before it; the parameter is
// already moved from.
FeatureProtectionSetup::FeatureProtectionSetup(BackOfficeSession& session, ui::Prompter& prompter,
                                               std::string feature, pw::HashCost cost)
    : session_(session), prompter_(prompter), feature_(std::move(feature)), cost_(cost),
      ticked_(LoadProtectedFeatures(session_, feature_))
{
}

bool FeatureProtectionSetup::changeTick(bool wanted)
{
    // An unchanged tick asks nothing. Ticking on and then off again asks twice and leaves
    // accepted_ false, which close() still saves.
    if (wanted != ticked_ && AskMasterPassword(prompter_, session_.MasterPassword)) {
        ticked_ = wanted;
        accepted_ = wanted;
    }
    return ticked_;
}

bool FeatureProtectionSetup::changePassword()
{
    return ChangeMasterPassword(session_, prompter_, cost_);
}

void FeatureProtectionSetup::close()
{
    if (accepted_)
        SaveFeatureProtection(session_, *accepted_, feature_);
}

}  // namespace qem::backoffice::core
