#pragma once
// The host's half of the exchanges, built from the codec, for driving a simulated loop in tests.

#include "testing/simulators/gilbarco/loopsimulator.h"
#include "till/drivers/gilbarco/blocks.h"

#include <gtest/gtest.h>

namespace qem::testing::gilbarco {

using namespace qem::gilbarco;

class LoopTest : public ::testing::Test {
protected:
    // What comes back for one command byte: its echo first.
    Bytes send(Command command, int pump) { return loop.exchange(Bytes{commandByte(command, pump)}); }

    Result<Status> status(int pump) { return decodeStatusAnswer(send(Command::Status, pump), pump); }

    // Data request, then the block when the pump takes it; the block comes back as its echo only.
    Result<std::uint8_t> download(int pump, const Result<Bytes>& block)
    {
        EXPECT_TRUE(block);
        const auto ready = decodeDataRequestAnswer(send(Command::DataRequest, pump), pump);
        if (ready) {
            EXPECT_EQ(loop.exchange(*block), *block);
        }
        return ready;
    }

    Result<Sale> sale(int pump, bool newFormat)
    {
        const auto digits = decodeSaleAnswer(send(Command::SaleData, pump));
        if (!digits) return digits.reason();
        return scaleSale(*digits, newFormat);
    }

    Result<TotalsDigits> totals(int pump) { return decodeTotalsAnswer(send(Command::Totals, pump)); }

    LoopSimulator loop;
};

inline Currency cents(std::int64_t count) { return Currency::fromRaw(count * 100); }

}  // namespace qem::testing::gilbarco
