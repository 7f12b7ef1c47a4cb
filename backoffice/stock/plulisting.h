#pragma once
// The PLU listing: a warehouse's stock items under the company header, titled "Plu Listing " and
// the caller's text, one group or all, by number or alphabetically.

#include "backoffice/core/session.h"
#include "backoffice/reports/reportrunner.h"
#include "backoffice/stock/allgroups.h"
#include "backoffice/stock/groupchoice.h"

#include <functional>
#include <string>

namespace qem::backoffice::stock {

struct PluListingRequest {
    std::string stockTable = "Stock";  // the warehouse's stock table
    std::string groupCode = kAllGroups;  // "All" lists every item
    bool alphabetical = false;           // by the index Desc instead of the item number
    std::string titleText;               // group + " - Warehouse - " + warehouse name
};

// The job the runner lays out: the stock table opened for the layout and closed after it.
reports::ReportJob pluListingJob(PluListingRequest request);

// The main window's hidden entry "&Plu Listing": the group chooser (its order shown, its quantity
// box hidden), then the listing of the chosen group and warehouse in the preview, printing on
// the preview printer. Nothing when the chooser is left without OK or offers no group; a warehouse
// the chooser does not know lists warehouse 1.
void PluListing1Click(const core::BackOfficeSession& session, const std::function<GroupChoice()>& chooseGroup,
                      reports::ReportRunner& runner);

}  // namespace qem::backoffice::stock
