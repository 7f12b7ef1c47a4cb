/*
 * Shows one tank at a time, books deliveries and dips to it and draws all levels as bars. The text
 * of edNumber is the only record of which tank is shown: the buttons and keys rewrite it, and
 * shownTank parses it again before each booking. The booking functions return the changed row,
 * from which the boxes are refreshed, and the chart is then rebuilt from the stored tanks. Enter
 * and the arrow keys are caught by an event filter before the edit boxes see them.
 */
#include "till/setup/ui/fuelwindow.h"
#include "till/setup/ui/windowhelpers.h"

#include "platform/text/convert.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QValueAxis>
#include <QVBoxLayout>

namespace qem::till::setup {

// Chart1 is made before chartView_, which follows the order of the members in the class and must
// stay so, as the view is built on the chart and takes ownership of it. The window opens on tank
// 1, the text edNumber starts with.
TfrmFuel::TfrmFuel(SetupServices& services, QWidget* parent)
    : QDialog(parent),
      edNumber(new QLineEdit(QStringLiteral("1"), this)),
      lblLevel(new QLabel(this)),
      edLevel(new QLineEdit(this)),
      edMinLevel(new QLineEdit(this)),
      edMaxLevel(new QLineEdit(this)),
      edGrade(new QLineEdit(this)),
      btnLeft(new QPushButton(QStringLiteral("&Back"), this)),
      btnRight(new QPushButton(QStringLiteral("&Next"), this)),
      btnStock(new QPushButton(QStringLiteral("&Add Fuel\n\rDrop"), this)),
      btnExit(new QPushButton(QStringLiteral("Cancel"), this)),
      Chart1(new QChart),
      services_(services),
      chartView_(new QChartView(Chart1, this))
{
    setWindowTitle(QStringLiteral("Fuel Details"));
    const std::pair<QWidget*, const char*> names[] = {
        {edNumber, "edNumber"},     {lblLevel, "lblLevel"}, {edLevel, "edLevel"},   {edMinLevel, "edMinLevel"},
        {edMaxLevel, "edMaxLevel"}, {edGrade, "edGrade"},   {btnLeft, "btnLeft"},   {btnRight, "btnRight"},
        {btnStock, "btnStock"},     {btnExit, "btnExit"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    // Reorder level, volume and grade are for reading only here.
    for (QLineEdit* shownOnly : {edMinLevel, edMaxLevel, edGrade})
        shownOnly->setEnabled(false);
    // In a dialog, push buttons are automatic defaults, and Enter in an edit box would press one
    // of them. Enter belongs to the event filter here, so this is turned off.
    for (QPushButton* button : {btnLeft, btnRight, btnStock, btnExit})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tank Number :"), edNumber);
    form->addRow(QStringLiteral("Last Level :"), lblLevel);
    form->addRow(QStringLiteral("Amend Tank Level :"), edLevel);
    form->addRow(QStringLiteral("Tank Reorder :"), edMinLevel);
    form->addRow(QStringLiteral("Tank Volume :"), edMaxLevel);
    form->addRow(QStringLiteral("Tank Grade :"), edGrade);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnLeft, btnRight, btnStock, btnExit})
        buttons->addWidget(button);
    Chart1->setTitle(QStringLiteral("Tank Levels"));
    Chart1->legend()->hide();
    chartView_->setMinimumSize(420, 260);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons);
    column->addWidget(chartView_);

    edNumber->installEventFilter(this);
    edLevel->installEventFilter(this);
    connect(btnLeft, &QPushButton::clicked, this, &TfrmFuel::btnLeftClick);
    connect(btnRight, &QPushButton::clicked, this, &TfrmFuel::btnRightClick);
    connect(btnStock, &QPushButton::clicked, this, &TfrmFuel::btnStockClick);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    DrawTankChart();
    ShowTank();
}

// Returning true ends the key's journey: neither the edit box nor the dialog acts on it. Whatever
// is not handled here goes on to the base class.
bool TfrmFuel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == edNumber && enter) {
        focusNextChild();
        ShowTank();
        return true;
    }
    if (watched == edNumber && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        // Up goes to the lower tank number and Down to the higher one, just as Back and Next do.
        key == Qt::Key_Up ? btnLeftClick() : btnRightClick();
        return true;
    }
    if (watched == edLevel && enter) {
        amendLevel();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<int> TfrmFuel::shownTank()
{
    // The box is read afresh at each call, so a number just typed counts at once, even before
    // Enter.
    const auto number = text::tryStrToInt(edNumber->text().toStdString());
    if (!number) {
        services_.prompter.error("'" + edNumber->text().toStdString() + "' is not a valid integer value");
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

void TfrmFuel::showTankRow(const TankRow& tank)
{
    // The number is written back from the row, so the box shows it in plain form. The level goes
    // into both the label and the edit box: the label keeps the last level in view while the other
    // is typed over.
    edNumber->setText(QString::number(tank.Number));
    lblLevel->setText(qText(litresText(tank.Level)));
    edLevel->setText(qText(litresText(tank.Level)));
    edMinLevel->setText(qText(litresText(tank.Reorder)));
    edMaxLevel->setText(qText(litresText(tank.Volume)));
    edGrade->setText(qText(tank.Grades));
}

void TfrmFuel::ShowTank()
{
    const auto number = shownTank();
    if (!number)
        return;
    if (const auto tank = findTank(*number, services_.settings))
        showTankRow(*tank);
}

void TfrmFuel::btnLeftClick()
{
    if (const auto number = shownTank()) {
        // The first tank is its own previous one, so Back on tank 1 shows tank 1 again.
        edNumber->setText(QString::number(previousTank(*number)));
        ShowTank();
    }
}

void TfrmFuel::btnRightClick()
{
    if (const auto number = shownTank()) {
        // The configured tank count is the upper stop: with 4 tanks, Next on tank 4 stays there.
        edNumber->setText(QString::number(nextTank(*number, services_.settings.TankCount)));
        ShowTank();
    }
}

// Asks for the quantity first and reads the tank number after that, so the drop goes to the tank
// in the box once the question is answered. The default of 0 books nothing, so leaving it as it is
// does not change the level.
void TfrmFuel::btnStockClick()
{
    const std::string entered = services_.prompter.inputBox("Please input the Fuel Drop received!",
                                                            "The new Quantity will automatically be added", "0");
    const auto litres = text::tryStrToFloat(entered);
    if (!litres) {
        services_.prompter.error("'" + entered + "' is not a valid floating point value");
        return;
    }
    const auto number = shownTank();
    if (!number)
        return;
    // Only the edit box takes the new level; the label keeps the one from before the drop until
    // the tank is shown again. After a drop of 5000 on 18000 litres they read 23,000 and 18,000.
    // The result is empty for a number without a tank.
    if (const auto tank = bookFuelDrop(*number, *litres, services_.settings))
        edLevel->setText(qText(litresText(tank->Level)));
    DrawTankChart();
}

// Sets the level to the typed figure instead of adding to it. The focus leaves the box first;
// after a valid entry it ends on the tank number, ready for the next tank's dip.
void TfrmFuel::amendLevel()
{
    focusNextChild();
    const auto level = text::tryStrToFloat(edLevel->text().toStdString());
    if (!level) {
        services_.prompter.error("'" + edLevel->text().toStdString() + "' is not a valid floating point value");
        return;
    }
    const auto number = shownTank();
    if (!number)
        return;
    if (const auto tank = amendTankLevel(*number, *level, services_.settings))
        showTankRow(*tank);
    edNumber->setFocus();
    DrawTankChart();
}

// Builds the chart anew at each call instead of updating it, so the old series and axes must go
// first or they would pile up. The bars are also kept in bars_, which is what drawnBars returns.
void TfrmFuel::DrawTankChart()
{
    bars_ = tankBars(services_.settings.TankCount, services_.settings);
    Chart1->removeAllSeries();
    for (QAbstractAxis* axis : Chart1->axes())
        Chart1->removeAxis(axis);
    auto* series = new QBarSeries;
    auto* levelsSet = new QBarSet(QStringLiteral("Tank Levels"));
    // Green bars; the red ones are the set's selected bars.
    levelsSet->setColor(Qt::green);
    levelsSet->setSelectedColor(Qt::red);
    QStringList labels;
    double highest = 0;
    for (std::size_t index = 0; index < bars_.size(); ++index) {
        *levelsSet << bars_[index].level;
        // Values are appended in the order of bars_, so an index there is also the index in the
        // set.
        if (bars_[index].red)
            levelsSet->selectBar(static_cast<int>(index));
        labels << QString::fromStdString(bars_[index].label);
        highest = std::max(highest, bars_[index].level);
    }
    series->append(levelsSet);
    series->setLabelsVisible(true);
    series->setBarWidth(0.9);
    // The series and each axis must be in the chart before attachAxis can join them, hence the
    // order here and below.
    Chart1->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    Chart1->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* levels = new QValueAxis;
    // Leaves a tenth of headroom above the tallest bar: 18000 litres give an axis up to 19800.
    // Without bars, or with all tanks empty, the axis runs to 1 so that its range is not zero.
    levels->setRange(0, highest > 0 ? highest * 1.1 : 1.0);
    levels->setLabelFormat(QStringLiteral("%.0f"));
    Chart1->addAxis(levels, Qt::AlignLeft);
    series->attachAxis(levels);
}

}  // namespace qem::till::setup
