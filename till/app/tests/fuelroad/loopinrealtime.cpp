/*
 * Alternates serving the simulated line with one customer step on a worker thread, from
 * construction until the destructor stops and joins it.
 */
#include "till/app/tests/fuelroad/loopinrealtime.h"

#include <utility>

namespace qem::till::app::fuelroad {

LoopInRealTime::LoopInRealTime(qem::testing::pty::PtyPair& line, qem::testing::simulators::common::SimulatedLoop& loop,
                               std::chrono::milliseconds serveWait, std::function<void()> customer)
    : server_(line, loop, qem::testing::simulators::common::HostReads::Concurrently),
      serveWait_(serveWait),
      customer_(std::move(customer)),
      thread_([this] { run(); })
{
}

LoopInRealTime::~LoopInRealTime()
{
    stop_ = true;
    // The flag is read only between rounds, so this waits out the current one.
    thread_.join();
}

void LoopInRealTime::run()
{
    while (!stop_) {
        server_.serve(serveWait_);
        customer_();
    }
}

}  // namespace qem::till::app::fuelroad
