#pragma once
// The calls TComm makes on an open serial line. Every call returns 0 or the errno of the call
// that failed; on a closed line the calls fail with EBADF.

#include "common/comm/escapefunction.h"
#include "common/comm/linecounters.h"
#include "common/comm/linesettings.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qem::comm {

class SerialLine {
public:
    virtual ~SerialLine() = default;

    virtual int open(const std::filesystem::path& device) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual int configure(const LineSettings& settings) = 0;
    virtual int readFlagWord(std::uint16_t& word) const = 0;

    virtual int queueCounts(int& input, int& output) const = 0;
    // A line whose driver keeps no error counters reports zeros.
    virtual int lineCounters(LineCounters& counters) const = 0;

    virtual int escape(EscapeAction action) = 0;

    // Waits at most `wait` for `count` bytes and appends what arrived.
    virtual int read(std::size_t count, std::chrono::milliseconds wait, std::string& into) = 0;
    // Fails with ETIMEDOUT when the line takes no more bytes within `wait`.
    virtual int write(std::string_view bytes, std::chrono::milliseconds wait) = 0;
};

}  // namespace qem::comm
