#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A byte-order mark at the start of a piece decoded on its own is text, not a mark.
constexpr auto kDecoderFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

} // namespace

QStringDecoder PieceDecoder(TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8:
        return QStringDecoder(QStringConverter::Utf8, kDecoderFlags);
    case TTextEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE, kDecoderFlags);
    case TTextEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE, kDecoderFlags);
    case TTextEncoding::Gb18030:
        break;
    }
    return QStringDecoder("GB18030", kDecoderFlags);
}

QStringEncoder PieceEncoder(TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8:
        return QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    case TTextEncoding::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
    case TTextEncoding::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
    case TTextEncoding::Gb18030:
        break;
    }
    return QStringEncoder("GB18030", QStringConverter::Flag::Stateless);
}

TDecodedText DecodeDetected(QByteArrayView bytes)
{
    TDecodedText decoded;
    if (bytes.startsWith("\xFF\xFE"))
        decoded.detected = {TTextEncoding::Utf16LE, 2};
    else if (bytes.startsWith("\xFE\xFF"))
        decoded.detected = {TTextEncoding::Utf16BE, 2};
    else if (bytes.startsWith("\xEF\xBB\xBF"))
        decoded.detected = {TTextEncoding::Utf8, 3};
    const QByteArrayView body = bytes.sliced(decoded.detected.bomLength);
    decoded.text = DecodeText(body, decoded.detected.encoding, &decoded.clean);
    if (!decoded.clean && decoded.detected.bomLength == 0) {
        decoded.detected.encoding = TTextEncoding::Gb18030;
        decoded.text = DecodeText(body, TTextEncoding::Gb18030, &decoded.clean);
    }
    return decoded;
}

TDecodedText DecodeSettingsText(QByteArrayView bytes)
{
    const bool marked = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")
                        || bytes.startsWith("\xEF\xBB\xBF");
    if (marked || bytes.size() < 2)
        return DecodeDetected(bytes);
    // Judged by the first character alone, which no save changes, so that a file
    // is read the same way after the program has added lines to it.
    // A line end first counts for little-endian text only: a file of one NUL
    // would otherwise be read as big-endian once a save had ended its line.
    const auto ascii = [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 0x01 && code <= 0x7F;
    };
    const bool lowByteFirst = ascii(bytes[0]) && bytes[1] == 0;
    const bool highByteFirst =
        bytes[0] == 0 && ascii(bytes[1]) && bytes[1] != '\n' && bytes[1] != '\r';
    if (!lowByteFirst && !highByteFirst)
        return DecodeDetected(bytes);
    TDecodedText decoded;
    decoded.detected.encoding = lowByteFirst ? TTextEncoding::Utf16LE : TTextEncoding::Utf16BE;
    decoded.text = DecodeText(bytes, decoded.detected.encoding, &decoded.clean);
    return decoded;
}

QString DecodePiece(QStringDecoder &decoder, QByteArrayView bytes, TTextEncoding encoding)
{
    if (encoding != TTextEncoding::Gb18030)
        return decoder.decode(bytes);
    // The GB18030 converter drops part of a character at the very end, where it
    // shows one for the same bytes followed by a line end. Decoded with a line end
    // after it, the end of a text reads as it will once more text follows.
    QString text = decoder.decode(bytes.toByteArray() + '\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QString DecodeText(QByteArrayView bytes, TTextEncoding encoding, bool *ok)
{
    QStringDecoder decoder = PieceDecoder(encoding);
    QString text = DecodePiece(decoder, bytes, encoding);
    if (ok)
        *ok = !decoder.hasError();
    return text;
}

QByteArray EncodeText(QStringView text, TTextEncoding encoding)
{
    QStringEncoder encoder = PieceEncoder(encoding);
    return encoder.encode(text);
}
