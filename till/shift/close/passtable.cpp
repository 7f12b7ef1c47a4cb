#include "till/shift/close/passtable.h"

#include <array>

namespace qem::shift {
namespace {

using namespace std::chrono_literals;
using D = PumpDriverId;
using R = PassRead;
using C = PumpReadCovers;

constexpr std::string_view Failure = "Unable to  colect totalisers from pumps";
constexpr std::string_view FailureSecondWaynePort = "Unable to  colect totolisers from pumps";

// Every pump or hose is asked again, pass after pass, until its read succeeds.
const std::array<PassRule, 13> Rules{{
    {1, D::TokheimA, R::Pump, 5, C::EveryHose, 4, false, 0ms, 0ms, false, {}, 0ms, Failure},
    {2, D::TokheimB, R::Pump, 1, C::EveryHose, 4, false, 0ms, 0ms, false, {}, 0ms, Failure},
    {3, D::Gilbarco, R::Pump, 1, C::HoseOne, 4, false, 0ms, 0ms, false, {}, 0ms, Failure},
    {4, D::AgwSpd, R::PumpWhenOneHose, 1, C::HoseOne, 4, false, 78ms, 100ms, false, {}, 0ms, Failure},
    {5, D::WayneDirect, R::Hose, 1, C::HoseOne, 3, true, 0ms, 100ms, true, {}, 0ms, Failure},
    {6, D::WayneM70, R::Pump, 1, C::HoseOne, 4, false, 0ms, 0ms, true, D::WayneDirect, 78ms, Failure},
    {7, D::WayneM70, R::Pump, 1, C::HoseOne, 4, false, 0ms, 0ms, true, D::WayneDirect, 100ms, Failure},
    {8, D::PetroTec, R::DriverFilesItself, 1, C::EveryHose, 4, false, 0ms, 0ms, false, {}, 0ms, Failure},
    {9, D::WayneDirect, R::Hose, 1, C::HoseOne, 3, true, 0ms, 100ms, true, {}, 0ms, Failure},
    {10, D::AgwSpd17, R::PumpWhenOneHose, 1, C::HoseOne, 4, false, 0ms, 100ms, false, {}, 0ms, Failure},
    {11, D::WayneDirectB, R::Hose, 1, C::HoseOne, 3, true, 0ms, 100ms, true, {}, 0ms, FailureSecondWaynePort},
    {12, D::WayneDirectB, R::Hose, 1, C::HoseOne, 3, true, 0ms, 100ms, true, {}, 0ms, FailureSecondWaynePort},
    {13, D::GilbarcoB, R::Pump, 1, C::HoseOne, 4, false, 0ms, 0ms, false, {}, 0ms, Failure},
}};

}  // namespace

const PassRule* passRule(int code)
{
    for (const auto& rule : Rules)
        if (rule.code == code)
            return &rule;
    return nullptr;
}

}  // namespace qem::shift
