/*
 * Derives each planned delivery from its index alone, so separate processes agree on it without
 * sharing data, and keeps the pump side's progress in a small text file.
 */
#include "till/forecourt/posting/killtest/deliveryplan.h"

#include <fstream>
#include <stdexcept>

namespace qem::till::forecourt::posting::testing {

PlannedDelivery plannedDelivery(int index)
{
    PlannedDelivery delivery;
    // Index 5 gives pump 2 and hose 2; the pairs repeat after 16 deliveries.
    delivery.pump = index % PlanPumps + 1;
    delivery.hose = (index / PlanPumps) % PlanHoses + 1;
    const int quarters = 8 + index % 37;
    delivery.litres = quarters * 0.25;
    // A price in whole cents divisible by four keeps the money exact.
    delivery.ppl = text::Currency::fromRaw(214000 + 400 * (index % 5));
    // Index 5 has 13 quarters, or 3.25 litres, at 214000, giving exactly 695500.
    delivery.money = text::Currency::fromRaw(delivery.ppl.raw() * quarters / 4);
    delivery.attendant = "KT" + std::to_string(index);
    return delivery;
}

PumpSide readPumpSide(const std::filesystem::path& file)
{
    PumpSide side;
    std::ifstream in(file);
    // No file yet means the plan's start.
    if (!in)
        return side;
    int taken = 0;
    if (!(in >> side.next >> taken))
        throw std::runtime_error("unreadable pump side record " + file.string());
    side.taken = taken != 0;
    return side;
}

void writePumpSide(const std::filesystem::path& file, const PumpSide& side)
{
    auto fresh = file;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << side.next << ' ' << (side.taken ? 1 : 0) << '\n';
        if (!out.flush())
            throw std::runtime_error("cannot write " + fresh.string());
    }
    // Renamed only after a successful flush and close, so a failed write leaves the old record.
    std::filesystem::rename(fresh, file);
}

}  // namespace qem::till::forecourt::posting::testing
