#pragma once
// The PLU listing: a warehouse's stock items under the company header, titled "Plu Listing " and
// the caller's text, one group or all, by number or alphabetically.

#include "backoffice/reports/reportrunner.h"
#include "backoffice/stock/allgroups.h"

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

}  // namespace qem::backoffice::stock
