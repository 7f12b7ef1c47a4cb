/*
 * Opens one COM port with the loop's rate and parity and moves its bytes: the constructor sets up
 * the line, open picks the port and connects, and the reads empty the input queue that
 * WaitForBytes only counts.
 */
#include "till/drivers/gilbarco/driver/gilline.h"

#include "till/drivers/gilbarco/looptiming.h"

namespace qem::gilbarco {

namespace {
constexpr int gilLineLastPort = static_cast<int>(tPort::COM8);
}

GilLine::GilLine(Clock& clock) : clock_(clock)
{
    comm_.Baud = DriverBaud;
    comm_.Parity = LoopParity;
}

bool GilLine::open(int port)
{
    if (port < 0 || port > gilLineLastPort)
        return false;
    comm_.Port = static_cast<tPort>(port);
    return comm_.Connect();
}

void GilLine::close()
{
    comm_.ClosePort();
}

Bytes GilLine::readWaiting()
{
    Bytes bytes;
    if (!comm_.isOpen())
        return bytes;
    // The queue is counted again after each read, so bytes that land meanwhile are taken too. An
    // empty read ends the loop; without that, a count that stays above zero would hold it forever.
    for (int count = comm_.InQue(); count > 0; count = comm_.InQue()) {
        const std::string text = comm_.GetString(count);
        if (text.empty())
            break;
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

void GilLine::FlushInput()
{
    readWaiting();
}

bool GilLine::WaitForBytes(std::size_t count, int passes)
{
    pause(wait::BeforeCounting);
    bool arrived = false;
    for (int pass = 1; pass < passes; ++pass) {
        if (static_cast<std::size_t>(comm_.InQue()) >= count) {
            arrived = true;
            break;
        }
        pause(wait::PerCountingPass);
    }
    pause(wait::AfterCounting);
    return arrived;
}

}  // namespace qem::gilbarco
