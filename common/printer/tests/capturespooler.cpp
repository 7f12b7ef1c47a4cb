/*
 * Stands in for the real spooler and records what each job did. Opening a known printer appends a
 * record, and the returned handle writes every step that succeeds into it. The records belong to
 * the spooler, so a test can read them after the handle is gone. A step set to fail reports
 * failure and leaves its part of the record unchanged.
 */
#include "common/printer/tests/capturespooler.h"

namespace qem::printer::testing {

class CapturedHandle : public RawPrinterHandle {
public:
    // The job is held by index because opening another printer may move the records in memory.
    CapturedHandle(CaptureSpooler& spooler, std::size_t index) : spooler_(spooler), index_(index) {}
    // Writes into the spooler, which must therefore outlive its handles.
    ~CapturedHandle() override { job().closed = true; }

    bool startDocument(std::string_view title, std::string_view dataType) override
    {
        if (fails(CaptureSpooler::Step::StartDocument))
            return false;
        job().title = title;
        job().dataType = dataType;
        return true;
    }

    bool startPage() override { return succeeds(CaptureSpooler::Step::StartPage, job().pageStarted); }

    std::size_t write(const char* bytes, std::size_t count) override
    {
        if (fails(CaptureSpooler::Step::Write))
            return 0;
        job().bytes.append(bytes, count);
        return count;
    }

    bool endPage() override { return succeeds(CaptureSpooler::Step::EndPage, job().pageEnded); }
    bool endDocument() override { return succeeds(CaptureSpooler::Step::EndDocument, job().documentEnded); }
    bool abort() override { return succeeds(CaptureSpooler::Step::Abort, job().aborted); }

private:
    CapturedJob& job() { return spooler_.jobs_[index_]; }
    bool fails(CaptureSpooler::Step step) const { return spooler_.failing_ == step; }

    bool succeeds(CaptureSpooler::Step step, bool& flag)
    {
        if (fails(step))
            return false;
        flag = true;
        return true;
    }

    CaptureSpooler& spooler_;
    std::size_t index_;
};

std::unique_ptr<RawPrinterHandle> CaptureSpooler::openPrinter(std::string_view name)
{
    // The set's transparent comparison lets the view be looked up without making a string.
    if (!printers_.contains(name))
        return nullptr;
    CapturedJob job;
    job.printer = name;
    jobs_.push_back(std::move(job));
    return std::make_unique<CapturedHandle>(*this, jobs_.size() - 1);
}

std::string CaptureSpooler::allBytes() const
{
    std::string bytes;
    for (const CapturedJob& job : jobs_)
        bytes += job.bytes;
    return bytes;
}

}  // namespace qem::printer::testing
