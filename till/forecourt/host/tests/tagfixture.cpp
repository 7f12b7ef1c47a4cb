/*
 * Implements the fake tag readers and the fixture that plugs them into a protocol host. The
 * fixture registers factories and callbacks; the host's start-up then builds the readers, and each
 * call on them goes into the shared journal. Tags flow from a reader's queue or its standing tag
 * through the host to AssignPumpTag, where the fixture records them and gives the configured
 * answer.
 */
#include "till/forecourt/host/tests/tagfixture.h"

#include <algorithm>
#include <stdexcept>

namespace qem::till::forecourt::host::testing {

// Passes label texts on to the fixture's lists. It keeps a reference to the fixture, which owns
// it, so it must not be used beyond the fixture's life.
class TagHostTest::Labels final : public TagMatchScreen {
public:
    explicit Labels(TagHostTest& test) : test_(test) {}
    void showIndicator(const std::string& text) override { test_.indicator.push_back(text); }
    void showSmartCard(const std::string& text) override { test_.smartCard.push_back(text); }

private:
    TagHostTest& test_;
};

std::string fakeReaderName(driverkit::TagReaderKind kind)
{
    switch (kind) {
    case driverkit::TagReaderKind::Mpi: return "TfrmMPITag";
    case driverkit::TagReaderKind::Imd: return "TfrmIMDTag";
    case driverkit::TagReaderKind::Mivo: return "TfrmMivoTag";
    case driverkit::TagReaderKind::GilbarcoTag: return "TfrmGilbarcoTag";
    case driverkit::TagReaderKind::QemNetwork: return "TFrmQemTagging";
    }
    return "?";
}

void FakeTagReader::Connect(int port)
{
    // Noted before the possible failure, so a refused attempt is visible too; the port then stays
    // marked as closed.
    journal_.push_back(name_ + ".Connect(" + std::to_string(port) + ")");
    if (failConnect)
        throw std::runtime_error("reader port will not open");
    open_ = true;
}

void FakeTagReader::ClosePort()
{
    journal_.push_back(name_ + ".ClosePort");
    open_ = false;
}

std::string FakeTagReader::takeTag()
{
    // Queued tags are used up one per read. With {"111", "222"} queued, the third read and those
    // after it return `presented`.
    if (reads.empty())
        return presented;
    std::string tag = reads.front();
    reads.pop_front();
    return tag;
}

pacing::Task<std::string> FakeTagReader::ReadTag(int pump)
{
    journal_.push_back(name_ + ".ReadTag(" + std::to_string(pump) + ")");
    co_return takeTag();
}

pacing::Task<> FakeTagReader::ClearNumber(int pump)
{
    journal_.push_back(name_ + ".ClearNumber(" + std::to_string(pump) + ")");
    co_return;
}

pacing::Task<std::string> FakeTagReader::SendTagCommand(int pump, std::string_view function, std::string_view mode,
                                                std::string_view)
{
    journal_.push_back(name_ + ".Send(" + std::to_string(pump) + "," + std::string(function) + "," +
                       std::string(mode) + ")");
    // Only "Tag" uses up a queued tag; any other function gets an empty answer and leaves the
    // queue as it was. The last argument is not journaled.
    co_return function == "Tag" ? takeTag() : std::string();
}

TagHostTest::TagHostTest() : labels_(std::make_unique<Labels>(*this))
{
    tagScreen = labels_.get();
    clearSaleAttendant = [this] { ++saleAttendantClears; };
    vehicleIdentified = [this](int pump) { vehiclePump = pump; };
    settings.PumpCount = 4;
    writeProtoIni("[Interface1]\nPumpType=Gilbarco\nPort=COM 2\nEnabled=1\n"
                  "[Interface2]\nPumpType=MPI Tagging\nPort=COM 3\nEnabled=1\n"
                  "[Interface3]\nPumpType=Gilbarco Tagging\nPort=COM 4\nEnabled=1\n"
                  "[Interface4]\nPumpType=Tagging - Qem\nPort=COM 5\nEnabled=1\n");
    links.AssignPumpTag = [this](int pump, const std::string& tag) {
        // Recorded before the answer is given, so refused tags are listed as well.
        assigned.emplace_back(pump, tag);
        return identificationAccepts;
    };
}

void TagHostTest::registerReaders(std::initializer_list<driverkit::TagReaderKind> kinds)
{
    // The factory runs later, when the host asks for the reader, so `readers` has no entry before
    // that and reader() would throw. The host receives ownership; the pointer kept here is good
    // only while the reader lives.
    for (const auto kind : kinds)
        tagReaders.addReader(kind, [this, kind](driverkit::DriverContext&) {
            auto reader = std::make_unique<FakeTagReader>(fakeReaderName(kind), journal);
            readers[kind] = reader.get();
            return reader;
        });
}

void TagHostTest::start()
{
    // A failed assertion leaves only this function, not the calling test, and skips the clearing
    // below.
    ASSERT_TRUE(host().FormCreate());
    journal.clear();
    errorLog.clear();
}

long TagHostTest::errorsWith(const std::string& text) const
{
    // Counts lines that contain the text anywhere, so a test may give just the part it cares
    // about.
    return std::count_if(errorLog.begin(), errorLog.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace qem::till::forecourt::host::testing
