/*
 * Carries one batch of bytes from the pty through the loop and writes the answer back, so a caller
 * repeats serve to keep a host going. A positive wait allows time for a first byte; otherwise only
 * bytes already there are taken.
 */
#include "testing/simulators/gilbarco/ptyloopserver.h"

#include <string>

namespace qem::testing::gilbarco {

std::size_t PtyLoopServer::serve(std::chrono::milliseconds firstByteWait)
{
    const std::string written =
        firstByteWait.count() > 0 ? line_.readFromComponent(1, firstByteWait) : line_.drainFromComponent();
    if (written.empty()) return 0;
    const Bytes back = loop_.exchange(
        ByteView(reinterpret_cast<const std::uint8_t*>(written.data()), written.size()));
    const std::string answer(back.begin(), back.end());
    if (hostReads_ == HostReads::Concurrently)
        line_.writeToComponent(answer);
    else
        line_.sendToComponent(answer);
    return written.size();
}

}  // namespace qem::testing::gilbarco
