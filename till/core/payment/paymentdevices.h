#pragma once
// The devices a taken payment drives: the receipt printer's drawer and the pole display's
// tender lines.

#include "platform/text/currency.h"
#include "till/devices/drawerandcutter.h"
#include "till/devices/poledisplay.h"

namespace qem::till::core::payment {

class PaymentDevices {
public:
    virtual ~PaymentDevices() = default;
    // OpenCashDrawer (1, "Receipt").
    virtual void openReceiptDrawer() = 0;
    virtual void ShowChange(text::Currency tendered, text::Currency change) = 0;
};

class TillPaymentDevices final : public PaymentDevices {
public:
    TillPaymentDevices(devices::DrawerAndCutter& drawer, devices::TfrmPoleDisplay& pole)
        : drawer_(drawer), pole_(pole)
    {
    }

    void openReceiptDrawer() override;
    void ShowChange(text::Currency tendered, text::Currency change) override;

private:
    devices::DrawerAndCutter& drawer_;
    devices::TfrmPoleDisplay& pole_;
};

}  // namespace qem::till::core::payment
