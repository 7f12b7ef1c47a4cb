#pragma once
// A spooler that keeps every job in memory, for tests of what a program prints. Known queues
// and the default entry are set by the test; a step can be made to fail.

#include "common/printer/rawspooler.h"

#include <set>
#include <string>
#include <vector>

namespace qem::printer::testing {

struct CapturedJob {
    std::string printer;
    std::string title;
    std::string dataType;
    std::string bytes;
    bool pageStarted = false;
    bool pageEnded = false;
    bool documentEnded = false;
    bool aborted = false;
    bool closed = false;
};

class CaptureSpooler : public RawSpooler {
public:
    enum class Step { None, StartDocument, StartPage, Write, EndPage, EndDocument, Abort };

    void addPrinter(std::string name) { printers_.insert(std::move(name)); }
    void setDefaultEntry(std::string entry) { defaultEntry_ = std::move(entry); }
    // Every later call of that step fails.
    void failAt(Step step) { failing_ = step; }

    // One entry per opened printer, whether or not a document started on it.
    const std::vector<CapturedJob>& jobs() const { return jobs_; }
    int openCount() const { return static_cast<int>(jobs_.size()); }
    // The bytes of all jobs, in order.
    std::string allBytes() const;

    std::unique_ptr<RawPrinterHandle> openPrinter(std::string_view name) override;
    std::string defaultPrinterEntry() override { return defaultEntry_; }

private:
    friend class CapturedHandle;

    std::set<std::string, std::less<>> printers_;
    std::string defaultEntry_;
    Step failing_ = Step::None;
    std::vector<CapturedJob> jobs_;
};

}  // namespace qem::printer::testing
