#pragma once

#include "TextHelpers.h"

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

// The same pieces, handed to `onPiece` one at a time as views into `text`.
template <typename OnPiece>
void ForEachEnclosed(QStringView text, QChar open, QChar close, OnPiece onPiece)
{
    if (text.isEmpty())
        return;
    // `rest` is what is left of the text once each pair up to its closing
    // character has been taken off the front.
    QStringView rest = text;
    qsizetype o = FirstOf(rest, open);
    qsizetype c = FirstOf(rest, close);
    while (o >= 0 && c >= 0) {
        onPiece(c > o ? rest.sliced(o + 1, c - o - 1) : QStringView());
        const qsizetype cut = c + 1;
        rest = rest.sliced(cut);
        // An opening character past the cut is still the first one: searching
        // again would make a run of closing characters cost quadratic time.
        o = o >= cut ? o - cut : FirstOf(rest, open);
        c = FirstOf(rest, close);
    }
    if (o >= 0)
        onPiece(rest.sliced(o + 1));
    else if (!rest.isEmpty())
        onPiece(rest);
}
