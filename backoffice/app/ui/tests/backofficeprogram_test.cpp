/*
 * Runs the program's start with recording callbacks in place of the real steps, and checks their
 * order, the splash at each step and what is left afterwards. The callbacks from steps() write to
 * one log through note(), so a log entry shows what the program had already put on the splash when
 * it called that step. The jobs' progress window is checked the same way, before and after a
 * start.
 */
#include "backoffice/app/ui/backofficeprogram.h"

#include "backoffice/app/ui/splashwindow.h"
#include "testing/prompts/scriptedprompter.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::app {
namespace {

using ::testing::ElementsAre;

class BackOfficeProgramTest : public ::testing::Test {
protected:
    // The step, the splash's step text and its bar as the step begins.
    void note(const std::string& step)
    {
        // An entry reads like "splash activate: .........Main Screen Form Creation 10/70": step,
        // text, value and maximum.
        log.push_back(step + ": " + program.splash().Label1->text().toStdString() + " " +
                      std::to_string(program.splash().BarOne->value()) + "/" +
                      std::to_string(program.splash().BarOne->maximum()));
    }

    StartSteps steps(bool mainWindowCreated)
    {
        // The second callback's answer decides whether the start goes on; the fourth answers
        // false, so the start is not ended at the first activation.
        return {[this] { note("splash create"); },
                [this, mainWindowCreated] {
                    note("main window create");
                    return mainWindowCreated;
                },
                [this] {
                    note("splash activate");
                    EXPECT_TRUE(program.splash().isVisible());
                },
                [] { return false; }};
    }

    core::BackOfficeSession session;
    testing::prompts::ScriptedPrompter prompter;
    BackOfficeProgram program{session, {prompter, {}, {}}, "20090622"};
    std::vector<std::string> log;
};

TEST_F(BackOfficeProgramTest, TheStartRunsItsStepsInTheProgramsOrderBehindTheSplash)
{
    EXPECT_EQ(program.splash().windowTitle(), "Splash");
    EXPECT_EQ(program.splash().lblVersion->text(), "20090622");
    ASSERT_TRUE(program.start(steps(true)));
    EXPECT_EQ(QApplication::applicationName(), "MivoBack");
    // The maximum goes from Qt's default 100 to 70 before the main window is made, and the bar
    // moves by 10 between that step and the activation.
    EXPECT_THAT(log, ElementsAre("splash create: Please Wait : 0/100",
                                 "main window create: .........Main Screen Form Creation 0/70",
                                 "splash activate: .........Main Screen Form Creation 10/70"));
    EXPECT_EQ(program.splash().Label1->text(), ".......................Creating Progress Bar Form");
    EXPECT_EQ(program.splash().BarOne->value(), 70);
    EXPECT_FALSE(program.splash().isVisible());
    EXPECT_EQ(program.mainForm().windowTitle(), "MivoBack v 1.09");
    EXPECT_TRUE(program.openers().has(core::Action::About));
    EXPECT_TRUE(program.openers().has(core::Action::ViewErrorLog));
    EXPECT_FALSE(program.openers().has(core::Action::Help));
}

TEST_F(BackOfficeProgramTest, ARefusedLogInEndsTheStartBeforeTheSplashShows)
{
    EXPECT_FALSE(program.start(steps(false)));
    // The missing third entry shows that the activation step is not reached after a refusal.
    EXPECT_THAT(log, ElementsAre("splash create: Please Wait : 0/100",
                                 "main window create: .........Main Screen Form Creation 0/70"));
    EXPECT_FALSE(program.splash().isVisible());
}

TEST_F(BackOfficeProgramTest, JobsReportToTheProgressWindowOnceTheStartMadeIt)
{
    program.progress().begin("Before", 3);  // nothing to show it yet
    ASSERT_TRUE(program.start(steps(true)));
    program.progress().begin("Rebuilding", 4);
    program.progress().step();
    // The progress window is a descendant of the main form and is found by its object name.
    auto* window = program.mainForm().findChild<QWidget*>("frmProgbar");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Rebuilding");
    // One step after begin gives 1 of 4; the earlier begin with 3 has left no trace.
    EXPECT_EQ(window->findChild<QProgressBar*>("pbar")->value(), 1);
    EXPECT_EQ(window->findChild<QProgressBar*>("pbar")->maximum(), 4);
}

}  // namespace
}  // namespace qem::backoffice::app
