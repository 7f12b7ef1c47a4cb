#pragma once
// An open sale with nobody at the till, for programs that ring sales up without windows: the
// devices stay silent and every box is answered OK, its text kept so that a refused sale can say
// why.

#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"
#include "till/core/sale/opensale.h"
#include "till/core/sale/saleenvironment.h"

#include <optional>
#include <span>
#include <string>

namespace qem::till::core::sale {

class SilentDevices final : public SaleDevices {
public:
    void SignalSoundEvent(int) override {}
    void ShowPoleItem(std::string_view, text::Currency, text::Currency) override {}
    void StartPoleIdle() override {}
};

class SilentPrompter final : public ui::Prompter {
public:
    ui::Answer show(const ui::Message& message) override
    {
        lastMessage = message.text;
        return ui::Answer::Ok;
    }
    std::optional<std::string> input(const ui::InputRequest&) override { return std::nullopt; }

    std::string lastMessage;
};

class UnattendedSale {
public:
    UnattendedSale(const SaleSettings& settings, const clock::Clock& clock, std::string cashier);
    UnattendedSale(const UnattendedSale&) = delete;
    UnattendedSale& operator=(const UnattendedSale&) = delete;

    OpenSale& sale() { return sale_; }
    const SaleSettings& settings() const { return environment_.settings; }
    const std::string& lastMessage() const { return prompter_.lastMessage; }

    // Empties the open sale, then rings up the shop items `codes` as a cash sale under the
    // invoice counter's number. Throws when an item does not ring.
    void ringUpCashSale(std::span<const char* const> codes);

private:
    std::string cashier_;
    SilentDevices devices_;
    SilentPrompter prompter_;
    SaleEnvironment environment_;
    OpenSale sale_{environment_};
};

}  // namespace qem::till::core::sale
