#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Cuts `text` into the pieces enclosed between `open` and `close`, clearing `list`
// first. Text before an opening character and between pairs is dropped; a closing
// character before the next opening one ends an empty piece. After the last pair,
// a remainder without an opening character is one more piece when not empty, and
// a remainder with one gives the text after its first opening character. A text
// without any opening character is its own only piece.
void GetEnclosedStrings(QStringView text, QChar open, QChar close, QStringList &list);
