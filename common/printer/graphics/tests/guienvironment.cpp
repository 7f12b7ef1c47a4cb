/*
 * Builds the process-wide surroundings of the tests: a private CUPS scheduler with two queues
 * where cupsd is found, then the Qt application. The outcome is left in static members, from which
 * the fixture decides whether a test runs, fails or is skipped.
 */
#include "common/printer/graphics/tests/guienvironment.h"

#include <cups/cups.h>

#include <cstdlib>
#include <exception>

namespace qem::printer::graphics {

void GuiEnvironment::SetUp()
{
    if (const auto program = testing::PrivateCupsd::findCupsd()) {
        try {
            cupsd = std::make_unique<testing::PrivateCupsd>(*program);
            cupsd->addCaptureQueue("capture");
            cupsd->addCaptureQueue("office");
            cupsd->setDefaultQueue("office");
            // The variable for threads to come; this thread has read its CUPS defaults already.
            ::setenv("CUPS_SERVER", cupsd->server().host.c_str(), 1);
            cupsSetServer(cupsd->server().host.c_str());
        } catch (const std::exception& error) {
            // Kept as text instead of thrown, so tests that need no scheduler still run.
            cupsd.reset();
            cupsdFailure = error.what();
        }
    }
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

void GuiEnvironment::TearDown()
{
    // Qt goes first, while the scheduler it may still talk to is running.
    app_.reset();
    cupsd.reset();
}

void OnPrivateScheduler::SetUp()
{
    if (!GuiEnvironment::cupsdFailure.empty())
        FAIL() << GuiEnvironment::cupsdFailure;
    if (!GuiEnvironment::cupsd)
        GTEST_SKIP() << "cupsd is not installed (package cups-daemon): the private scheduler cannot run";
}

namespace {

// Registered during static initialisation, before the tests run; GoogleTest owns and deletes the
// object.
[[maybe_unused]] const auto* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace

}  // namespace qem::printer::graphics
