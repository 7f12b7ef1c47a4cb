#pragma once
// Every Qt test program tells the table engine how deep in event loops its code runs, and fails
// the running test when the engine refuses a write from a window's loop inside another
// operation's open transaction, even where a catch on the way swallows the refusal.

namespace qem::testing::qtapp {

void watchTransactionPlaces();

}  // namespace qem::testing::qtapp
