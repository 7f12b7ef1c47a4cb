/*
 * Rewrites each edit in upper case; setText does not emit textEdited, so this cannot loop.
 */
#include "common/widgets/uppercase.h"

#include <QLineEdit>

void keepUpperCase(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        // setText moves the cursor to the end.
        const int cursor = field->cursorPosition();
        field->setText(text.toUpper());
        field->setCursorPosition(cursor);
    });
}
