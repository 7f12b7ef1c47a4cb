/*
 * Edits stock items one at a time through a ShopItems object, which holds the current item while
 * the boxes mirror it. showEvent() opens the items and hideEvent() closes them, so the handlers
 * work between those two calls. The event filter turns keys into work: a press can open, delete,
 * search, walk or store, and a release recalculates prices while the user types. Changes are
 * followed by showItem(), which copies the current item back so that dependent prices follow.
 */
#include "till/setup/ui/sundrieswindow.h"
#include "till/setup/ui/windowhelpers.h"

#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/setup/ui/stocksearchwindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace qem::till::setup {

namespace {

namespace stock = field::Stock;

// Uses the number of currency decimals in the regional settings: with two, an amount of 12.5 gets
// a trailing zero, as in 12.50.
QString moneyBox(text::Currency amount)
{
    const auto& regional = text::RegionalSettings::current();
    return QString::fromStdString(floatToStrF(amount, text::FloatFormat::Fixed, 18, regional.currencyDecimals));
}

QString numberBox(double value) { return QString::fromStdString(text::floatToStr(value)); }

}  // namespace

TfrmSundries::TfrmSundries(SetupServices& services, QWidget* parent)
    : QDialog(parent),
      edPluCode(new QLineEdit(this)),
      DBEdit2(new QLineEdit(this)),
      edQuantity(new QLineEdit(this)),
      edSellingExcl(new QLineEdit(this)),
      edVat(new QLineEdit(this)),
      edSellingIncl(new QLineEdit(this)),
      edVatRate(new QLineEdit(this)),
      edSize(new QLineEdit(this)),
      edCost(new QLineEdit(this)),
      edMarkup(new QLineEdit(this)),
      Barcode(new QCheckBox(QStringLiteral("Enable Barcode"), this)),
      BitBtn1(new QPushButton(QStringLiteral("&Cancel"), this)),
      btnStock(new QPushButton(QStringLiteral("&Add Stock"), this)),
      btnRight(new QPushButton(QStringLiteral("&Next"), this)),
      btnLeft(new QPushButton(QStringLiteral("&Back"), this)),
      services_(services),
      items_(services.settings, services.prompter)
{
    setWindowTitle(QStringLiteral("Create Sundries"));
    const std::pair<QWidget*, const char*> names[] = {
        {edPluCode, "edPluCode"},   {DBEdit2, "DBEdit2"},       {edQuantity, "edQuantity"},
        {edSellingExcl, "edSellingExcl"}, {edVat, "edVat"},     {edSellingIncl, "edSellingIncl"},
        {edVatRate, "edVatRate"},   {edSize, "edSize"},         {edCost, "edCost"},
        {edMarkup, "edMarkup"},     {Barcode, "Barcode"},       {BitBtn1, "BitBtn1"},
        {btnStock, "btnStock"},     {btnRight, "btnRight"},     {btnLeft, "btnLeft"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    Barcode->hide();
    // Enter stores the text of these boxes in the field beside them. edSellingExcl and edMarkup
    // also recalculate on each key release, so they take both paths.
    stored_ = {{DBEdit2, stock::Description}, {edQuantity, stock::Quantity}, {edSize, stock::Size},
               {edMarkup, stock::Markup},     {edVatRate, stock::VATRate},   {edSellingExcl, stock::UnitPrice}};

    auto* heading = new QLabel(QStringLiteral("Add/Edit/Delete Sundry Items"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Plu Code :"), edPluCode);
    form->addRow(QStringLiteral("Description :"), DBEdit2);
    form->addRow(QStringLiteral("Quantity :"), edQuantity);
    form->addRow(QStringLiteral("Size :"), edSize);
    form->addRow(QStringLiteral("Cost :"), edCost);
    form->addRow(QStringLiteral("Markup %"), edMarkup);
    form->addRow(QStringLiteral("Selling Excl :"), edSellingExcl);
    form->addRow(QStringLiteral("VAT Rate %"), edVatRate);
    form->addRow(QStringLiteral("VAT :"), edVat);
    form->addRow(QStringLiteral("Selling Incl :"), edSellingIncl);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnLeft, btnRight, btnStock, BitBtn1}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addLayout(form);
    column->addLayout(buttons);

    for (QLineEdit* box : {edPluCode, DBEdit2, edQuantity, edSellingExcl, edVat, edSellingIncl, edVatRate, edSize,
                           edCost, edMarkup})
        box->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStock, &QPushButton::clicked, this, [this] {
        items_.addStock();
        showItem();
    });
    connect(btnRight, &QPushButton::clicked, this, [this] { walk(true, edPluCode); });
    connect(btnLeft, &QPushButton::clicked, this, [this] { walk(false, edPluCode); });
}

void TfrmSundries::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    items_.open();
    showItem();
    edPluCode->setFocus();
    edPluCode->selectAll();
}

void TfrmSundries::hideEvent(QHideEvent* event)
{
    items_.close();
    QDialog::hideEvent(event);
}

void TfrmSundries::showItem(const QLineEdit* editing)
{
    const auto item = items_.current();
    if (!item)
        return;
    const std::pair<QLineEdit*, QString> boxes[] = {
        {edPluCode, numberBox(item->Plunumber)},       {DBEdit2, QString::fromStdString(item->Description)},
        {edQuantity, numberBox(item->Quantity)},       {edSellingExcl, moneyBox(item->UnitPrice)},
        {edVat, moneyBox(item->Vat)},                  {edSellingIncl, moneyBox(item->SellingPrice)},
        {edVatRate, numberBox(item->VATRate)},         {edSize, QString::fromStdString(item->Size)},
        {edCost, moneyBox(item->CostPrice)},           {edMarkup, numberBox(item->Markup)},
    };
    // Rewriting the box being typed in could turn a half-finished "1." into "1" and move the
    // cursor.
    for (const auto& [box, text] : boxes)
        if (box != editing)
            box->setText(text);
    Barcode->setChecked(item->Barcode);
}

// Tests run from special to general: the code box gets the first say, then Up and Down in the code
// and quantity boxes, then Enter. Enter in an empty code box is not taken by pluCodeKey() and
// falls through to enterInBox(), which only moves the focus. Returning true stops a key from
// reaching the box; releases are passed on after their recalculation.
bool TfrmSundries::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        releasedInBox(box);
        return QDialog::eventFilter(watched, event);
    }
    if (box == edPluCode && pluCodeKey(key->key(), key->modifiers(), key->text()))
        return true;
    // Up goes to the next item and Down to the prior one.
    if ((box == edPluCode || box == edQuantity) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        walk(key->key() == Qt::Key_Up, box);
        return true;
    }
    if (isEnterKey(key->key())) {
        enterInBox(box);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key was used here, which keeps it out of the box: a "?" starts the search
// instead of being typed.
bool TfrmSundries::pluCodeKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (text == QStringLiteral("?")) {
        searchStock();
        return true;
    }
    // Control must be the only modifier, so Ctrl+Shift+D does not delete. The key is used up even
    // when nothing was deleted, and the boxes are then left alone.
    if (key == Qt::Key_D && modifiers == Qt::ControlModifier) {
        if (items_.deleteCurrent()) {
            edPluCode->clear();
            showItem();
        }
        return true;
    }
    // The focus moves on before the item opens, because openItem() pulls it back to the code box
    // when the code is refused; the other order would undo that.
    if (isEnterKey(key) && !edPluCode->text().isEmpty()) {
        focusNextChild();
        openItem();
        return true;
    }
    return false;
}

// Add Stock is on after opening an existing item and off after creating one. On the three refusals
// the boxes keep their text, so the code can be corrected.
void TfrmSundries::openItem()
{
    switch (items_.openItem(edPluCode->text().toStdString())) {
    case ItemOpening::Editing:
        btnStock->setEnabled(true);
        showItem();
        break;
    case ItemOpening::Created:
        btnStock->setEnabled(false);
        showItem();
        break;
    case ItemOpening::Declined:
    case ItemOpening::PumpNumber:
    case ItemOpening::NotANumber:
        edPluCode->setFocus();
        break;
    }
}

// The focus moves first, but the text is still read from the box Enter was pressed in. Two boxes
// need a second figure from the screen: the inclusive price takes the VAT rate and the cost takes
// the markup. The final showItem() spares no box, so the entered text is also replaced by the
// item's value in its usual form.
void TfrmSundries::enterInBox(QLineEdit* box)
{
    focusNextChild();
    const std::string text = box->text().toStdString();
    if (box == edSellingIncl) {
        items_.pricesFromSellingPrice(text, edVatRate->text().toStdString());
    } else if (box == edCost) {
        items_.costEntered(text, edMarkup->text().toStdString());
    } else if (const auto field = stored_.find(box); field != stored_.end()) {
        items_.storeText(field->second, text);
    } else {
        return;  // the VAT box only moves on
    }
    showItem();
}

// Runs on each key release, so typing 125 one key at a time recalculates for 1, 12 and 125 in
// turn. The box itself stays as typed while the others follow.
void TfrmSundries::releasedInBox(QLineEdit* box)
{
    if (box == edSellingExcl)
        items_.pricesFromUnitPrice(box->text().toStdString(), edVatRate->text().toStdString());
    else if (box == edMarkup)
        items_.pricesFromMarkup(box->text().toStdString());
    else
        return;
    showItem(box);
}

// A walk that cannot move sounds the error, if a sound is set, and still refreshes the boxes and
// selects the text, ready to be typed over.
void TfrmSundries::walk(bool forward, QLineEdit* box)
{
    if (!(forward ? items_.next() : items_.prior()) && services_.errorSound)
        services_.errorSound();
    showItem();
    box->setFocus();
    box->selectAll();
}

// Fills in the code only; Enter is still needed to open the item. If the accepted window has no
// chosen text, the code box is left alone.
void TfrmSundries::searchStock()
{
    TfrmSearchMain search(services_.settings, this);
    if (search.exec() == QDialog::Accepted && search.chosenText())
        edPluCode->setText(QString::fromStdString(*search.chosenText()));
}

}  // namespace qem::till::setup
