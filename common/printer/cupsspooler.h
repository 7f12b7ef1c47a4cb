#pragma once
// The raw spooler over CUPS: a job of format "application/vnd.cups-raw" passes the bytes to the
// printer unchanged. Printer names go to CUPS as request values, never through a shell.

#include "common/printer/rawspooler.h"

#include <string>
#include <vector>

namespace qem::printer {

class CupsSpooler : public RawSpooler {
public:
    // The scheduler to talk to: a host name or the path of a local socket, and a port.
    struct Server {
        std::string host;
        int port = 631;
    };

    // The scheduler this machine's CUPS client settings name.
    CupsSpooler();
    explicit CupsSpooler(Server server);

    std::unique_ptr<RawPrinterHandle> openPrinter(std::string_view name) override;
    std::string defaultPrinterEntry() override;
    // The names of the scheduler's queues in its order; empty when it does not answer.
    std::vector<std::string> printerNames();

private:
    Server server_;
};

// The spooler of this machine, shared by the programs' printers.
RawSpooler& systemSpooler();

// Whether CUPS would accept the text as a queue name: printable, without blank, '/', '\', '?',
// quotes or '#', at most 127 bytes. Other names never reach the scheduler.
bool isValidQueueName(std::string_view name);

}  // namespace qem::printer
