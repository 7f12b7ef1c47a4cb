// The fixture reports laid out as the goldens hold them: drawn-item dumps of every fixture and the
// images of two pages. QEM_UPDATE_GOLDEN=1 writes the goldens afresh instead of comparing.

#include "platform/report/painting.h"
#include "testing/reportfixtures/fixtures.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qem::testing::reportfixtures {
namespace {

const std::filesystem::path kGoldenFolder = QEM_GOLDEN_DIR;

// Only the exact value "1" switches to writing; an unset variable, "0" or "true" leaves the tests
// comparing.
bool updating()
{
    const char* update = std::getenv("QEM_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// Reads in binary so that line ends reach the comparison unchanged. A file that cannot be opened
// gives an empty string, so a missing golden shows up as a difference.
std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Throws on an unknown name, so a fixture renamed without its test parameter fails the test
// instead of dropping out of it.
const Fixture& fixtureNamed(const std::string& name)
{
    for (const Fixture& fixture : fixtures())
        if (fixture.name == name)
            return fixture;
    throw std::invalid_argument("no fixture " + name);
}

class GoldenDump : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenDump, LayoutMatchesTheGolden)
{
    const std::string dump = report::dumpPages(fixtureNamed(GetParam()).make(rowsInMemory)->layout());
    const auto golden = kGoldenFolder / (GetParam() + ".txt");
    // The skip leaves the test body at once, so a freshly written golden is not compared with
    // itself and the run reports it as skipped rather than passed.
    if (updating()) {
        std::ofstream(golden, std::ios::binary) << dump;
        GTEST_SKIP() << "wrote " << golden;
    }
    EXPECT_EQ(dump, readText(golden)) << "layout of " << GetParam() << " differs from " << golden;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenDump,
                         ::testing::Values("sales-per-group", "fuel-sales-without-rows", "debtor-transactions",
                                           "stock-movement-detailed", "stock-movement-drinks",
                                           "stock-movement-group-summary"),
                         [](const auto& info) {
                             // GoogleTest allows no hyphens in a parameter's name, so
                             // "sales-per-group" becomes "salespergroup".
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// Pixels whose colour differs clearly from the golden's: a font or drawing change shows, the
// rasteriser's rounding does not.
double differingShare(const QImage& image, const QImage& golden)
{
    // Pixels can only be paired when the sizes agree. A golden that fails to load has size 0 by 0
    // and so counts as wholly different from a drawn page.
    if (image.size() != golden.size())
        return 1.0;
    long differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y);
            const QColor b = golden.pixelColor(x, y);
            // The three channel differences are summed, at most 765. A grey shifted by 64 per
            // channel gives 192 and still passes; a shift of 65 gives 195 and counts.
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 192)
                ++differing;
        }
    return static_cast<double>(differing) / (image.width() * image.height());
}

class GoldenImage : public ::testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(GoldenImage, PageLooksAsTheGolden)
{
    const auto& [name, page] = GetParam();
    const auto pages = fixtureNamed(name).make(rowsInMemory)->layout();
    // Pages count from 1 in the parameters and in the golden's file name, hence the minus one;
    // at() throws when the report has fewer pages.
    const QImage image = report::pageImage(pages.at(static_cast<std::size_t>(page - 1)), 60);
    const auto golden = kGoldenFolder / (name + "-page" + std::to_string(page) + ".png");
    if (updating()) {
        image.save(QString::fromStdString(golden.string()));
        GTEST_SKIP() << "wrote " << golden;
    }
    // Both images are brought to one format without alpha before comparing. The limit is a share
    // of the page: of 350000 pixels, fewer than 700 may differ.
    EXPECT_LT(differingShare(image.convertToFormat(QImage::Format_RGB32),
                             QImage(QString::fromStdString(golden.string())).convertToFormat(QImage::Format_RGB32)),
              0.002)
        << "page " << page << " of " << name << " differs from " << golden;
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenImage,
                         ::testing::Values(std::pair<std::string, int>{"sales-per-group", 2},
                                           std::pair<std::string, int>{"stock-movement-detailed", 1}),
                         [](const auto& info) {
                             // The page number is part of the name, so two pages of one report
                             // would stay distinct: page 2 of "sales-per-group" becomes
                             // "salespergroup2".
                             std::string name = info.param.first + std::to_string(info.param.second);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace qem::testing::reportfixtures
