/*
 * Builds a column of buttons from a menu layout and turns clicks, digit keys and OK into calls of
 * the derived menu's choose. The focus drives the display: highlight moves it, and the event
 * filter answers by recolouring the entry and noting it in highlighted_, which OK then uses. Each
 * showing applies the captions again and starts at entry 1.
 */
#include "till/setup/ui/keyboardmenu.h"

#include "platform/lang/captionfile.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qem::till::setup {

namespace {

constexpr const char* Teal = "QPushButton { background: teal; color: white; text-align: left; padding: 6px; }";
constexpr const char* Red = "QPushButton { background: red; color: white; text-align: left; padding: 6px; }";

}  // namespace

// The layout is kept by reference and must outlive the menu. Its entries must be numbered from 1
// in list order, because entry n is looked up at index n - 1.
KeyboardMenu::KeyboardMenu(const MenuLayout& layout, lang::Language language, QWidget* parent)
    : QDialog(parent),
      layout_(layout),
      language_(std::move(language)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setWindowTitle(QString::fromUtf8(layout.title.data(), static_cast<qsizetype>(layout.title.size())));
    auto* column = new QVBoxLayout(this);
    for (const MenuEntry& item : layout.entries) {
        auto* panel = new QPushButton(QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size())), this);
        panel->setObjectName(QStringLiteral("pnlEntry%1").arg(item.number));
        // Not an automatic default, so Enter on a focused entry goes to OK, the dialog's default
        // button.
        panel->setAutoDefault(false);
        panel->setFocusPolicy(Qt::StrongFocus);
        panel->setStyleSheet(Teal);
        panel->installEventFilter(this);
        const int number = item.number;
        connect(panel, &QPushButton::clicked, this, [this, number] {
            highlight(number);
            choose(number, Choice::Click);
        });
        column->addWidget(panel);
        entries_.push_back(panel);
    }
    ok_->setObjectName(QStringLiteral("BitBtn2"));
    cancel_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    column->addLayout(buttons);
    // The number is read when OK is pressed. Clicking OK may take the focus from the entry and
    // turn it teal, but losing the focus does not clear highlighted_.
    connect(ok_, &QPushButton::clicked, this, [this] { choose(highlighted_, Choice::Ok); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void KeyboardMenu::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    applyCaptions();
    highlight(1);
}

void KeyboardMenu::applyCaptions()
{
    if (layout_.captionFile.empty())
        return;
    const auto captions = lang::CaptionFile::read(language_, layout_.captionFile);
    if (!captions.isRead())
        return;
    setWindowTitle(QString::fromStdString(captions.caption(1, windowTitle().toStdString())));
    for (int number = 1; number <= layout_.captionedEntries; ++number)
        entry(number)->setText(QString::fromStdString(captions.caption(static_cast<std::size_t>(number) + 1,
                                                                       entry(number)->text().toStdString())));
    const auto cancelLine = static_cast<std::size_t>(layout_.captionedEntries) + 2;
    cancel_->setText(QString::fromStdString(captions.caption(cancelLine, cancel_->text().toStdString())));
}

void KeyboardMenu::highlight(int number)
{
    if (number < 1 || number > static_cast<int>(entries_.size()))
        return;
    QPushButton* panel = entry(number);
    if (panel->isVisible() && panel->isEnabled())
        panel->setFocus(Qt::OtherFocusReason);
    // Set here as well as in the event filter, since a hidden or disabled entry gets no focus and
    // so no focus event.
    highlighted_ = number;
}

void KeyboardMenu::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Anything but a single digit becomes 0, which is no entry and falls through to the dialog's
    // own keys, such as Escape.
    const int number = text.size() == 1 && text.front().isDigit() ? text.front().digitValue() : 0;
    if (number >= 1 && number <= static_cast<int>(entries_.size()) && event->modifiers() == Qt::NoModifier) {
        highlight(number);
        choose(number, Choice::Key);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Only watches the focus and swallows nothing; every event still goes on to the base class.
bool KeyboardMenu::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (watched != entries_[index])
            continue;
        if (event->type() == QEvent::FocusIn) {
            entries_[index]->setStyleSheet(Red);
            highlighted_ = static_cast<int>(index) + 1;
        } else if (event->type() == QEvent::FocusOut) {
            entries_[index]->setStyleSheet(Teal);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qem::till::setup
