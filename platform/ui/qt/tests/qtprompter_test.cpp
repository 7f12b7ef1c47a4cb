/*
 * Checks the Qt dialogs at two levels. The builders are tested on dialogs that are never run, by
 * reading back their properties. show and input are tested by really running them, with whenShown
 * queuing an action that presses, fills or closes the dialog from inside its own event loop. That
 * action has to be queued before the blocking call, or nothing would ever close the dialog.
 */
#include "platform/ui/qt/qtprompter.h"

#include "platform/ui/messagetext.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qem::ui::qt {
namespace {

// Holds the one QApplication the widgets need and the helper that plays the user.
class QtPrompterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Lets the tests run without a display, but leaves a platform chosen in the environment
        // alone. It has to be set before the application is constructed, which is when Qt reads
        // it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must live as long as it does;
        // hence static, like the application itself.
        static int argc = 1;
        static char name[] = "qem_ui_qt_tests";
        static char* argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }

    // Acts on the modal dialog once its event loop runs.
    static void whenShown(std::function<void(QWidget*)> act)
    {
        // The timer cannot fire until events are processed, which here happens inside the exec
        // that follows, when the dialog is already the active modal widget.
        QTimer::singleShot(0, [act = std::move(act)] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            act(dialog);
        });
    }
};

TEST_F(QtPrompterTest, MessageBoxCarriesKindTextAndButtons)
{
    struct Case {
        Message message;
        const char* caption;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    // Together the cases cover the four kinds and the three button sets, including pairings where
    // the kind does not suggest the buttons.
    const Case cases[] = {
        {{MessageKind::Error, "Printer Not Set up", Buttons::Ok}, "Error", QMessageBox::Critical, QMessageBox::Ok},
        {{MessageKind::Warning, "Please run upgrade on PermData Files", Buttons::Ok}, "Warning", QMessageBox::Warning,
         QMessageBox::Ok},
        {{MessageKind::Information, "Do you wish to print sales?", Buttons::YesNo}, "Information",
         QMessageBox::Information, QMessageBox::Yes | QMessageBox::No},
        {{MessageKind::Confirmation, "Please Enter a Larger Amount!", Buttons::Yes}, "Confirmation",
         QMessageBox::Question, QMessageBox::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.text);
        const auto box = buildMessageBox(c.message);
        EXPECT_EQ(box->windowTitle(), c.caption);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->text(), QString::fromStdString(c.message.text));
        // Keeps a text with angle brackets from being shown as markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), c.buttons);
    }
}

TEST_F(QtPrompterTest, YesNoBoxDefaultsToYesAndEscapeAnswersNo)
{
    const auto box = buildMessageBox({MessageKind::Warning, "Do you wish to DELETE this Record ? ", Buttons::YesNo});
    // The cast brings the QPushButton pointer to the type that button() returns, so that the two
    // can be compared.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
}

TEST_F(QtPrompterTest, JoinedLinesShowAsSeparateLines)
{
    // joinLines puts LF CR between the lines, and the box must show each pair as one break.
    const auto box = buildMessageBox(
        {MessageKind::Information, joinLines({"User not on file !", "Please try again", "or call a supervisor"})});
    EXPECT_EQ(box->text(), "User not on file !\nPlease try again\nor call a supervisor");

    // CR LF, a lone CR and a lone LF each become one new line. After the d come two LF CR pairs,
    // which give two new lines and so an empty line before the e.
    EXPECT_EQ(displayText("a\r\nb\rc\nd\n\r\n\re"), "a\nb\nc\nd\n\ne");
}

TEST_F(QtPrompterTest, InputDialogCarriesCaptionPromptDefaultAndMasking)
{
    // secret is left out and takes its default of false, so the echo mode must be normal.
    const auto plain = buildInputDialog({"Input quantity", "Total quantity for this line", "1"});
    EXPECT_EQ(plain->windowTitle(), "Input quantity");
    EXPECT_EQ(plain->labelText(), "Total quantity for this line");
    EXPECT_EQ(plain->textValue(), "1");
    EXPECT_EQ(plain->inputMode(), QInputDialog::TextInput);
    EXPECT_EQ(plain->textEchoMode(), QLineEdit::Normal);

    const auto secret = buildInputDialog({"Enter Master Password", "Master Password", "", true});
    EXPECT_EQ(secret->textEchoMode(), QLineEdit::Password);
}

TEST_F(QtPrompterTest, ShowReturnsTheButtonPressedAndClosingAYesNoBoxAnswersNo)
{
    QtPrompter prompter;
    // Queued first, since show does not return until the box is closed.
    whenShown([](QWidget* dialog) { qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(prompter.show({MessageKind::Confirmation, "Sure?", Buttons::YesNo}), Answer::Yes);

    whenShown([](QWidget* dialog) { dialog->close(); });
    EXPECT_EQ(prompter.show({MessageKind::Confirmation, "Sure?", Buttons::YesNo}), Answer::No);

    // With a single button Qt treats closing as pressing it, so this box answers Yes where the
    // Yes/No box above answered No.
    whenShown([](QWidget* dialog) { dialog->close(); });
    EXPECT_EQ(prompter.show({MessageKind::Confirmation, "Please Enter a Larger Amount!", Buttons::Yes}), Answer::Yes);
}

// The prompter is called from inside a running modal dialog, as a window's handler would do it.
// Both boxes must belong to that dialog, whether the prompter was given another parent or none.
TEST_F(QtPrompterTest, BoxesOpenOverTheModalWindowThatRaisedThem)
{
    QWidget mainWindow;
    mainWindow.show();
    QtPrompter overMain(&mainWindow);
    QtPrompter overNone;
    for (QtPrompter* prompter : {&overMain, &overNone}) {
        QDialog window(&mainWindow);
        QWidget* boxOwner = nullptr;
        QWidget* inputOwner = nullptr;
        // Runs once window.exec has started. Each inner whenShown is queued just before the
        // blocking call it serves: the first records the message box's parent and closes it, and
        // only then is the input box opened and handled the same way.
        whenShown([&](QWidget* shown) {
            whenShown([&](QWidget* box) {
                boxOwner = box->parentWidget();
                box->close();
            });
            prompter->error("Not a valid Price");
            whenShown([&](QWidget* input) {
                inputOwner = input->parentWidget();
                input->close();
            });
            prompter->input({"Please Supply Ref/Bag Number", "Number : ", ""});
            // Ends window.exec below, which would otherwise wait forever.
            shown->close();
        });
        window.exec();
        // For overMain this shows that the modal window goes before the parent it was given, which
        // is mainWindow.
        EXPECT_EQ(boxOwner, &window);
        EXPECT_EQ(inputOwner, &window);
    }
}

TEST_F(QtPrompterTest, InputReturnsTheTextOrNothingWhenCancelled)
{
    QtPrompter prompter;
    whenShown([](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        // Sets the text directly in place of typing, then accepts as the OK button would.
        input->setTextValue("42");
        input->accept();
    });
    EXPECT_EQ(prompter.input({"Reprint Old Receipt", "Receipt Number", ""}), "42");

    whenShown([](QWidget* dialog) { qobject_cast<QInputDialog*>(dialog)->reject(); });
    // The default of 7 does not come back on a cancel. Falling back to it is left to inputBox.
    EXPECT_EQ(prompter.input({"Reprint Old Receipt", "Receipt Number", "7"}), std::nullopt);
}

}  // namespace
}  // namespace qem::ui::qt
