/*
 * Each pass takes what the host wrote, hands it to the loop in one piece, and sends back the
 * answer first and the unasked bytes after it.
 */
#include "testing/simulators/common/ptyloopserver.h"

#include <string>

namespace qem::testing::simulators::common {

std::size_t PtyLoopServer::serve(std::chrono::milliseconds firstByteWait)
{
    const std::string written =
        firstByteWait.count() > 0 ? line_.readFromComponent(1, firstByteWait) : line_.drainFromComponent();
    // The loop is not asked to answer an empty read, but its unasked bytes still go out.
    if (!written.empty())
        pass(loop_.exchange(ByteView(reinterpret_cast<const std::uint8_t*>(written.data()), written.size())));
    pass(loop_.unasked());
    return written.size();
}

void PtyLoopServer::pass(const Bytes& bytes)
{
    if (bytes.empty())
        return;
    const std::string text(bytes.begin(), bytes.end());
    if (hostReads_ == HostReads::Concurrently)
        line_.writeToComponent(text);
    else
        line_.sendToComponent(text);
}

}  // namespace qem::testing::simulators::common
