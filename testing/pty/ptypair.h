#pragma once
// A pseudo-terminal pair for device tests: the component under test opens the slave by its path,
// the test plays the device on the master. Both ends are raw, so bytes pass unchanged.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace qem::testing::pty {

class PtyPair {
public:
    PtyPair();  // throws std::system_error when no pty can be had
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::filesystem::path& slavePath() const { return slavePath_; }
    // The pair's own descriptor of the slave, to look at the line settings the component set.
    int slaveDescriptor() const { return slave_; }

    // What the component wrote: waits (bounded) until `count` bytes have arrived, returns what
    // came by then.
    std::string readFromComponent(std::size_t count,
                                  std::chrono::milliseconds wait = std::chrono::seconds(2));
    // Everything the component wrote so far, without waiting.
    std::string drainFromComponent();
    // Bytes for the component to read; returns once the slave side can read them. Only for a
    // component that reads after the call, in the same thread: one that reads meanwhile may take
    // them before the wait sees them.
    void sendToComponent(std::string_view bytes);
    // Bytes for a component that reads on its own, in another thread or process.
    void writeToComponent(std::string_view bytes);

private:
    std::size_t waitingAtSlave() const;

    int master_ = -1;
    int slave_ = -1;  // held open so the master never sees a hang-up between the component's opens
    std::filesystem::path slavePath_;
};

}  // namespace qem::testing::pty
