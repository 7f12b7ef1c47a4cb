#pragma once
// The sale's devices on the till: the customer pole display and the sound events.

#include "till/core/poledisplay.h"
#include "till/core/sale/saleenvironment.h"
#include "till/core/soundevents.h"

namespace qem::till::core::sale {

class TillSaleDevices final : public SaleDevices {
public:
    TillSaleDevices(TfrmPoleDisplay& pole, SoundEvents& sounds) : pole_(pole), sounds_(sounds) {}

    void SignalSoundEvent(int event) override;
    void ShowPoleItem(std::string_view description, text::Currency lineAmount, text::Currency saleTotal) override;
    void StartPoleIdle() override;

private:
    TfrmPoleDisplay& pole_;
    SoundEvents& sounds_;
};

}  // namespace qem::till::core::sale
