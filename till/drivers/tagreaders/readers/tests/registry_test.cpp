// Each reader kind registers a reader that opens its port at the reader's settings; the pole and
// the MPI reader give their port back, the IMD and Mivotag readers keep theirs; a kind not
// registered has no factory.

#include "till/drivers/tagreaders/readers/gilbarcotag.h"
#include "till/drivers/tagreaders/readers/imdtag.h"
#include "till/drivers/tagreaders/readers/mivotag.h"
#include "till/drivers/tagreaders/readers/mpitag.h"
#include "till/drivers/tagreaders/readers/tests/readerfixture.h"

#include <stdexcept>

namespace qem::till::drivers::tagreaders {
namespace {

// Answers every exchange with nothing, which is enough because these tests open and close ports
// but never read a tag.
class NoDevice final : public qem::testing::simulators::common::SimulatedLoop {
public:
    Bytes exchange(linecodec::ByteView) override { return {}; }
};

// `line` is the text that lineSettings must give once the port is open, and `closes` tells whether
// ClosePort really gives the port back.
struct KindCase {
    const char* name;
    forecourt::driverkit::TagReaderKind kind;
    const char* line;
    bool closes;
};

// All four kinds are registered together for every case, so a kind that took another's place in
// the registry would show up as wrong line settings or wrong closing.
class ReaderKinds : public ReaderTest, public ::testing::WithParamInterface<KindCase> {
protected:
    ReaderKinds() : ReaderTest(nothing, std::chrono::milliseconds(20))
    {
        registerGilbarcoTagReader(registry);
        registerMpiTagReader(registry);
        registerImdTagReader(registry);
        registerMivoTagReader(registry);
    }

    NoDevice nothing;
    forecourt::driverkit::TagReaderRegistry registry;
};

TEST_P(ReaderKinds, OpensItsPortOnceAtItsSettings)
{
    const KindCase& c = GetParam();
    const forecourt::driverkit::TagReaderFactory* factory = registry.factory(c.kind);
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<forecourt::driverkit::TagReader> reader = (*factory)(context);
    // The bad port is tried first, while the reader is still closed, to show that a failed Connect
    // throws and leaves no port open.
    EXPECT_THROW(reader->Connect(-1), std::runtime_error);
    EXPECT_FALSE(reader->portOpen());

    reader->Connect(ReaderPort);
    // Connecting again on an open port must do no harm: it neither throws nor changes the
    // settings.
    reader->Connect(ReaderPort);
    EXPECT_TRUE(reader->portOpen());
    EXPECT_EQ(lineSettings(), c.line);
    reader->ClosePort();
    // For Imd and Mivo `closes` is false, so the port must still be open after ClosePort.
    EXPECT_EQ(reader->portOpen(), !c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Registered, ReaderKinds,
    ::testing::Values(KindCase{"GilbarcoTag", forecourt::driverkit::TagReaderKind::GilbarcoTag, "4800 8N1", true},
                      KindCase{"Mpi", forecourt::driverkit::TagReaderKind::Mpi, "4800 8N1", true},
                      KindCase{"Imd", forecourt::driverkit::TagReaderKind::Imd, "4800 8N1", false},
                      KindCase{"Mivo", forecourt::driverkit::TagReaderKind::Mivo, "9600 8N1", false}),
    [](const auto& info) { return std::string(info.param.name); });

// This is a plain TEST_F on a parameterized fixture, so it runs once and has no parameter:
// GetParam must not be called here or in the fixture's constructor.
TEST_F(ReaderKinds, TheNetworkReaderIsNotOneOfThese)
{
    EXPECT_EQ(registry.factory(forecourt::driverkit::TagReaderKind::QemNetwork), nullptr);
}

}  // namespace
}  // namespace qem::till::drivers::tagreaders
