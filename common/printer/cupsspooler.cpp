#include "common/printer/cupsspooler.h"

#include "common/printer/cupsconnection.h"

#include <algorithm>

namespace qem::printer {

namespace {

bool queueExists(http_t* http, const std::string& name)
{
    cups_dest_t* dest = cupsGetNamedDest(http, name.c_str(), nullptr);
    cupsFreeDests(dest ? 1 : 0, dest);
    return dest != nullptr;
}

// One raw job on one queue. The job is created with the document, its bytes stream to the
// scheduler as they are written, and finishing the page submits it as the job's last document.
class CupsPrinterHandle : public RawPrinterHandle {
public:
    CupsPrinterHandle(CupsSpooler::Server server, HttpConnection http, std::string queue)
        : server_(std::move(server)), http_(std::move(http)), queue_(std::move(queue))
    {
    }

    bool startDocument(std::string_view title, std::string_view dataType) override
    {
        if (dataType != "RAW")
            return false;
        title_ = title;
        jobId_ = cupsCreateJob(http_.get(), queue_.c_str(), title_.c_str(), 0, nullptr);
        return jobId_ > 0;
    }

    bool startPage() override
    {
        streaming_ = cupsStartDocument(http_.get(), queue_.c_str(), jobId_, title_.c_str(), CUPS_FORMAT_RAW, 1)
                     == HTTP_STATUS_CONTINUE;
        return streaming_;
    }

    std::size_t write(const char* bytes, std::size_t count) override
    {
        // An empty chunk would end the document stream.
        if (!streaming_ || count == 0)
            return 0;
        return cupsWriteRequestData(http_.get(), bytes, count) == HTTP_STATUS_CONTINUE ? count : 0;
    }

    bool endPage() override
    {
        if (!streaming_ || cupsFinishDocument(http_.get(), queue_.c_str()) != IPP_STATUS_OK)
            return false;
        streaming_ = false;
        documentSent_ = true;
        return true;
    }

    // A job that never got its document would wait in the queue: it is cancelled instead.
    bool endDocument() override { return documentSent_ || cancelJob(); }

    bool abort() override
    {
        if (streaming_) {
            // The connection is in the middle of the document; drop it so the scheduler
            // discards what arrived, and cancel the job over a fresh one.
            http_ = connectToScheduler(server_);
            streaming_ = false;
        }
        return cancelJob();
    }

private:
    bool cancelJob()
    {
        return http_ && cupsCancelJob2(http_.get(), queue_.c_str(), jobId_, 0) == IPP_STATUS_OK;
    }

    CupsSpooler::Server server_;
    HttpConnection http_;
    std::string queue_;
    std::string title_;
    int jobId_ = 0;
    bool streaming_ = false;
    bool documentSent_ = false;
};

}  // namespace

HttpConnection connectToScheduler(const CupsSpooler::Server& server)
{
    constexpr int connectTimeoutMs = 30000;
    return HttpConnection(httpConnect2(server.host.c_str(), server.port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                       connectTimeoutMs, nullptr));
}

CupsSpooler::CupsSpooler() : server_{cupsServer(), ippPort()} {}

CupsSpooler::CupsSpooler(Server server) : server_(std::move(server)) {}

std::unique_ptr<RawPrinterHandle> CupsSpooler::openPrinter(std::string_view name)
{
    if (!isValidQueueName(name))
        return nullptr;
    std::string queue(name);
    HttpConnection http = connectToScheduler(server_);
    if (!http || !queueExists(http.get(), queue))
        return nullptr;
    return std::make_unique<CupsPrinterHandle>(server_, std::move(http), std::move(queue));
}

std::string CupsSpooler::defaultPrinterEntry()
{
    HttpConnection http = connectToScheduler(server_);
    if (!http)
        return {};
    const char* name = cupsGetDefault2(http.get());
    return name ? name : "";
}

std::vector<std::string> CupsSpooler::printerNames()
{
    HttpConnection http = connectToScheduler(server_);
    if (!http)
        return {};
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        if (!dests[i].instance)
            names.emplace_back(dests[i].name);
    cupsFreeDests(count, dests);
    return names;
}

RawSpooler& systemSpooler()
{
    static CupsSpooler spooler;
    return spooler;
}

bool isValidQueueName(std::string_view name)
{
    constexpr std::size_t maxLength = 127;
    constexpr std::string_view forbidden = "/\\?'\"#";
    if (name.empty() || name.size() > maxLength)
        return false;
    return std::none_of(name.begin(), name.end(), [&](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return byte <= 0x20 || byte == 0x7F || forbidden.find(ch) != std::string_view::npos;
    });
}

}  // namespace qem::printer
