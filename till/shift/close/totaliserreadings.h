#pragma once
// Which hoses the totaliser passes of one close read: only their closing readings in Totalise are
// this close's; the others stand from an earlier reading.

#include <array>

namespace qem::till::shift::close {

class TotaliserReadings {
public:
    static constexpr int Pumps = 32;
    static constexpr int Hoses = 4;

    void markRead(int pump, int hose);
    // False for a pump or hose outside 1..32 and 1..4.
    bool read(int pump, int hose) const;

private:
    std::array<std::array<bool, Hoses>, Pumps> read_{};
};

}  // namespace qem::till::shift::close
