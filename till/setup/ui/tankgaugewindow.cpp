/*
 * Runs one tank-gauge reading behind a progress window and returns its result, serving events
 * during the wait so the window can repaint.
 */
#include "till/setup/ui/tankgaugewindow.h"

#include "common/widgets/progressdisplay.h"
#include "till/forecourt/pacing/taskwait.h"
#include "till/setup/tankgauge.h"

#include <QProgressBar>

namespace qem::till::setup {

bool showTankGaugeRead(forecourt::pacing::Pacer& pacer, log::ErrorLogWriter writeErrorLog, QWidget* parent)
{
    widgets::TfrmDisplay progress(nullptr, parent);
    progress.setWindowTitle(QStringLiteral("Reading Electronic Tank Levels"));
    // The bar has as many steps as check intervals fit in the answer limit.
    progress.Bar1->setRange(0, static_cast<int>(GaugeAnswerLimit / GaugeCheckInterval));
    progress.show();
    // The mailbox and the window are declared before the reading that uses them, so they are
    // destroyed after it.
    GaugeWatchFile mailbox;
    auto reading = ReadElectronicTankLevels(mailbox, pacer, std::move(writeErrorLog),
                                            [&progress] { widgets::StepBy(*progress.Bar1, 1); });
    return awaitServingEvents(reading);
}

}  // namespace qem::till::setup
