/*
 * Gives the table engine two callbacks: the current thread's event loop level, and a reporter that
 * turns misuse into a non-fatal test failure.
 */
#include "testing/qtapp/eventloopplace.h"

#include "platform/db/transaction.h"

#include <QThread>

#include <gtest/gtest.h>

namespace qem::testing::qtapp {

void watchTransactionPlaces()
{
    db::setEventLoopDepth([] { return QThread::currentThread()->loopLevel(); });
    db::setMisuseReporter([](const std::string& what) { ADD_FAILURE() << what; });
}

}  // namespace qem::testing::qtapp
