/*
 * Keeps one flag per pump and hose, turning numbers that count from 1 into array indexes that
 * count from 0.
 */
#include "till/shift/close/totaliserreadings.h"

namespace qem::till::shift::close {
namespace {
bool inRange(int pump, int hose)
{
    return pump >= 1 && pump <= TotaliserReadings::Pumps && hose >= 1 && hose <= TotaliserReadings::Hoses;
}
}  // namespace

void TotaliserReadings::markRead(int pump, int hose)
{
    // A pump or hose out of range is ignored, so callers need not check their numbers first.
    if (inRange(pump, hose))
        read_[static_cast<std::size_t>(pump - 1)][static_cast<std::size_t>(hose - 1)] = true;
}

bool TotaliserReadings::read(int pump, int hose) const
{
    return inRange(pump, hose) && read_[static_cast<std::size_t>(pump - 1)][static_cast<std::size_t>(hose - 1)];
}

}  // namespace qem::till::shift::close
