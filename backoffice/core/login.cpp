/*
 * Finds the person by name, checks the password, then the enabled flag and right Seven; the first
 * failed step decides the message.
 */
#include "backoffice/core/login.h"

#include "domain/staff/attendanttable.h"
#include "tables/password/passwordhash.h"

namespace qem::backoffice::core {

namespace {

LoginOutcome wrongNameOrPassword()
{
    // An unknown name and a wrong password get the same answer, so the box does not tell which it
    // was.
    return {false, "Your username or Password is wrong.\n\rPlease try Again !", true, false};
}

LoginOutcome withoutRights()
{
    return {false,
            "Warning ! You do not have the necessary\n\rrights to oprate this program ! Please Contact\n\rYour "
            "supervisor for information.",
            false, true};
}

}  // namespace

LoginOutcome CheckBackOfficeLogin(std::string_view userName, std::string_view password)
{
    if (userName.empty())
        return wrongNameOrPassword();
    const auto person = domain::staff::AttendantTable({}).find(userName);
    // Must come before the rights check, so only someone with a matching password learns that
    // rights are missing.
    if (!person || !tables::password::verifyPassword(person->password, password))
        return wrongNameOrPassword();
    // A person who may not work is refused as one without the right, as at the till.
    if (!person->status || !person->rights.has(domain::staff::Right::Seven))
        return withoutRights();
    return {true, {}, false, false};
}

}  // namespace qem::backoffice::core
