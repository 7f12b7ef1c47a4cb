#pragma once
// The sale's devices on the till: the customer pole display and the sound events.

#include "till/core/sale/saleenvironment.h"
#include "till/devices/poledisplay.h"
#include "till/devices/soundevents.h"

namespace qem::till::core::sale {

class TillSaleDevices final : public SaleDevices {
public:
    TillSaleDevices(devices::TfrmPoleDisplay& pole, devices::SoundEvents& sounds) : pole_(pole), sounds_(sounds) {}

    void SignalSoundEvent(int event) override;
    void ShowPoleItem(std::string_view description, text::Currency lineAmount, text::Currency saleTotal) override;
    void StartPoleIdle() override;

private:
    devices::TfrmPoleDisplay& pole_;
    devices::SoundEvents& sounds_;
};

}  // namespace qem::till::core::sale
