#pragma once
// What a driver says: Error.Log, the sale trace, the pump's message list, its tile and its
// sound. Nothing said here can stop a poll: a log, tile or sound that fails is dropped.

#include "platform/log/salelog.h"
#include "till/devices/soundeventcodes.h"
#include "till/forecourt/dispenserstate.h"
#include "till/forecourt/driverkit/drivercontext.h"

#include <set>
#include <string>

namespace qem::till::forecourt::driverkit {

class DriverVoice {
public:
    explicit DriverVoice(DriverContext& context);

    void errorLog(const std::string& line) noexcept;
    // Once for `key` while the till runs: a pump that keeps failing the same way is told once.
    void errorLogOnce(const std::string& key, const std::string& line) noexcept;
    void saleLog(int pump, const std::string& comment, double amount, double litres, double price) noexcept;
    void pumpHoseLog(int pump, int hose, const std::string& text) noexcept;
    void saleLogText(const std::string& text) noexcept;
    void pumpMessage(int pump, const std::string& text) noexcept;
    // A line of the message list as it stands.
    void debugLine(const std::string& line) noexcept;

    void show(int pump, DispenserState state, const std::string& text = {}) noexcept;
    // The tile's notice of why the pump is not served as asked; it lasts until the pump's state
    // changes.
    void notice(int pump, const std::string& text) noexcept;

    // The bytes the line still holds after a read, on the screen's backlog label.
    void lineBacklog(int waiting) noexcept;

    // One of the sound events (soundeventcodes.h).
    void sound(int event) noexcept;

private:
    DriverContext& context_;
    log::SaleLog saleLog_;
    std::set<std::string> told_;
};

}  // namespace qem::till::forecourt::driverkit
