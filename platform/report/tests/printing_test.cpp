/*
 * Writes report pages and text documents to PDF files through Qt, then reads them back with the
 * poppler tools to check paper, title, text and positions. One QGuiApplication serves all the
 * tests and must exist before they print. Each test has a folder that is made before it and
 * removed after it. Positions go in as tenths of a millimetre and come back in points.
 */
#include "platform/report/printing.h"
#include "platform/report/textdocument.h"
#include "testing/pdf/pdfreading.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <utility>
#include <string>
#include <unistd.h>

namespace qem::report {
namespace {

namespace fs = std::filesystem;
using testing::pdf::pdfInfo;
using testing::pdf::pdfText;
using testing::pdf::popplerOutput;

// Qt refers to argc and argv for as long as the application lives, so they are members declared
// before app_ and destroyed after it. TearDown ends the application before static objects are
// destroyed.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[8] = "report";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// GoogleTest takes ownership of the environment and deletes it.
const auto* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Where pdftotext finds the word on its page, left and right in points.
std::pair<double, double> wordSpan(const fs::path& file, const std::string& word)
{
    // The word becomes part of the pattern, so a dot in it matches any character, and the first
    // match counts. A word that is not found gives -1 for both edges, which fails the distance
    // checks.
    const std::regex box("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">" + word + "<");
    std::smatch match;
    const std::string boxes = popplerOutput("pdftotext -bbox", file);
    if (!std::regex_search(boxes, match, box))
        return {-1, -1};
    return {std::stod(match[1].str()), std::stod(match[2].str())};
}

DrawnItem text(Rect rect, std::string content, Align align = Align::Left)
{
    return DrawnItem{DrawnKind::Text, rect, std::move(content), Font{}, align, kBlack};
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("qem-report-print-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file(const char* name) const { return folder_ / name; }

    // Two landscape Letter pages of a report.
    static std::vector<Page> report()
    {
        PageSetup setup;
        setup.paper = Paper::Letter;
        setup.orientation = Orientation::Landscape;
        Page first{setup, {text({100, 100, 1000, 60}, "Shift Report"), text({100, 300, 600, 50}, "Unleaded"),
                           DrawnItem{DrawnKind::Line, {100, 360, 2500, 0}, "", Font{}, Align::Left, kBlack},
                           text({2000, 300, 600, 50}, "1,234.50", Align::Right)}};
        Page second{setup, {text({100, 100, 1000, 60}, "Totals")}};
        return {first, second};
    }

private:
    fs::path folder_;
};

TEST_F(PrintingTest, APdfHoldsThePagesOnTheirPaperUnderTheTitle)
{
    const fs::path saved = file("saved.pdf");
    savePdf(report(), "Shift Report 12", saved);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file("printed.pdf").string()));
    printPages(report(), "Shift Report 12", printer);

    // Both ways must give the same document: savePdf is given a path, printPages a printer the
    // caller has set up.
    for (const fs::path& pdf : {saved, file("printed.pdf")}) {
        SCOPED_TRACE(pdf.filename().string());
        EXPECT_EQ(pdfInfo(pdf, "Pages"), "2");
        // Letter on its side is 11 by 8.5 inches, at 72 points to the inch.
        EXPECT_EQ(pdfInfo(pdf, "Page size"), "792 x 612 pts (letter)");
        EXPECT_EQ(pdfInfo(pdf, "Title"), "Shift Report 12");
        EXPECT_TRUE(std::regex_match(pdfText(pdf), std::regex("Shift Report\nUnleaded +1,234.50\n\fTotals\n\f")))
            << pdfText(pdf);
        // The paper's corner is the origin: 10 mm is 28.35 pt, 260 mm 737 pt.
        EXPECT_NEAR(wordSpan(pdf, "Unleaded").first, 28.35, 0.5);
        // The amount is right-aligned in a box from 2000 to 2600, so its right edge is the one
        // that is known.
        EXPECT_NEAR(wordSpan(pdf, "1,234.50").second, 737.0, 1.0);
    }
}

// pdftotext guesses the blanks between words, so the lines are compared word by word and by
// where they end.
TEST_F(PrintingTest, ATextDocumentKeepsItsColumnsOnPaper)
{
    const std::string lines = "Unleaded      1,234.50\n"
                              "Diesel          987.00\n"
                              "Total         2,221.50\n";
    savePdf(textDocumentPages(lines + "\f" + lines, PageSetup{}), "Stock", file("stock.pdf"));
    EXPECT_EQ(pdfInfo(file("stock.pdf"), "Pages"), "2");
    EXPECT_EQ(pdfInfo(file("stock.pdf"), "Page size"), "595 x 842 pts (A4)");

    const std::string printed = pdfText(file("stock.pdf"));
    const std::regex blanks(" +");
    EXPECT_EQ(std::regex_replace(printed, blanks, " "), std::regex_replace(lines + "\f" + lines + "\f", blanks, " "));
    // The form feed is kept out of the match, so the first line of page two is measured like the
    // others. Each source line has 22 characters, so aligned columns give a single length.
    const std::regex line("([^\n\f]*)\n");
    std::set<std::size_t> ends;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it)
        ends.insert((*it)[1].length());
    EXPECT_EQ(ends.size(), 1U) << printed;
}

TEST_F(PrintingTest, ARefusedDocumentRaisesAPrintError)
{
    // The folder does not exist here, and the next call has no pages, which must not leave a file
    // behind.
    EXPECT_THROW(savePdf(report(), "x", file("missing") / "x.pdf"), PrintError);
    EXPECT_THROW(savePdf({}, "x", file("none.pdf")), PrintError);
    EXPECT_FALSE(fs::exists(file("none.pdf")));

    // Set to write a PDF but given no file name.
    QPrinter fileless(QPrinter::HighResolution);
    fileless.setOutputFormat(QPrinter::PdfFormat);
    EXPECT_THROW(printPages(report(), "x", fileless), PrintError);
}

}  // namespace
}  // namespace qem::report
