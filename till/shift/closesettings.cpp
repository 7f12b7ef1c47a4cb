/*
 * Gathers the settings for a shift close from two sources: the till's settings file and the first
 * record of the company table. Failures while reading the table reach the caller as
 * CompanyUnreadable, with the original message kept.
 */
#include "till/shift/closesettings.h"

#include "platform/db/table.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/shiftfields.h"

#include <exception>

namespace qem::shift {

ShiftCloseSettings readShiftCloseSettings()
{
    namespace k = names::keys;
    const IniFile file = tillSettingsFile();
    ShiftCloseSettings settings;
    settings.Password = file.readBool(k::Main, k::Password, false);
    settings.PrintAtShift = file.readBool(k::Main, k::PrintAtShift, false);
    settings.TillNumber = file.readString(k::Main, k::TillNumber);
    settings.CompanyName = file.readString(k::Company, k::CompanyName);
    try {
        db::Table company(names::PermData, names::company::Table);
        company.open();
        // An empty table counts as a failure, so the period is never taken from a record that is
        // not there.
        if (company.eof())
            throw CompanyUnreadable("The company table holds no record");
        settings.ActivePeriod = static_cast<int>(company.fieldByName(names::company::Period).asInteger());
        company.close();
    } catch (const CompanyUnreadable&) {
        // Passed on unchanged ahead of the general handler, which would wrap it a second time.
        throw;
    } catch (const std::exception& failure) {
        throw CompanyUnreadable(failure.what());
    }
    return settings;
}

}  // namespace qem::shift
