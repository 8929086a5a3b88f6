#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

// The encodings in which the program reads and writes text files.
enum class TTextEncoding { Utf8, Utf16LE, Utf16BE, Gb18030 };

struct TDetectedEncoding {
    TTextEncoding encoding = TTextEncoding::Utf8;
    qsizetype bomLength = 0; // bytes of the byte-order mark that selected it, 0 for none
};

struct TDecodedText {
    QString text; // the bytes after the mark, decoded
    TDetectedEncoding detected;
    bool clean = true; // every byte decoded without error
};

// Byte-order marks FF FE, FE FF and EF BB BF, tried in that order, select their
// encoding. Without one, text that is valid UTF-8 is UTF-8 and anything else is
// GB18030, the code page of Chinese Windows. Decoding never fails.
TDecodedText DecodeDetected(QByteArrayView bytes);

// The same for the settings file, which a text editor may also have saved as
// UTF-16 without a mark: a file without a mark whose first character is ASCII
// in UTF-16 (one byte NUL, the other ASCII: "[" is 5B 00 or 00 5B) is UTF-16,
// little- or big-endian by where the NUL stands; a big-endian file may not
// begin with a line end. No 8-bit text file has a NUL as its first or second
// byte.
TDecodedText DecodeSettingsText(QByteArrayView bytes);

// Decodes `bytes` (no byte-order mark) as a whole; undecodable bytes never fail.
// `ok`, when given, tells whether every byte decoded cleanly.
QString DecodeText(QByteArrayView bytes, TTextEncoding encoding, bool *ok = nullptr);
QByteArray EncodeText(QStringView text, TTextEncoding encoding);

// Converters for many pieces of one file: opening one can cost more than using it.
// Each piece is converted on its own; a byte-order mark at its start is text.
QStringDecoder PieceDecoder(TTextEncoding encoding);
// Decodes one piece with such a decoder; the end of a piece reads as it would
// with more text after it.
QString DecodePiece(QStringDecoder &decoder, QByteArrayView bytes, TTextEncoding encoding);
QStringEncoder PieceEncoder(TTextEncoding encoding);
