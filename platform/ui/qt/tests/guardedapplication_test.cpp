// A failure escaping a window's handler, whichever way the handler was reached, is told and
// written once, and the window goes on working.

#include "platform/ui/qt/guardedapplication.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::ui::qt {
namespace {

// Stands in for the user: it keeps each message and answers at once, so no modal loop blocks the
// test.
class RecordingPrompter final : public Prompter {
public:
    Answer show(const Message& message) override
    {
        shown.push_back(message);
        return Answer::Ok;
    }
    std::optional<std::string> input(const InputRequest&) override { return std::nullopt; }

    std::vector<Message> shown;
};

// A field whose key handler fails on F5.
class FailingField final : public QLineEdit {
protected:
    // Other keys go on to QLineEdit, which lets the same field prove later that typing still
    // works.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F5)
            throw std::runtime_error("Table SaleTemp is locked");
        QLineEdit::keyPressEvent(event);
    }
};

// One way for an event to reach a failing handler. The rule names the case in the trace of a
// failed check.
struct HandlerCase {
    const char* rule;
    // Reaches a handler that throws "Table SaleTemp is locked".
    std::function<void(QPushButton& button, FailingField& field)> reach;
};

// Points the application's guard at recorders owned by the test, so each test sees only its own
// failures.
class GuardedApplicationTest : public ::testing::Test {
protected:
    GuardedApplicationTest()
    {
        // The application object must already exist and be a GuardedApplication, since current()
        // gives null for any other and the next line uses the result.
        guard = GuardedApplication::current();
        guard->reportFailuresTo(&prompter, [this](const std::string& line) { logLines.push_back(line); });
    }
    // The guard outlives the test, while the prompter and the lines captured through this do not,
    // so both are detached before they are destroyed.
    ~GuardedApplicationTest() override { guard->reportFailuresTo(nullptr, {}); }

    GuardedApplication* guard = nullptr;
    RecordingPrompter prompter;
    std::vector<std::string> logLines;
};

TEST_F(GuardedApplicationTest, AFailureInAnyHandlerIsToldWrittenAndTheWindowGoesOn)
{
    const auto fail = [] { throw std::runtime_error("Table SaleTemp is locked"); };
    const HandlerCase cases[] = {
        {"a button's click", [fail](QPushButton& button, FailingField&) {
             // The single-shot connection is gone after its first call. The plain click further
             // down would otherwise throw again, and as a direct call it does not pass through
             // notify, so nothing would catch it.
             QObject::connect(&button, &QPushButton::clicked, &button, fail, Qt::SingleShotConnection);
             QTest::mouseClick(&button, Qt::LeftButton);
         }},
        {"a key in a control", [](QPushButton&, FailingField& field) { QTest::keyClick(&field, Qt::Key_F5); }},
        {"a timer", [fail](QPushButton&, FailingField&) {
             // A zero timer fires only when events are processed, so the failure arises inside
             // processEvents and not in this call.
             QTimer::singleShot(0, fail);
             QCoreApplication::processEvents();
         }},
        {"a queued call", [fail](QPushButton& button, FailingField&) {
             // Queued, the function is delivered to the button as an event. A direct connection
             // would call it here, outside the guard.
             QMetaObject::invokeMethod(&button, fail, Qt::QueuedConnection);
             QCoreApplication::processEvents();
         }},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.rule);
        // The recorders are shared by all cases, so they are emptied for the exact counts below.
        prompter.shown.clear();
        logLines.clear();
        QWidget window;
        auto* button = new QPushButton("OK", &window);
        auto* field = new FailingField;
        // The field declares no constructor that takes a parent, so it gets one here. The window
        // then deletes both controls at the end of each pass.
        field->setParent(&window);
        int clicks = 0;
        // Connected before the case adds its failing slot, so the click case counts its click
        // first and then fails.
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        window.show();

        c.reach(*button, *field);

        // Exactly one box, and a fatal check because the next lines index the first entry.
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(prompter.shown[0].text, GuardedApplication::messageFor("Table SaleTemp is locked"));
        EXPECT_EQ(logLines, std::vector<std::string>{"Action failed: Table SaleTemp is locked"});
        // The window still works: its button and its field answer as before.
        const int before = clicks;
        button->click();
        EXPECT_EQ(clicks, before + 1);
        // These keys take the base class path of the handler that failed on F5.
        QTest::keyClicks(field, "12");
        EXPECT_EQ(field->text(), "12");
        // Still one, so using the window again raised no further failure.
        EXPECT_EQ(prompter.shown.size(), 1u);
    }
}

TEST_F(GuardedApplicationTest, TheMessageNamesTheFailureAndALogThatCannotBeWrittenStillShowsIt)
{
    EXPECT_EQ(GuardedApplication::messageFor("disk full"),
              "This could not be done:\n\rdisk full\n\rPlease try again or call your supervisor.");
    // Replaces the recording writer with one that throws. report catches that, notes it on the
    // standard error and goes on to the box.
    guard->reportFailuresTo(&prompter, [](const std::string&) { throw std::runtime_error("log gone"); });
    QPushButton button("OK");
    QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("disk full"); });
    button.show();
    // Sent as a mouse event so that it passes through notify; calling click() would let the
    // exception out into the test.
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, GuardedApplication::messageFor("disk full"));
}

}  // namespace
}  // namespace qem::ui::qt
