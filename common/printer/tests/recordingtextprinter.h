#pragma once
// A graphics printer for tests: it keeps what it was handed, call by call, and can refuse to open.

#include "common/printer/textprinter.h"

#include <string>
#include <string_view>

namespace qem::printer::testing {

class RecordingTextPrinter : public TextPrinter {
public:
    void open() override
    {
        if (refuseOpen)
            throw PrinterIoError("no printer");
        log += "<open>";
    }
    void write(std::string_view text) override { log += text; }
    void close() override { log += "<close>"; }
    void abort() override { log += "<abort>"; }

    bool refuseOpen = false;
    std::string log;
};

}  // namespace qem::printer::testing
