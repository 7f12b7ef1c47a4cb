// Shows the fixture reports in the report preview, one after another, or those named on the
// command line: qem-report-viewer [fixture ...].

#include "backoffice/reports/ui/previewdestination.h"
#include "platform/ui/qt/qtprompter.h"
#include "testing/reportfixtures/fixtures.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace qem;
    // Built before the names are read, because Qt takes the options it knows out of argc and argv,
    // and before the preview, which needs a running application object.
    QApplication application(argc, argv);
    std::vector<std::string> names(argv + 1, argv + argc);
    ui::qt::QtPrompter prompter;
    backoffice::reports::PreviewDestination destination(prompter, nullptr);
    int shown = 0;
    for (const auto& fixture : testing::reportfixtures::fixtures()) {
        // Without names everything is shown. With names, the order is still that of the fixture
        // list, not of the command line.
        if (!names.empty() && std::find(names.begin(), names.end(), fixture.name) == names.end())
            continue;
        auto made = fixture.make(testing::reportfixtures::rowsInMemory);
        destination.preview(made->layout(), fixture.name, "0");
        ++shown;
    }
    // Reached only when no name matched; one match among several names is enough to end with 0.
    if (shown == 0) {
        std::cerr << "No fixture of that name. Fixtures:";
        for (const auto& fixture : testing::reportfixtures::fixtures())
            std::cerr << ' ' << fixture.name;
        std::cerr << '\n';
        return 2;
    }
    return 0;
}
