#pragma once
// A tag reader at the pumps: a device on a tag interface's port, owned by the host, which the
// tag matching reads through by the pump's tag type. Each reader kind registers its factory; a
// kind this build lacks reads nothing.

#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/pumpdriver.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qem::till::forecourt::driverkit {

enum class TagReaderKind { Mpi, Imd, Mivo, GilbarcoTag, QemNetwork };

class TagReader : public PortDevice {
public:
    // The tag presented at the pump's head; empty when none was read or the reply was refused
    // (the reader logs why).
    virtual pacing::Task<std::string> ReadTag(int pump) = 0;
    // Forgets the number the reader holds for the pump, for readers that keep the last one until
    // told (IMD); the others hold none.
    virtual pacing::Task<> ClearNumber(int pump);
};

// The station's own reader network, which also lights a head and reads step by step for the
// depot reading: one command frame to the pump's head ("Tag", "Red", "Green", "Off"; mode "On",
// "Off", ...); for "Tag" the tag read, else empty. `last` is carried as "0" whatever it names.
class TagNetworkReader : public TagReader {
public:
    virtual pacing::Task<std::string> SendTagCommand(int pump, std::string_view function, std::string_view mode,
                                             std::string_view last) = 0;
};

using TagReaderFactory = std::function<std::unique_ptr<TagReader>(DriverContext&)>;

class TagReaderRegistry {
public:
    TagReaderRegistry& addReader(TagReaderKind kind, TagReaderFactory factory);
    // Null when this build has no reader of the kind.
    const TagReaderFactory* factory(TagReaderKind kind) const;

private:
    std::map<TagReaderKind, TagReaderFactory> factories_;
};

}  // namespace qem::till::forecourt::driverkit
