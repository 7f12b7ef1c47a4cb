/*
 * Builds three dialogs over the shared services, each with its own moment of storing. The clock
 * window sets the time only on OK, the totaliser window saves whenever a hose box loses the focus,
 * and the trace window stores each tick or keystroke at once. In the first two, an event filter
 * turns Enter into a step to the next control, so the key walks through the boxes and does not
 * close the window. The totaliser window reloads its boxes whenever the pump number changes.
 */
#include "till/setup/ui/technicalwindows.h"
#include "till/setup/ui/windowhelpers.h"

#include "till/setup/clockset.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace qem::till::setup {

namespace {

// Lays the two buttons out at the right edge. Inside a QDialog push buttons are auto-default, so
// Enter could press one; switching that off leaves Enter free for moving between boxes. The layout
// returned has no parent yet: the caller must add it to its own layout, which then owns it.
QHBoxLayout* okAndCancel(QPushButton* ok, QPushButton* cancel)
{
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

}  // namespace

TfrmDateTime::TfrmDateTime(SetupServices& services, QWidget* parent)
    : QDialog(parent),
      DateTimePicker1(new QDateEdit(this)),
      DateTimePicker2(new QTimeEdit(this)),
      BitBtn2(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn1(new QPushButton(QStringLiteral("Cancel"), this)),
      services_(services)
{
    setWindowTitle(QStringLiteral("Change date and time"));
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // The clock is read once and then split, so date and time belong to the same instant even
    // around midnight.
    const clock::DateTimeParts now = clock::splitLocalDateTime(services.clock.now());
    DateTimePicker1->setDate(QDate(now.year, now.month, now.day));
    DateTimePicker2->setTime(QTime(now.hour, now.minute, now.second));

    auto* dateGroup = new QGroupBox(QStringLiteral("Set Date :"), this);
    (new QVBoxLayout(dateGroup))->addWidget(DateTimePicker1);
    auto* timeGroup = new QGroupBox(QStringLiteral("Set Time :"), this);
    (new QVBoxLayout(timeGroup))->addWidget(DateTimePicker2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(dateGroup);
    column->addWidget(timeGroup);
    column->addLayout(okAndCancel(BitBtn2, BitBtn1));
    DateTimePicker1->installEventFilter(this);
    DateTimePicker2->installEventFilter(this);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmDateTime::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

// Returning true swallows the key, so the picker and the dialog do not see it as well. Other
// events go on to QDialog.
bool TfrmDateTime::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == DateTimePicker1 || watched == DateTimePicker2) && isEnterPress(event)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDateTime::BitBtn2Click()
{
    const QDate date = DateTimePicker1->date();
    const QTime time = DateTimePicker2->time();
    // The last part, below the seconds, is 0 because the time picker goes no finer than whole
    // seconds.
    setComputerClock(
        clock::makeLocalDateTime({date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), 0}),
        services_.clockSetter, services_.prompter, services_.errorLog);
    accept();
}

TfrmMechTote::TfrmMechTote(SetupServices& services, QWidget* parent)
    : QDialog(parent),
      edPump(new QSpinBox(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Cancel"), this)),
      services_(services)
{
    setWindowTitle(QStringLiteral("Set Mechanical Totalisers "));
    auto* group = new QGroupBox(QStringLiteral("Set Mechanical totalisers"), this);
    auto* form = new QFormLayout(group);
    edPump->setObjectName(QStringLiteral("edPump"));
    // The lower bound of 1 on the maximum keeps the range valid when PumpCount is 0: the box then
    // offers pump 1 alone.
    edPump->setRange(1, std::max(services.settings.PumpCount, 1));
    edPump->setValue(1);
    form->addRow(QStringLiteral("Pump Number :"), edPump);
    // Hoses count from 1 and the array from 0: hose 1 is named edhose1 and sits in edhose[0].
    for (int hose = 1; hose <= TotaliserHoses; ++hose) {
        auto* box = new QLineEdit(group);
        box->setObjectName(QStringLiteral("edhose%1").arg(hose));
        box->installEventFilter(this);
        form->addRow(QStringLiteral("Hose %1 :").arg(hose), box);
        edhose[static_cast<std::size_t>(hose - 1)] = box;
    }
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addLayout(okAndCancel(BitBtn1, BitBtn2));
    edPump->installEventFilter(this);
    connect(edPump, &QSpinBox::valueChanged, this, &TfrmMechTote::ShowPumpTotals);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Called by hand because the pump box got its first value before the signal was connected, so
    // no change would load pump 1.
    ShowPumpTotals();
}

// Enter in a hose box moves the focus on, and the FocusOut this causes comes back through here and
// saves. Saving hangs on that event, not on OK, which only closes the window. Going from a hose
// box to the pump box thus saves under the old pump number before it can change.
bool TfrmMechTote::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnterPress(event)) {
        focusNextChild();
        return true;
    }
    const bool hoseBox = std::ranges::find(edhose, watched) != edhose.end();
    // The event is not swallowed: the box still needs its FocusOut to drop the cursor.
    if (hoseBox && event->type() == QEvent::FocusOut)
        SaveHoseTotals();
    return QDialog::eventFilter(watched, event);
}

void TfrmMechTote::ShowPumpTotals()
{
    const int pump = edPump->value();
    SetupForecourt* forecourt = services_.forecourt ? services_.forecourt() : nullptr;
    // Without a forecourt the pump counts as having one hose. With a result of 2, hoses 1 and 2
    // are shown and the rest hidden.
    const int boxes = hoseBoxCount(forecourt ? forecourt->hoseCount(pump) : 1);
    for (int hose = 1; hose <= TotaliserHoses; ++hose)
        edhose[static_cast<std::size_t>(hose - 1)]->setVisible(hose <= boxes);
    // Hidden boxes are filled too, since a save hands over every box and not just the visible
    // ones.
    if (const auto readings = readMechanicalTotals(pump, services_.settings))
        for (std::size_t hose = 0; hose < edhose.size(); ++hose)
            edhose[hose]->setText(QString::fromStdString((*readings)[hose]));
}

// Passes all boxes with the current pump number, whichever box was left. A text that is no number
// is reported by its position, counted from 1: box 2 is boxes[1].
void TfrmMechTote::SaveHoseTotals()
{
    HoseBoxes boxes;
    for (std::size_t hose = 0; hose < edhose.size(); ++hose)
        boxes[hose] = edhose[hose]->text().toStdString();
    const SaveTotalsResult result = saveMechanicalTotals(edPump->value(), boxes, services_.settings, services_.errorLog);
    if (result.outcome == TotalsSaved::NotANumber)
        services_.prompter.error("'" + boxes[static_cast<std::size_t>(result.box - 1)] +
                                 "' is not a valid floating point value");
}

// Builds the window from two tables. The groups must come first, because each switch looks up its
// group by caption with at(), which throws for a caption that has no group.
TfrmDebug::TfrmDebug(SetupServices& services, QWidget* parent) : QDialog(parent), services_(services)
{
    setWindowTitle(QStringLiteral("Debug Info"));
    auto* grid = new QGridLayout(this);
    int placed = 0;
    for (const DebugGroup& caption : debugGroups()) {
        auto* group = new QGroupBox(qText(caption.caption), this);
        new QVBoxLayout(group);
        groups_.emplace(std::string(caption.caption), group);
        // Three groups to a row, filled from the left: the fifth, with placed at 4, lands in row
        // 1, column 1.
        grid->addWidget(group, placed / 3, placed % 3);
        ++placed;
    }
    for (const DebugSwitch& item : debugSwitches()) {
        QGroupBox* group = groups_.at(std::string(item.group));
        const std::string value = loadSwitch(item);
        QWidget* control = nullptr;
        if (item.isCheckBox()) {
            auto* box = new QCheckBox(qText(item.caption), group);
            // Only the stored text "1" ticks the box; any other value, an empty one included,
            // leaves it clear.
            box->setChecked(value == "1");
            // clicked answers the user and not setChecked, so loading a value does not write it
            // back. The handler keeps a reference to the table entry, so the entries of
            // debugSwitches() must outlive the window.
            connect(box, &QCheckBox::clicked, this, [this, &item](bool ticked) {
                storeSwitch(item, ticked);
                if (item.control == DebugInfoSwitch)
                    showDriverGroups(ticked);
            });
            control = box;
        } else {
            auto* edit = new QLineEdit(QString::fromStdString(value), group);
            // textEdited fires for typing only, and each keystroke stores the whole text so far.
            connect(edit, &QLineEdit::textEdited, this,
                    [&item](const QString& text) { storeSwitch(item, text.toStdString()); });
            group->layout()->addWidget(new QLabel(qText(item.caption), group));
            control = edit;
        }
        control->setObjectName(qText(item.control));
        group->layout()->addWidget(control);
        controls_.emplace(std::string(item.control), control);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The division rounds up to the first free row: 6 groups fill rows 0 and 1 and give row 2,
    // while 7 groups give row 3.
    grid->addWidget(close, (placed + 2) / 3, 2);
    showDriverGroups(true);
}

// Gives null for an unknown name. The map's transparent comparison lets find take the string_view
// without building a string.
QWidget* TfrmDebug::control(std::string_view name) const
{
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

QGroupBox* TfrmDebug::group(std::string_view caption) const
{
    const auto found = groups_.find(caption);
    return found == groups_.end() ? nullptr : found->second;
}

// Hides or shows only the groups marked driverGroup; the others stay as they are. A hidden group
// takes its controls with it, but their stored values are not touched.
void TfrmDebug::showDriverGroups(bool shown)
{
    for (const DebugGroup& caption : debugGroups())
        if (caption.driverGroup)
            groups_.at(std::string(caption.caption))->setVisible(shown);
}

}  // namespace qem::till::setup
