/*
 * Gives the opener registry two functions for protected features: one asks whether a feature may
 * be entered, the other runs the window that sets its protection.
 */
#include "backoffice/app/ui/featurelockentries.h"

#include "backoffice/app/ui/setmasterpass.h"
#include "backoffice/core/featurelock.h"

#include <string>

namespace qem::backoffice::app {

void RegisterFeatureLock(core::OpenerRegistry& openers, core::BackOfficeSession& session, ui::Prompter& prompter,
                         QWidget* parent)
{
    openers.setFeatureLock({
        [&session, &prompter](std::string_view feature) { return core::MayEnterFeature(session, prompter, feature); },
        [&session, &prompter, parent](std::string_view feature) {
            // Declared before the window that uses it, and closed only after exec() has returned.
            core::FeatureProtectionSetup setup(session, prompter, std::string(feature));
            TSetmasterpass window(setup, parent);
            window.exec();
            setup.close();
        },
    });
}

}  // namespace qem::backoffice::app
