/*
 * Makes one backup set on the window's own thread and shows how far it is. The first show event
 * queues runBackup, which passes the window itself to makeBackupSet as the receiver of progress.
 * The callbacks set the labels and the bar and let pending events run, since the event loop is
 * blocked while the files are copied. Failures are told after the set is done, and then the window
 * accepts itself.
 */
#include "till/setup/ui/backupwindow.h"
#include "till/setup/ui/windowhelpers.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace qem::till::setup {

// The window flags ask for a title bar only, which leaves out the system menu and its close
// button.
TfrmBackup::TfrmBackup(SetupServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lbl3(new QLabel(this)),
      lbl1(new QLabel(this)),
      lbl2(new QLabel(this)),
      pb1(new QProgressBar(this)),
      btn1(new QPushButton(QStringLiteral("Close"), this)),
      services_(services)
{
    setWindowTitle(QStringLiteral("Shift End Backup Procedure"));
    lbl3->setObjectName(QStringLiteral("lbl3"));
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl2->setObjectName(QStringLiteral("lbl2"));
    pb1->setObjectName(QStringLiteral("pb1"));
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    for (QWidget* line : std::initializer_list<QWidget*>{lbl3, lbl1, lbl2, pb1, btn1})
        column->addWidget(line);
    connect(btn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmBackup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; the flag keeps it to one backup.
    if (started_)
        return;
    started_ = true;
    // Once the window is on the screen.
    QTimer::singleShot(0, this, &TfrmBackup::runBackup);
}

void TfrmBackup::runBackup()
{
    // The shift label is an optional callback; without one the shift is empty.
    const std::string shift = services_.shiftLabel ? services_.shiftLabel() : std::string();
    outcome_ = makeBackupSet(services_.clock, shift, *this);
    for (const std::string& message : backupFailureMessages(*outcome_))
        services_.prompter.error(message);
    accept();
}

void TfrmBackup::stage(std::string_view text)
{
    lbl3->setText(qText(text));
    // Lets the label repaint but holds back keys and clicks, so the operator cannot start anything
    // in the middle of the backup.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmBackup::action(std::string_view text)
{
    lbl1->setText(qText(text));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmBackup::begin(std::string_view, int steps)
{
    // At least one step, because a range of 0 to 0 turns the bar into a busy indicator without an
    // end.
    pb1->setRange(0, std::max(steps, 1));
    pb1->setValue(0);
}

void TfrmBackup::step(std::string_view item)
{
    pb1->setValue(pb1->value() + 1);
    lbl2->setText(QStringLiteral("Copy File : ") + qText(item));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace qem::till::setup
