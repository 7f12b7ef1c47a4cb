/*
 * Turns the toolkit-free requests of Prompter into Qt dialogs and their results back into answers.
 * show and input pick an owner window, let a builder make the dialog, and block in exec until the
 * user closes it. The builders do all the setup, passing message texts and prompts through
 * displayText, and the unique_ptr destroys the dialog once its result has been read.
 */
#include "platform/ui/qt/qtprompter.h"

#include <QApplication>
#include <QLineEdit>

namespace qem::ui::qt {
namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::Yes:
        return QMessageBox::Yes;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent) : parent_(parent) {}

// The window that raised the box: the modal window on top while one is up (input reaches no
// other), else the active window, else the given parent.
QWidget* QtPrompter::owner() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // The QPointer turns null when the parent widget is destroyed, so a prompter that outlives its
    // window opens boxes without an owner.
    return parent_.data();
}

Answer QtPrompter::show(const Message& message)
{
    const std::unique_ptr<QMessageBox> box = buildMessageBox(message, owner());
    switch (box->exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    default:
        // A single-button box closed without a choice returns its button; only Yes/No gets here.
        return Answer::No;
    }
}

std::optional<std::string> QtPrompter::input(const InputRequest& request)
{
    const std::unique_ptr<QInputDialog> dialog = buildInputDialog(request, owner());
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    // Read only after acceptance, so an accepted empty text stays distinct from a cancel.
    return dialog->textValue().toStdString();
}

std::unique_ptr<QMessageBox> buildMessageBox(const Message& message, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(iconOf(message.kind), QString::fromUtf8(captionOf(message.kind)),
                                             displayText(message.text), buttonsOf(message.buttons), parent);
    // Without this Qt guesses the format, and a text that looks like HTML would be rendered as
    // markup.
    box->setTextFormat(Qt::PlainText);
    if (message.buttons == Buttons::YesNo) {
        // Enter answers Yes, while Escape or closing the window answers No, which show relies on
        // for its default branch.
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    }
    return box;
}

std::unique_ptr<QInputDialog> buildInputDialog(const InputRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(QString::fromStdString(request.caption));
    dialog->setLabelText(displayText(request.prompt));
    dialog->setTextValue(QString::fromStdString(request.defaultText));
    dialog->setTextEchoMode(request.secret ? QLineEdit::Password : QLineEdit::Normal);
    return dialog;
}

QString displayText(std::string_view text)
{
    QString result;
    // An upper bound: UTF-8 never takes fewer bytes than UTF-16 takes units, and merging breaks
    // only shortens the text.
    result.reserve(static_cast<qsizetype>(text.size()));
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'\n' || c == u'\r') {
            // Only the opposite character completes a pair, so two equal ones stay two breaks: LF
            // CR LF CR gives two new lines, and so does LF LF.
            const QChar partner = c == u'\n' ? u'\r' : u'\n';
            if (i + 1 < source.size() && source[i + 1] == partner)
                ++i;
            result += u'\n';
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace qem::ui::qt
