#pragma once
// What the account windows share of their controls: named entry fields, labels and buttons as
// their handlers know them, and the texts between the controls and the logic.

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>

namespace qem::till::accounts::debtors {

inline std::string fieldText(const QLineEdit* field) { return field->text().toStdString(); }
inline QString shownText(const std::string& text) { return QString::fromStdString(text); }

inline QLineEdit* namedEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

inline QLabel* namedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A button Enter does not press; a cancel button the mouse presses without taking the focus
// from the field being left.
inline QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent, bool cancel = false)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    if (cancel)
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The window's body above a row of its buttons, to the right.
inline void layOutWithButtons(QWidget& window, QLayout* body, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(body);
    layout->addLayout(row);
}

}  // namespace qem::till::accounts::debtors
