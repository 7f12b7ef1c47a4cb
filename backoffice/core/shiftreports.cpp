/*
 * Lets the user pick a shift report and passes it to the print or show step. The steps come from
 * the caller, so this code opens no window itself.
 */
#include "backoffice/core/shiftreports.h"

#include "backoffice/core/folders.h"
#include "common/settings/mivobackini.h"

namespace qem::backoffice::core {

std::string shiftReportFolder(const BackOfficeSession& session, ShiftReportUnits units)
{
    return units == ShiftReportUnits::Forecourt ? backOfficePath(session.BackOfficeRoot, "FC")
                                                : backOfficePath(session.BackOfficeRoot);
}

void OpenShiftReport(const BackOfficeSession& session, ShiftReportUnits units, const ShiftReportSteps& steps)
{
    // Read at each call, so a changed setting counts from the next report. Values other than 0 and
    // 1 do nothing with the chosen file.
    const int printShifts = settings::MivoBackIniFile().read(settings::mivoback::Main::PrintShifts);
    const auto file = steps.chooseFile(shiftReportFolder(session, units));
    if (!file)
        return;
    if (printShifts == 1)
        steps.print(*file);
    else if (printShifts == 0)
        steps.show(*file);
}

}  // namespace qem::backoffice::core
