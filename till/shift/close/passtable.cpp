/*
 * Holds the reading rules for pump protocol codes 1 to 13 and finds the rule for a given code. The
 * search compares the code field, so a row's place in the table carries no meaning.
 */
#include "till/shift/close/passtable.h"

#include <array>

namespace qem::till::shift::close {
namespace {

using namespace std::chrono_literals;
using R = PassRead;
using C = PumpReadCovers;

constexpr std::string_view Failure = "Unable to  colect totalisers from pumps";
// Differs from the line above by one letter; codes 11 and 12 use it, the others the first.
constexpr std::string_view FailureSecondWaynePort = "Unable to  colect totolisers from pumps";

// Every pump or hose is asked again, pass after pass, until its read succeeds.
const std::array<PassRule, 13> Rules{{
    {1, R::Pump, 5, C::EveryHose, 4, 0ms, 0ms, Failure},
    {2, R::Pump, 1, C::EveryHose, 4, 0ms, 0ms, Failure},
    {3, R::Pump, 1, C::HoseOne, 4, 0ms, 0ms, Failure},
    {4, R::PumpWhenOneHose, 1, C::HoseOne, 4, 78ms, 100ms, Failure},
    {5, R::Pump, 1, C::EveryHose, 3, 0ms, 0ms, Failure},
    {6, R::Pump, 1, C::HoseOne, 4, 0ms, 0ms, Failure},
    {7, R::Pump, 1, C::HoseOne, 4, 0ms, 0ms, Failure},
    {8, R::DriverFilesItself, 1, C::EveryHose, 4, 0ms, 0ms, Failure},
    {9, R::Pump, 1, C::EveryHose, 3, 0ms, 0ms, Failure},
    {10, R::PumpWhenOneHose, 1, C::HoseOne, 4, 0ms, 100ms, Failure},
    {11, R::Pump, 1, C::EveryHose, 3, 0ms, 0ms, FailureSecondWaynePort},
    {12, R::Pump, 1, C::EveryHose, 3, 0ms, 0ms, FailureSecondWaynePort},
    {13, R::Pump, 1, C::HoseOne, 4, 0ms, 0ms, Failure},
}};

}  // namespace

// The pointer refers to the constant table, so the caller neither frees nor copies it. A code
// without a row, such as 14, gives null and must be tested for.
const PassRule* passRule(int code)
{
    for (const auto& rule : Rules)
        if (rule.code == code)
            return &rule;
    return nullptr;
}

}  // namespace qem::till::shift::close
