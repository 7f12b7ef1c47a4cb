/*
 * Picks the device for the host's bytes by the line's rate at the moment of serving, while unasked
 * bytes are gathered from the devices in the order they were added.
 */
#include "testing/simulators/common/sharedline.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <system_error>

namespace qem::testing::simulators::common {

Bytes SharedLine::exchange(ByteView written)
{
    const unsigned rate = rateNow_();
    // The first device added at a rate takes the bytes; a second one at the same rate would not
    // hear them.
    for (const Listener& listener : devices_)
        if (listener.baud == rate)
            return listener.device->exchange(written);
    return {};
}

Bytes SharedLine::unasked()
{
    Bytes back;
    for (const Listener& listener : devices_) {
        const Bytes said = listener.device->unasked();
        back.insert(back.end(), said.begin(), said.end());
    }
    return back;
}

unsigned ptyLineRate(const pty::PtyPair& line)
{
    termios2 settings{};
    // The termios2 form gives the speed as a plain number, so it compares directly with a
    // listener's baud.
    if (::ioctl(line.slaveDescriptor(), TCGETS2, &settings) != 0)
        throw std::system_error(errno, std::generic_category(), "TCGETS2");
    return settings.c_ospeed;
}

}  // namespace qem::testing::simulators::common
