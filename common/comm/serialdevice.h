#pragma once
// A serial device of this machine, driven through the kernel's tty calls.

#include "common/comm/serialline.h"

namespace qem::comm {

class SerialDevice final : public SerialLine {
public:
    SerialDevice() = default;
    ~SerialDevice() override;
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // Opens for reading and writing, exclusively, without becoming the controlling terminal.
    int open(const std::filesystem::path& device) override;
    void close() override;
    bool isOpen() const override { return fd_ >= 0; }

    int configure(const LineSettings& settings) override;
    int readFlagWord(std::uint16_t& word) const override;

    int queueCounts(int& input, int& output) const override;
    int lineCounters(LineCounters& counters) const override;

    int escape(EscapeAction action) override;

    int read(std::size_t count, std::chrono::milliseconds wait, std::string& into) override;
    int write(std::string_view bytes, std::chrono::milliseconds wait) override;

private:
    int fd_ = -1;
};

}  // namespace qem::comm
