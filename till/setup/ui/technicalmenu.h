#pragma once
// TfrmTechnical "Technical": the till's end, the clock, a backup set, the mechanical totalisers,
// the trace switches and the clear of a pump that hangs in a sale.

#include "till/setup/ui/keyboardmenu.h"
#include "till/setup/ui/setupservices.h"

namespace qem::till::setup {

class TfrmTechnical final : public KeyboardMenu {
    Q_OBJECT

public:
    explicit TfrmTechnical(SetupServices& services, QWidget* parent = nullptr);

protected:
    void choose(int number, Choice how) override;

private:
    void closeTill(bool stopPolling);
    void clearPump();

    SetupServices& services_;
};

}  // namespace qem::till::setup
