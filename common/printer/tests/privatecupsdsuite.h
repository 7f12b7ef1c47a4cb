#pragma once
// A test fixture whose suite shares one private scheduler (privatecupsd.h), started once with its
// queues. Where cupsd is not installed the suite's tests are skipped; a scheduler that does not
// start fails them.

#include "common/printer/tests/privatecupsd.h"

#include <gtest/gtest.h>

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

namespace qem::printer::testing {

template <typename Base = ::testing::Test>
class PrivateCupsdSuite : public Base {
protected:
    // For the suite's SetUpTestSuite.
    static void startScheduler(std::initializer_list<const char*> queues)
    {
        const auto cupsd = PrivateCupsd::findCupsd();
        if (!cupsd)
            return;
        try {
            server = std::make_unique<PrivateCupsd>(*cupsd);
            for (const char* queue : queues)
                server->addCaptureQueue(queue);
        } catch (const std::exception& error) {
            server.reset();
            startFailure = error.what();
        }
    }

    static void TearDownTestSuite() { server.reset(); }

    // First in SetUp: fails the test when the scheduler did not start, skips it where cupsd is not
    // installed. The test body does not run then; SetUp goes on only with a `server`.
    static void requireScheduler()
    {
        if (!startFailure.empty())
            FAIL() << startFailure;
        if (!server)
            GTEST_SKIP() << "cupsd is not installed (package cups-daemon): the private scheduler cannot run";
    }

    static inline std::unique_ptr<PrivateCupsd> server;
    static inline std::string startFailure;
};

}  // namespace qem::printer::testing
