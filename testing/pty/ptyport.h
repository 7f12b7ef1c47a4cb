#pragma once
// A pseudo-terminal standing in for one of the station's ports COM1 to COM8: the station's port
// map points the port at the pair's slave, so a component opening that port talks to the test.

#include "common/comm/commtypes.h"
#include "testing/pty/ptypair.h"

namespace qem::testing::pty {

class PtyPort : public PtyPair {
public:
    // Needs a station (testing/station) for the port map to live in.
    explicit PtyPort(comm::tPort port);
};

// Points a port of the station at any device path.
void mapPort(comm::tPort port, const std::filesystem::path& device);

}  // namespace qem::testing::pty
