/*
 * Checks TfrmDisplay from outside: first its fixed texts and geometry, then the path from a click
 * on BitBtn1 to abort() on the printer given to the constructor. CountingPrinter ignores the
 * document itself and records only those aborts.
 */
#include "common/widgets/progressdisplay.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qem::widgets {
namespace {

TEST(ProgressDisplay, ShowsItsTextBarAndCancelButtonWhereTheWindowPlacesThem)
{
    TfrmDisplay display;
    EXPECT_EQ(display.windowTitle(), "Progress Info");
    EXPECT_EQ(display.size(), QSize(232, 106));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(display.minimumSize(), display.maximumSize());
    EXPECT_EQ(display.lblResult->text(), "Starting...");
    EXPECT_EQ(display.lblResult->geometry(), QRect(16, 8, 201, 20));
    EXPECT_EQ(display.lblResult->font().pixelSize(), 16);
    EXPECT_EQ(display.Bar1->geometry(), QRect(8, 40, 209, 24));
    EXPECT_EQ(display.Bar1->minimum(), 0);
    EXPECT_EQ(display.Bar1->maximum(), 100);
    EXPECT_EQ(display.BitBtn1->text(), "Cancel");
    EXPECT_EQ(display.BitBtn1->geometry(), QRect(144, 72, 75, 25));
}

class CountingPrinter : public printer::TextPrinter {
public:
    void open() override {}
    void write(std::string_view) override {}
    void close() override {}
    void abort() override { ++aborts; }

    int aborts = 0;
};

TEST(ProgressDisplay, CancelAbandonsTheDocumentOnItsPrinter)
{
    CountingPrinter printer;
    TfrmDisplay display(&printer);
    QTest::mouseClick(display.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(printer.aborts, 1);

    // The printer is optional: no expectation follows this click, which passes if the display
    // copes without one.
    TfrmDisplay withoutPrinter;
    QTest::mouseClick(withoutPrinter.BitBtn1, Qt::LeftButton);
}

}  // namespace
}  // namespace qem::widgets
