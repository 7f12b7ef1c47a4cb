#pragma once
// The back office's log-in check over the station's people: a person may run the back office
// when the typed password matches, the person is enabled and holds right Seven.

#include <string>
#include <string_view>

namespace qem::backoffice::core {

struct LoginOutcome {
    bool loggedIn = false;
    std::string message;         // the box to show when refused; empty when logged in
    bool confirmation = false;   // the box is a confirmation with a Yes button, else information with OK
    bool clearUserName = false;  // the user-name field is emptied
};

// Checks `userName` and `password` against PermData `Attend`. Throws the engine's errors when the
// table cannot be read.
LoginOutcome CheckBackOfficeLogin(std::string_view userName, std::string_view password);

}  // namespace qem::backoffice::core
