/*
 * Lets a manager edit one price per fuel grade, then applies the prices at once or stores them for
 * a later moment. The shared base reads the grades once, builds a row for each and checks the
 * boxes; the two derived windows add their captions and decide what OK does. On OK both check the
 * boxes, then ask, then act, so a bad price or a No leaves the window open with nothing applied.
 * Event filters catch Enter and use it to move between boxes instead of letting the dialog have
 * the key.
 */
#include "till/setup/ui/pricewindows.h"
#include "till/setup/ui/windowhelpers.h"

#include "platform/text/dateformat.h"
#include "till/forecourt/host/presetprice.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qem::till::setup {

PriceWindow::PriceWindow(SetupServices& services, const char* caption, const char* captionFile, QWidget* parent)
    : QDialog(parent),
      services_(services),
      captions_(lang::CaptionFile::read(lang::Language::fromSetting(services.settings.LanguageName), captionFile)),
      layout_(nullptr),
      priceGroup_(new QGroupBox(QStringLiteral("New Price Setup "), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      grades_(readGradePrices(services.settings))
{
    setWindowTitle(qText(captions_.caption(1, caption)));
    auto* rows = new QGridLayout(priceGroup_);
    for (const char* heading : {"Grades", "Old Price", "New Price"}) {
        headings_.push_back(new QLabel(QString::fromLatin1(heading), priceGroup_));
        rows->addWidget(headings_.back(), 0, static_cast<int>(headings_.size()) - 1);
    }
    for (std::size_t grade = 0; grade < grades_.size(); ++grade) {
        // Row 0 holds the headings, so grade 0 goes to row 1 and its widgets are named lblGrade1,
        // Price1 and Edit1.
        const int row = static_cast<int>(grade) + 1;
        auto* name = new QLabel(qText(grades_[grade].name), priceGroup_);
        name->setObjectName(QStringLiteral("lblGrade%1").arg(row));
        auto* old = new QLabel(qText(oldPriceText(grades_[grade].price)), priceGroup_);
        old->setObjectName(QStringLiteral("Price%1").arg(row));
        auto* box = new QLineEdit(priceGroup_);
        box->setObjectName(QStringLiteral("Edit%1").arg(row));
        box->installEventFilter(this);
        rows->addWidget(name, row, 0);
        rows->addWidget(old, row, 1);
        rows->addWidget(box, row, 2);
        boxes_.push_back(box);
    }
    showCurrentPrices();

    ok_->setObjectName(QStringLiteral("BitBtn2"));
    cancel_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    // The handler is pure virtual here, so the lambda calls it at click time, when the derived
    // window's version is in place.
    connect(ok_, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    layout_ = new QGridLayout(this);
    // The base uses grid rows 1 and 2. Row 0 stays free for the pickers that TfrmPrePrice adds,
    // and row 3 for its message and Clear button.
    layout_->addWidget(priceGroup_, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout_->addLayout(buttons, 2, 0, 1, 2);
}

void PriceWindow::applyRowCaptions(std::size_t first, std::size_t cancelLine)
{
    priceGroup_->setTitle(qText(captions_.caption(first, priceGroup_->title().toStdString())));
    for (std::size_t column = 0; column < headings_.size(); ++column)
        headings_[column]->setText(qText(captions_.caption(first + 1 + column, headings_[column]->text().toStdString())));
    cancel_->setText(qText(captions_.caption(cancelLine, cancel_->text().toStdString())));
}

// Indexing grades_ by box is valid because the constructor adds exactly one box per grade. The
// prices are those read when the window was built, so a later call also undoes typing.
void PriceWindow::showCurrentPrices()
{
    for (std::size_t grade = 0; grade < boxes_.size(); ++grade)
        boxes_[grade]->setText(qText(priceBoxText(grades_[grade].price)));
}

std::optional<std::vector<text::Currency>> PriceWindow::checkedBoxes()
{
    std::vector<std::string> texts;
    for (const QLineEdit* box : boxes_)
        texts.push_back(box->text().toStdString());
    PriceBoxes read = readPriceBoxes(texts);
    if (!read.badBox)
        return std::move(read.prices);
    services_.prompter.error(std::string(NotAValidPrice));
    // badBox is an index in the order the texts were collected, which is the order of boxes_, so
    // it finds the box to correct.
    boxes_[*read.badBox]->setFocus();
    return std::nullopt;
}

// A readable price is written back in the form priceBoxText() gives before the focus moves on; a
// bad one keeps its text and the focus, so it can be corrected.
void PriceWindow::enterInBox(QLineEdit* box)
{
    if (const auto price = boxPrice(box->text().toStdString())) {
        box->setText(qText(priceBoxText(*price)));
        focusNextChild();
        return;
    }
    services_.prompter.error(std::string(NotAValidPrice));
    box->setFocus();
}

bool PriceWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && isEnterPress(event) && std::ranges::find(boxes_, box) != boxes_.end()) {
        enterInBox(box);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TfrmPrice::TfrmPrice(SetupServices& services, QWidget* parent)
    : PriceWindow(services, "Change Fuel Price", "Setfuelprice.Txt", parent)
{
    applyRowCaptions(2, 6);
}

// Every box is checked before the question, so a "Yes" is never followed by a refusal.
void TfrmPrice::BitBtn2Click()
{
    const auto prices = checkedBoxes();
    if (!prices)
        return;
    if (!services_.prompter.askYesNo(ui::MessageKind::Information,
                                     "Do you wish to send these Price \n\rChanges to the Pumps ! ")) {
        // With no grades there are no boxes, and front() on an empty vector is undefined.
        if (!boxes().empty())
            boxes().front()->setFocus();
        return;
    }
    // The callback may be unset or return null; the prices are then changed with no reload object
    // to tell.
    SetupForecourt* forecourt = services_.forecourt ? services_.forecourt() : nullptr;
    changeFuelPrices(*prices, services_.settings, forecourt ? &forecourt->prices : nullptr);
    accept();
}

TfrmPrePrice::TfrmPrePrice(SetupServices& services, QWidget* parent)
    : PriceWindow(services, "Set Pre-Set Price", "PreSetfuelprice.Txt", parent),
      DateTimePicker1(new QDateEdit(this)),
      DateTimePicker2(new QTimeEdit(this)),
      lblDate(new QLabel(this)),
      lblTime(new QLabel(this)),
      lblMessage(new QLabel(QStringLiteral("Pre Set Price change not set."), this)),
      btnClear(new QPushButton(QStringLiteral("&Clear Preset"), this)),
      Timer1(new QTimer(this))
{
    auto* timeGroup = new QGroupBox(qText(captions_.caption(2, "Choose Preset Time :")), this);
    auto* pickers = new QGridLayout(timeGroup);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblTime->setObjectName(QStringLiteral("lblTime"));
    pickers->addWidget(DateTimePicker1, 0, 0);
    pickers->addWidget(DateTimePicker2, 0, 1);
    pickers->addWidget(lblDate, 1, 0);
    pickers->addWidget(lblTime, 1, 1);
    layout_->addWidget(timeGroup, 0, 0, 1, 2);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setText(qText(captions_.caption(3, lblMessage->text().toStdString())));
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClear->setText(qText(captions_.caption(8, btnClear->text().toStdString())));
    btnClear->setAutoDefault(false);
    layout_->addWidget(lblMessage, 3, 0);
    layout_->addWidget(btnClear, 3, 1);
    applyRowCaptions(4, 9);
    DateTimePicker1->installEventFilter(this);
    DateTimePicker2->installEventFilter(this);
    connect(btnClear, &QPushButton::clicked, this, &TfrmPrePrice::btnClearClick);
    // The date and time labels are refreshed twice a second, so they trail the clock by about half
    // a second. The direct Timer1Timer() call below fills them before the first tick.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TfrmPrePrice::Timer1Timer);
    Timer1->start();

    const auto now = services.clock.now();
    const clock::DateTimeParts parts = clock::splitLocalDateTime(now);
    DateTimePicker1->setDate(QDate(parts.year, parts.month, parts.day));
    DateTimePicker2->setTime(QTime(parts.hour, parts.minute, parts.second));
    Timer1Timer();
    // A pending preset replaces the current prices already in the boxes. The loop stops at the
    // shorter of the two lists, so with four boxes and three stored texts the fourth box would
    // keep its current price.
    if (const auto pending = pendingPreset(boxes().size())) {
        lblMessage->setText(qText(pending->message));
        lblMessage->setStyleSheet(QStringLiteral("color: red;"));
        for (std::size_t box = 0; box < boxes().size() && box < pending->boxes.size(); ++box)
            boxes()[box]->setText(qText(pending->boxes[box]));
    }
}

void TfrmPrePrice::Timer1Timer()
{
    const auto now = services_.clock.now();
    lblDate->setText(qText(text::dateToStr(now)));
    lblTime->setText(qText(text::timeToStr(now)));
}

clock::LocalDateTime TfrmPrePrice::chosenMoment() const
{
    const QDate date = DateTimePicker1->date();
    const QTime time = DateTimePicker2->time();
    return clock::makeLocalDateTime(
        {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), 0});
}

// Handles the pickers here and leaves the price boxes to the base filter. Enter in the time picker
// also puts the chosen time in the window title.
bool TfrmPrePrice::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == DateTimePicker1 || watched == DateTimePicker2) && isEnterPress(event)) {
        focusNextChild();
        if (watched == DateTimePicker2)
            setWindowTitle(qText(text::timeToStr(chosenMoment())));
        return true;
    }
    return PriceWindow::eventFilter(watched, event);
}

void TfrmPrePrice::btnClearClick()
{
    forecourt::host::clearPresetPriceChange();
    lblMessage->setText(QStringLiteral("Pre Set Price change not set."));
    lblMessage->setStyleSheet(QStringLiteral("color: blue;"));
    showCurrentPrices();
}

void TfrmPrePrice::BitBtn2Click()
{
    const auto prices = checkedBoxes();
    if (!prices)
        return;
    const clock::LocalDateTime moment = chosenMoment();
    if (!services_.prompter.askYesNo(ui::MessageKind::Information, presetQuestion(moment))) {
        DateTimePicker1->setFocus();
        return;
    }
    // The change is stored before the status callback runs, so a caption that depends on the
    // preset can already reflect the new one.
    storePresetChange(moment, *prices);
    if (services_.ShowStatusCaption)
        services_.ShowStatusCaption();
    accept();
    services_.errorLog.WriteErrorLog(presetLogLine(moment));
}

}  // namespace qem::till::setup
