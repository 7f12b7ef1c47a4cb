// Linked into a test program with widgets: one application for all its tests, as every widget needs,
// with the guard the programs' windows run under.
#include "platform/ui/qt/guardedapplication.h"
#include "testing/qtapp/eventloopplace.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class WidgetsApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        app_ = std::make_unique<qem::ui::qt::GuardedApplication>(argc_, argv_);
        qem::testing::qtapp::watchTransactionPlaces();
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[8] = "qemtest";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const widgetsEnvironment =
    ::testing::AddGlobalTestEnvironment(new WidgetsApplicationEnvironment);

}  // namespace
