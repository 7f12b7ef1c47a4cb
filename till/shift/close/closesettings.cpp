/*
 * Collects the ini settings and the company's active period into one ShiftCloseSettings. The ini
 * file is read outside the try, so its errors leave unchanged, while a failure in the company
 * table comes out as CompanyUnreadable.
 */
#include "till/shift/close/closesettings.h"

#include "platform/db/table.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/shiftfields.h"

#include <exception>

namespace qem::till::shift::close {

ShiftCloseSettings readShiftCloseSettings()
{
    const settings::QemPosIniFile file = core::tillSettingsFile();
    ShiftCloseSettings settings;
    settings.Password = file.read(settings::qempos::Main::Password);
    settings.PrintAtShift = file.read(settings::qempos::Main::PrintAtShift);
    settings.TillNumber = file.read(settings::qempos::Main::TillNumber);
    settings.CompanyName = file.read(settings::qempos::Company::Company);
    try {
        db::Table company(names::PermData, names::CompanyTable);
        company.open();
        if (company.eof())
            throw CompanyUnreadable("The company table holds no record");
        settings.ActivePeriod = static_cast<int>(company.fieldByName(field::Company::Period).asInteger());
        company.close();
    } catch (const CompanyUnreadable&) {
        throw;
    } catch (const std::exception& failure) {
        throw CompanyUnreadable(failure.what());
    }
    return settings;
}

}  // namespace qem::till::shift::close
