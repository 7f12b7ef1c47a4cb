/*
 * Prints the label queue job by job and takes each job's labels out of the queue before the next
 * job starts. The queue is read once at the start, and that snapshot links the label indexes in a
 * job to the queue numbers to remove.
 */
#include "backoffice/stock/labelprinting.h"

#include "backoffice/stock/labelqueue.h"
#include "common/settings/mivobackini.h"
#include "platform/report/printing.h"

#include <string>

namespace qem::backoffice::stock {

int printShelfLabels(std::string_view labelType, const LabelJobPrinter& print, ui::Prompter& prompter)
{
    const LabelLayout* layout = findLabelLayout(labelType);
    if (!layout)
        return 0;
    const std::vector<QueuedLabel> queue = queuedLabels();
    // Kept in the queue's order, so an index in a job's labels fits both vectors.
    std::vector<LabelContent> contents;
    contents.reserve(queue.size());
    for (const QueuedLabel& label : queue)
        contents.push_back(label.content);

    int printed = 0;
    for (const LabelJob& job : labelJobs(*layout, contents)) {
        try {
            print(job.pages, kLabelJobTitle);
        } catch (const report::PrintError& error) {
            prompter.error("The labels were not printed: " + std::string(error.what())
                           + "\n\rThey stay in the queue.");
            // Later jobs are not tried. With one job per label and the third of five refused, two
            // labels are gone, three stay and 2 is returned.
            break;
        }
        std::vector<int> numbers;
        for (const std::size_t index : job.labels)
            numbers.push_back(queue[index].number);
        removeLabels(numbers);
        printed += static_cast<int>(numbers.size());
    }
    return printed;
}

int PrintShelfLabels(const LabelJobPrinter& print, ui::Prompter& prompter)
{
    return printShelfLabels(settings::MivoBackIniFile().read(settings::mivoback::Main::LabelType), print, prompter);
}

}  // namespace qem::backoffice::stock
