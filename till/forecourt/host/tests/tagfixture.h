#pragma once
// The protocol host with fake tag readers of every kind beside the fake pump drivers: each
// reader writes what it is asked into the host fixture's journal and hands back the tag presented
// to it. Pumps are configured in PumpConf and the interfaces in Proto.Ini, as at a till's start.

#include "till/forecourt/host/tests/hostfixture.h"

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qem::till::forecourt::host::testing {

class FakeTagReader final : public driverkit::TagNetworkReader {
public:
    FakeTagReader(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    void Connect(int port) override;
    void ClosePort() override;
    bool portOpen() const override { return open_; }
    pacing::Task<std::string> ReadTag(int pump) override;
    pacing::Task<> ClearNumber(int pump) override;
    pacing::Task<std::string> SendTagCommand(int pump, std::string_view function, std::string_view mode,
                                     std::string_view last) override;

    // What each read hands back in turn; once they are used up, `presented`.
    std::deque<std::string> reads;
    std::string presented;
    bool failConnect = false;

private:
    std::string takeTag();

    std::string name_;
    Journal& journal_;
    bool open_ = false;
};

// "TfrmMPITag", "TfrmIMDTag", "TfrmMivoTag", "TfrmGilbarcoTag", "TFrmQemTagging".
std::string fakeReaderName(driverkit::TagReaderKind kind);

class TagHostTest : public HostTest {
protected:
    // Interfaces: 1 "Gilbarco" on COM2, 2 "MPI Tagging" on COM3, 3 "Gilbarco Tagging" on COM4,
    // 4 "Tagging - Qem" on COM5.
    TagHostTest();

    // Registers fake readers of the kinds named; the others are not built.
    void registerReaders(std::initializer_list<driverkit::TagReaderKind> kinds);
    // The host's start-up over the pumps set so far; the journal and the log start afresh after it.
    void start();
    FakeTagReader& reader(driverkit::TagReaderKind kind) { return *readers.at(kind); }
    pacing::Task<bool> read(int pump) { return host().ReadPumpTag(pump); }
    long errorsWith(const std::string& text) const;

    std::map<driverkit::TagReaderKind, FakeTagReader*> readers;
    std::vector<std::pair<int, std::string>> assigned;  // what reached the identification
    bool identificationAccepts = true;
    int saleAttendantClears = 0;
    std::vector<std::string> indicator;
    std::vector<std::string> smartCard;
    int vehiclePump = 0;

private:
    class Labels;
    std::unique_ptr<TagMatchScreen> labels_;
};

}  // namespace qem::till::forecourt::host::testing
