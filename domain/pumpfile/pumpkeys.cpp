/*
 * Turns a hose or step number into the key of that value by looking its name up in a fixed table
 * and pairing it with its section. The names are string literals, so the views inside a returned
 * key stay valid for the whole run.
 */
#include "domain/pumpfile/pumpkeys.h"

#include "domain/pumpfile/forecourtlimits.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace qem::domain::pumpfile::pumpkeys {
namespace {

using HoseNames = std::array<std::string_view, HosesPerPump>;

// The array sizes come from the shared limits: too many names will not compile, but too few would
// leave empty names at the end, so a raised limit needs its names added here.
constexpr std::array<std::string_view, SaleSteps> stepNames{"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
constexpr HoseNames disableHoseNames{"DisableHose1", "DisableHose2", "DisableHose3", "DisableHose4"};
constexpr HoseNames mechanicalNames{"Mechanical1", "Mechanical2", "Mechanical3", "Mechanical4"};
constexpr HoseNames electronicNames{"Electronic1", "Electronic2", "Electronic3", "Electronic4"};
constexpr HoseNames hoseCallNames{"Hose1Call", "Hose2Call", "Hose3Call", "Hose4Call"};
constexpr HoseNames hoseInitNames{"Hose1Init", "Hose2Init", "Hose3Init", "Hose4Init"};
constexpr HoseNames hoseSaleNames{"Hose1Sale", "Hose2Sale", "Hose3Sale", "Hose4Sale"};

// Numbers count from 1, so Step(7) takes stepNames[6], "Seven". The check comes before the cast to
// an unsigned index, where 0 - 1 would become a huge number.
template <std::size_t N>
std::string_view numbered(const std::array<std::string_view, N>& names, int number)
{
    if (number < 1 || number > static_cast<int>(N))
        throw std::out_of_range("pump file key number " + std::to_string(number) + " outside 1.." +
                                std::to_string(N));
    return names[static_cast<std::size_t>(number - 1)];
}

}  // namespace

PumpKey<bool> DisableHose(int hose) { return {"Main", numbered(disableHoseNames, hose)}; }
PumpKey<bool> Step(int step) { return {"Sale", numbered(stepNames, step)}; }
PumpKey<double> Mechanical(int hose) { return {"Sale", numbered(mechanicalNames, hose)}; }
PumpKey<double> Electronic(int hose) { return {"Sale", numbered(electronicNames, hose)}; }
PumpKey<double> HoseCall(int hose) { return {"Totes", numbered(hoseCallNames, hose)}; }
PumpKey<double> HoseInit(int hose) { return {"Totes", numbered(hoseInitNames, hose)}; }
PumpKey<double> HoseSale(int hose) { return {"Totes", numbered(hoseSaleNames, hose)}; }

}  // namespace qem::domain::pumpfile::pumpkeys
