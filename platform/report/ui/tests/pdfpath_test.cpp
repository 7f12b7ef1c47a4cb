// The save dialog the preview asks for a PDF's path with, run offscreen.

#include "platform/report/ui/pdfpath.h"

#include "testing/qtapp/whenmodal.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace qem::report::testing {
namespace {

using qem::testing::qtapp::whenModalShown;

class PdfPathTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QWidget parent;
    std::filesystem::path inFolder(const char* name) const
    {
        return std::filesystem::path(folder.path().toStdString()) / name;
    }
};

TEST_F(PdfPathTest, SuggestsTheNameAndAddsPdfToANameTypedWithoutIt)
{
    whenModalShown<QFileDialog>([this](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.selectedFiles().constFirst().endsWith("/Stock list.pdf"));
        dialog.selectFile(QString::fromStdString(inFolder("stock").string()));
        static_cast<QDialog&>(dialog).accept();  // public as a dialog's, taking the typed name
    });
    EXPECT_EQ(askPdfPath(parent, "Stock list.pdf"), inFolder("stock.pdf"));
}

TEST_F(PdfPathTest, CancelChoosesNothing)
{
    whenModalShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(askPdfPath(parent, "Stock list.pdf"), std::nullopt);
}

}  // namespace
}  // namespace qem::report::testing
