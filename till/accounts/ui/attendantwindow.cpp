/*
 * Edits one attendant at a time, with upkeep_ holding the current entry and doing the storing.
 * Moves to another entry, by number, by walking or by adding one, first store a typed password and
 * then refill the widgets through showAttendant(). Name, surname and description are stored on
 * Enter in eventFilter(), check boxes on a click, and password and tag when their field is left. A
 * tag read at the pump arrives through the enrolment callbacks, which btnReadClick() sets going.
 * upkeep_ is opened in showEvent() and closed in hideEvent().
 */
#include "till/accounts/ui/attendantwindow.h"

#include "domain/staff/rightfields.h"
#include "domain/staff/rights.h"
#include "tables/fieldnames.h"
#include "till/accounts/ui/attendantsearch.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qem::till::accounts {

using domain::staff::Right;
using domain::staff::RightFields;
using domain::staff::kRightCount;
using domain::staff::rightField;

namespace {

namespace attend = field::Attend;

// Indexed by right number minus one, so the order must follow the numbering of Right: right 13 is
// entry 12, F8 Log In/Out, and right 16 is entry 15, F11 Quick Exit. A missing entry would leave a
// null pointer at the end.
constexpr const char* RightCaptions[kRightCount] = {
    "F1 Quick Cash",  "F2 Quick Card",  "F3 Print",       "F4 RePrint",      "F5 End of Shift",
    "F6 Cash Drop",   "Manager Menu",   "Sundries Menu",  "Fuel Menu",       "Attendants ",
    "Debtors Menu",   "Technical Menu", "F8 Log In/Out",  "F9 Acc Payment",  "F10 Manual F Sale",
    "F11 Quick Exit", "F12 De Activate", "F 7 Login",     "F9 Acc Auth",
};

QString qText(const std::string& text) { return QString::fromStdString(text); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// Members are initialised in the order the header declares them: GroupBox1 must come before
// statusBox, which takes it as parent, and services_ before upkeep_, which is built from its
// settings, prompter and hash cost.
TfrmAttendant::TfrmAttendant(AttendantWindowServices services, QWidget* parent)
    : QDialog(parent),
      edAttNumber(new QLineEdit(QStringLiteral("1"), this)),
      DBEdit1(new QLineEdit(this)),
      DBEdit2(new QLineEdit(this)),
      DBEdit3(new QLineEdit(this)),
      DBEdit4(new QLineEdit(this)),
      DBEdit5(new QLineEdit(this)),
      btnShow(new QPushButton(QStringLiteral("Show"), this)),
      btnRead(new QPushButton(QStringLiteral("Read Tag"), this)),
      lblTagReading(new QLabel(QStringLiteral("Reading Tag"), this)),
      lblTagSystem(new QLabel(QStringLiteral("Tag Already On System"), this)),
      GroupBox1(new QGroupBox(QStringLiteral("Security :"), this)),
      statusBox(new QCheckBox(QStringLiteral("Enable/Disable"), GroupBox1)),
      rightBoxes{},
      BitBtn1(new QPushButton(QStringLiteral("&Cancel"), this)),
      btnLeft(new QPushButton(QStringLiteral("&Back"), this)),
      btnRight(new QPushButton(QStringLiteral("&Next"), this)),
      btnStock(new QPushButton(QStringLiteral("New Attendant"), this)),
      BitBtn2(new QPushButton(QStringLiteral("&Delete"), this)),
      services_(std::move(services)),
      upkeep_(services_.settings, services_.prompter, services_.hashCost)
{
    setWindowTitle(QStringLiteral("Attendant Update"));
    const std::pair<QWidget*, const char*> names[] = {
        {edAttNumber, "edAttNumber"}, {DBEdit1, "DBEdit1"},   {DBEdit2, "DBEdit2"},     {DBEdit3, "DBEdit3"},
        {DBEdit4, "DBEdit4"},         {DBEdit5, "DBEdit5"},   {btnShow, "btnShow"},     {btnRead, "btnRead"},
        {lblTagReading, "lblTagReading"}, {lblTagSystem, "lblTagSystem"}, {GroupBox1, "GroupBox1"},
        {statusBox, "Status"},        {BitBtn1, "BitBtn1"},   {btnLeft, "btnLeft"},     {btnRight, "btnRight"},
        {btnStock, "btnStock"},       {BitBtn2, "BitBtn2"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    DBEdit3->setEchoMode(QLineEdit::Password);
    lblTagReading->hide();
    lblTagSystem->hide();

    auto* flags = new QGridLayout(GroupBox1);
    flags->addWidget(statusBox, 0, 0);
    // clicked comes from the user, unlike toggled, so the setChecked() calls in showAttendant() do
    // not write flags back.
    connect(statusBox, &QCheckBox::clicked, this, [this](bool ticked) { upkeep_.storeFlag(attend::Status, ticked); });
    for (int n = 1; n <= kRightCount; ++n) {
        auto* box = new QCheckBox(QString::fromLatin1(RightCaptions[n - 1]), GroupBox1);
        box->setObjectName(QString::fromUtf8(RightFields[static_cast<std::size_t>(n - 1)].name.data()));
        box->installEventFilter(this);
        // Ten rows to a column: right 9 goes to row 9 of column 0, right 10 to row 0 of column 1,
        // right 19 to row 9 of column 1. Row 0 of column 0 is left for statusBox because n starts
        // at 1.
        flags->addWidget(box, n % 10, n / 10);
        rightBoxes[static_cast<std::size_t>(n - 1)] = box;
        connect(box, &QCheckBox::clicked, this,
                [this, n](bool ticked) { upkeep_.storeFlag(rightField(static_cast<Right>(n)), ticked); });
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Attendant Number :"), edAttNumber);
    form->addRow(QStringLiteral("Name :"), DBEdit1);
    form->addRow(QStringLiteral("Surname :"), DBEdit2);
    auto* password = new QHBoxLayout;
    password->addWidget(DBEdit3);
    password->addWidget(btnShow);
    form->addRow(QStringLiteral("Password :"), password);
    form->addRow(QStringLiteral("Description :"), DBEdit4);
    auto* tag = new QHBoxLayout;
    tag->addWidget(DBEdit5);
    tag->addWidget(btnRead);
    form->addRow(QStringLiteral("Tag Number :"), tag);
    form->addRow(lblTagReading, lblTagSystem);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BitBtn1, btnLeft, btnRight, btnStock, BitBtn2, btnShow, btnRead}) {
        button->setAutoDefault(false);
        if (button != btnShow && button != btnRead)
            buttons->addWidget(button);
    }
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(GroupBox1);
    column->addLayout(buttons);

    for (QLineEdit* box : {edAttNumber, DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5})
        box->installEventFilter(this);
    // eventFilter() swallows Enter, so these two signals come from the focus leaving the field,
    // including the move that focusNextChild() makes.
    connect(DBEdit3, &QLineEdit::editingFinished, this, &TfrmAttendant::storePassword);
    connect(DBEdit5, &QLineEdit::editingFinished, this, &TfrmAttendant::storeTag);
    connect(btnShow, &QPushButton::clicked, this, &TfrmAttendant::btnShowClick);
    connect(btnRead, &QPushButton::clicked, this, &TfrmAttendant::btnReadClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnLeft, &QPushButton::clicked, this, [this] { walk(false); });
    connect(btnRight, &QPushButton::clicked, this, [this] { walk(true); });
    connect(btnStock, &QPushButton::clicked, this, &TfrmAttendant::newAttendant);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmAttendant::deleteAttendant);
}

void TfrmAttendant::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    upkeep_.open();
    showAttendant();
}

void TfrmAttendant::hideEvent(QHideEvent* event)
{
    // The password goes first, while upkeep_ is still open; the enrolment ends before the close
    // because takeTag() would store into upkeep_.
    storePassword();
    services_.enrolment.end();
    upkeep_.close();
    QDialog::hideEvent(event);
}

void TfrmAttendant::showAttendant(bool chosen)
{
    const auto entry = upkeep_.current();
    if (!entry)
        return;
    edAttNumber->setText(QString::number(entry->number));
    DBEdit1->setText(qText(entry->name));
    DBEdit2->setText(qText(entry->surname));
    DBEdit3->clear();
    // storePassword() acts on this flag; left set, it would store an empty password for the
    // attendant now shown.
    DBEdit3->setModified(false);
    DBEdit4->setText(qText(entry->description));
    DBEdit5->setText(qText(entry->tag));
    statusBox->setChecked(entry->status);
    for (int n = 1; n <= kRightCount; ++n)
        rightBoxes[static_cast<std::size_t>(n - 1)]->setChecked(entry->rights.has(static_cast<Right>(n)));
    // Disabling GroupBox1 also disables the check boxes in it. Walking leaves chosen false, so an
    // entry that is not editable() unlocks when its number is entered.
    const bool editable = chosen || entry->editable();
    GroupBox1->setEnabled(editable);
    for (QLineEdit* box : {DBEdit1, DBEdit2, DBEdit4})
        box->setEnabled(editable);
}

bool TfrmAttendant::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == edAttNumber && numberKey(key->key(), key->modifiers(), key->text()))
        return true;
    if (!isEnter(key->key()))
        return QDialog::eventFilter(watched, event);
    const std::pair<QLineEdit*, db::FieldName> texts[] = {
        {DBEdit1, attend::AttendantName}, {DBEdit2, attend::AttendantSurname}, {DBEdit4, attend::Description}};
    for (const auto& [box, field] : texts)
        if (watched == box)
            upkeep_.storeText(field, box->text().toStdString());
    focusNextChild();
    return true;
}

bool TfrmAttendant::numberKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (text == QStringLiteral("D") || (key == Qt::Key_D && modifiers == Qt::ControlModifier)) {
        deleteAttendant();
        return true;
    }
    if (text == QStringLiteral("?")) {
        searchNumber();
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // Up walks forward and Down back; the focus returns to the number so the keys can be
        // repeated.
        walk(key == Qt::Key_Up);
        edAttNumber->setFocus();
        return true;
    }
    if (!isEnter(key) || edAttNumber->text().isEmpty())
        return false;
    // The password belongs to the attendant shown so far and must be stored before enterNumber()
    // can make another one current.
    storePassword();
    switch (upkeep_.enterNumber(edAttNumber->text().toStdString())) {
    case NumberEntry::Editing:
    case NumberEntry::Added:
        showAttendant(true);
        DBEdit1->setFocus();
        break;
    case NumberEntry::Declined:
    case NumberEntry::NotANumber:
        edAttNumber->setFocus();
        break;
    }
    return true;
}

void TfrmAttendant::walk(bool forward)
{
    storePassword();
    if (!(forward ? upkeep_.next() : upkeep_.prior()) && services_.errorSound)
        services_.errorSound();
    showAttendant();
}

void TfrmAttendant::deleteAttendant()
{
    if (upkeep_.deleteCurrent() == Deletion::Deleted) {
        // showAttendant() leaves the widgets alone when there is no current entry, so the deleted
        // number is cleared here first; otherwise the entry that is now current fills it in.
        edAttNumber->clear();
        showAttendant();
    }
}

void TfrmAttendant::newAttendant()
{
    storePassword();
    upkeep_.newAttendant();
    showAttendant();
    // showAttendant() may have disabled the text fields for an entry that is not editable(), and a
    // new attendant needs them open.
    for (QLineEdit* box : {DBEdit1, DBEdit2, DBEdit4, edAttNumber})
        box->setEnabled(true);
    DBEdit1->setFocus();
}

void TfrmAttendant::storePassword()
{
    // Several paths call this for the same text, such as leaving the field and then walking on.
    // The flag, set by typing and dropped after storing, makes the repeat calls do nothing and
    // keeps an untouched box from replacing the password.
    if (!DBEdit3->isModified())
        return;
    upkeep_.storePassword(DBEdit3->text().toStdString());
    DBEdit3->setModified(false);
}

void TfrmAttendant::storeTag()
{
    const auto entry = upkeep_.current();
    // Leaving the field without a change must not store the tag again. When upkeep_ refuses a tag,
    // the box is emptied.
    if (entry && entry->tag == DBEdit5->text().toStdString())
        return;
    if (!upkeep_.storeTag(DBEdit5->text().toStdString()))
        DBEdit5->clear();
}

void TfrmAttendant::btnShowClick()
{
    const bool masked = DBEdit3->echoMode() == QLineEdit::Password;
    DBEdit3->setEchoMode(masked ? QLineEdit::Normal : QLineEdit::Password);
    btnShow->setText(masked ? QStringLiteral("Hide") : QStringLiteral("Show"));
}

void TfrmAttendant::btnReadClick()
{
    // Waiting starts before the read is requested, so that a quick reply finds this window as its
    // sink. Without ReadPumpTag the window still waits and shows the pump.
    services_.enrolment.await(EnrolmentFor::Attendant, *this);
    const int pump = services_.enrolment.TagReaderPump();
    lblTagReading->setText(QStringLiteral("Reading tag on pump :  %1").arg(pump));
    lblTagReading->show();
    lblTagSystem->hide();
    if (services_.ReadPumpTag)
        services_.ReadPumpTag(pump);
}

void TfrmAttendant::takeTag(const std::string& tag)
{
    DBEdit5->setText(qText(tag));
    // setText() does not emit editingFinished, so the tag is stored by an explicit call.
    storeTag();
    lblTagReading->hide();
}

void TfrmAttendant::tagOfAttendant(const std::string& attendantNo)
{
    lblTagSystem->setText(qText("Used by Attendant " + attendantNo));
    lblTagSystem->show();
}

// The window keeps waiting, as for another attendant's tag.
void TfrmAttendant::tagNotChecked(const std::string& message)
{
    lblTagSystem->setText(qText(message));
    lblTagSystem->show();
}

void TfrmAttendant::searchNumber()
{
    TfrmAttendantSearch search(services_.attendants, this, AttendantList::ByNumber);
    // This fills the box and no more; the attendant is loaded when Enter is pressed on the number.
    if (search.exec() == QDialog::Accepted && search.chosenText())
        edAttNumber->setText(qText(*search.chosenText()));
}

}  // namespace qem::till::accounts
