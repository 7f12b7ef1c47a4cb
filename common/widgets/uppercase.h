#pragma once
// An entry field whose text is kept in upper case as it is typed.

class QLineEdit;

void keepUpperCase(QLineEdit* field);
