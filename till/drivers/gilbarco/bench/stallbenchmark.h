#pragma once
// Registers `Gilbarco/main_thread_stalls`: the longest stretch the forecourt holds the till's main
// thread while 32 pumps take prices and presets (the goal: none longer than 20 ms). It runs the
// main thread's event loop, so a QCoreApplication must exist.

namespace qem::till::drivers::gilbarco::bench {

void registerStallRound();

}  // namespace qem::till::drivers::gilbarco::bench
