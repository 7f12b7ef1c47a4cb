#pragma once
// The warehouse chooser's logic: which warehouses and groups it offers and what OK and Cancel
// leave. Only OK with a warehouse the table knows confirms.

#include "backoffice/core/session.h"
#include "backoffice/stock/allgroups.h"
#include "backoffice/stock/stockfolders.h"
#include "platform/ui/prompter.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::backoffice::stock {

enum class ReportStyle { Detailed, GroupSummary, ShortSummary };

struct WarehouseChoice {
    std::string name;
    int number = 0;
    std::string group{kAllGroups};  // "All" or a StoGrp code, where the caller shows the group
    ReportStyle style = ReportStyle::Detailed;
};

class WarehouseChooser {
public:
    WarehouseChooser(core::BackOfficeSession& session, ui::Prompter& prompter, db::Database permData);

    // The warehouses' names in number order; the first is preselected.
    const std::vector<std::string>& names() const { return names_; }
    // "All", then every StoGrp group code.
    std::vector<std::string> groups() const;

    // OK: a warehouse the table knows sets ChooserConfirmed and is the choice; an unknown name
    // is refused in a box and leaves the session as it was.
    std::optional<WarehouseChoice> confirm(WarehouseChoice choice);
    // Cancel: ChooserConfirmed becomes false.
    void cancel();

private:
    core::BackOfficeSession& session_;
    ui::Prompter& prompter_;
    db::Database permData_;
    std::vector<std::string> names_;
};

}  // namespace qem::backoffice::stock
