/*
 * Points XDG_RUNTIME_DIR at a folder of the test's own while the fixture lives, and puts the
 * earlier value back afterwards.
 */
#include "platform/ipc/tests/guardfixture.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>

namespace qem::ipc::testing {
namespace {

constexpr const char* runtimeVariable = "XDG_RUNTIME_DIR";

void ensureApplication()
{
    // QCoreApplication keeps references to argc and argv, so these must live as long as it does;
    // being static, it is built once for all tests.
    static int argc = 1;
    static char name[] = "qem_ipc_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

}  // namespace

GuardTest::GuardTest() : runtime_(station.root().parent_path() / "run")
{
    ensureApplication();
    // Copied before setenv can invalidate the pointer; no value means the variable was unset.
    if (const char* previous = std::getenv(runtimeVariable))
        previousRuntime_ = previous;
    std::filesystem::create_directories(runtime_);
    ::setenv(runtimeVariable, runtime_.c_str(), 1);  // children started by a test inherit it
}

GuardTest::~GuardTest()
{
    if (previousRuntime_)
        ::setenv(runtimeVariable, previousRuntime_->c_str(), 1);
    else
        ::unsetenv(runtimeVariable);
}

bool GuardTest::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(done, static_cast<int>(limit.count()));
}

}  // namespace qem::ipc::testing
