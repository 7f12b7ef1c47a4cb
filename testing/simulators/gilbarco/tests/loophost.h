#pragma once
// The host's half of the exchanges, built from the codec, for driving a simulated loop in tests.

#include "testing/simulators/gilbarco/loopsimulator.h"
#include "till/drivers/gilbarco/blocks.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::gilbarco {

using namespace qem::till::drivers::gilbarco;

class LoopTest : public ::testing::Test {
protected:
    // What comes back for one command byte: its echo first.
    Bytes send(till::drivers::gilbarco::Command command, int pump)
    {
        return loop.exchange(Bytes{commandByte(command, pump)});
    }

    till::drivers::gilbarco::Result<till::drivers::gilbarco::Status> status(int pump)
    {
        return decodeStatusAnswer(send(till::drivers::gilbarco::Command::Status, pump), pump);
    }

    // Data request, then the block when the pump takes it; the block comes back as its echo only.
    till::drivers::gilbarco::Result<std::uint8_t> download(int pump,
                                                           const till::drivers::gilbarco::Result<Bytes>& block)
    {
        EXPECT_TRUE(block);
        const auto ready = decodeDataRequestAnswer(send(till::drivers::gilbarco::Command::DataRequest, pump), pump);
        if (ready) {
            EXPECT_EQ(loop.exchange(*block), *block);
        }
        return ready;
    }

    till::drivers::gilbarco::Result<Sale> sale(int pump, bool newFormat)
    {
        const auto digits = decodeSaleAnswer(send(till::drivers::gilbarco::Command::SaleData, pump));
        if (!digits) return digits.reason();
        return scaleSale(*digits, newFormat);
    }

    till::drivers::gilbarco::Result<till::drivers::gilbarco::TotalsDigits> totals(int pump)
    {
        return decodeTotalsAnswer(send(till::drivers::gilbarco::Command::Totals, pump));
    }

    LoopSimulator loop;
};

inline text::Currency cents(std::int64_t count) { return text::Currency::fromRaw(count * 100); }

}  // namespace qem::testing::simulators::gilbarco
