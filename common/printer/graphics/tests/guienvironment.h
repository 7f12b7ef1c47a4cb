#pragma once
// The graphics printer tests' Qt application, with a private scheduler of queues "capture" and
// "office" (the default queue) where cupsd is installed. Qt finds its CUPS printers on the client's
// default scheduler, so the private scheduler starts, and becomes that default, before Qt does.

#include "common/printer/tests/privatecupsd.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qem::printer::graphics {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static inline std::unique_ptr<testing::PrivateCupsd> cupsd;
    static inline std::string cupsdFailure;

private:
    int argc_ = 1;
    char name_[8] = "printer";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// Tests that print on the private scheduler: failed when it did not start, skipped where cupsd is
// not installed.
class OnPrivateScheduler : public ::testing::Test {
protected:
    void SetUp() override;
    static testing::PrivateCupsd& cupsd() { return *GuiEnvironment::cupsd; }
};

}  // namespace qem::printer::graphics
