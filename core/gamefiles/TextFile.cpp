#include "TextFile.h"

#include "FileAccess.h"
#include "LudoError.h"
#include "TextCodec.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

TLineReader::TLineReader(QStringView text)
{
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text = text.left(nul);
    m_at = text.data();
    m_end = m_at + text.size();
}

std::optional<QStringView> TLineReader::Next()
{
    if (m_at == m_end)
        return std::nullopt;
    const QChar *const start = m_at;
    // Both breaks are below 14: one compare passes over every other character.
    const QChar *const stop = std::find_if(
        start, m_end, [](QChar c) { return c.unicode() < 14 && (c == u'\r' || c == u'\n'); });
    m_at = stop;
    if (stop != m_end) {
        ++m_at;
        if (*stop == u'\r' && m_at != m_end && *m_at == u'\n')
            ++m_at;
    }
    return QStringView(start, stop - start);
}

QList<QStringView> SplitLineViews(QStringView text)
{
    QList<QStringView> lines;
    TLineReader reader(text);
    while (const std::optional<QStringView> line = reader.Next())
        lines.append(*line);
    return lines;
}

QStringList SplitLines(QStringView text)
{
    const QList<QStringView> views = SplitLineViews(text);
    QStringList lines;
    lines.reserve(views.size());
    for (const QStringView line : views)
        lines.append(line.toString());
    return lines;
}

namespace {

bool IsUtf16(TTextEncoding encoding)
{
    return encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE;
}

// Whether a character ends a line where it stands: LF, or a CR that no LF follows
// (CR LF is one break, counted at its LF).
bool EndsLine(const char16_t *at, const char16_t *end)
{
    return *at == u'\n' || (*at == u'\r' && (at + 1 == end || at[1] != u'\n'));
}

// The first fault of a text decoded from UTF-16: a NUL, a surrogate without its
// pair, or an odd byte at the end, all of which Qt decodes without a word.
std::optional<TTextFault> Utf16Fault(QStringView text, bool oddByte, TDetectedEncoding detected)
{
    qsizetype line = 1;
    const char16_t *const end = text.utf16() + text.size();
    for (const char16_t *at = text.utf16(); at != end; ++at) {
        if (*at == 0)
            return TTextFault{TTextFaultKind::Nul, line, detected};
        if (QChar::isHighSurrogate(*at) && at + 1 != end && QChar::isLowSurrogate(at[1]))
            ++at;
        else if (QChar::isSurrogate(*at))
            return TTextFault{TTextFaultKind::InvalidBytes, line, detected};
        else if (EndsLine(at, end))
            ++line;
    }
    if (oddByte)
        return TTextFault{TTextFaultKind::InvalidBytes, line, detected};
    return std::nullopt;
}

// The first line of an 8-bit text with a fault. Its line breaks are bytes that no
// character of UTF-8 or GB18030 holds, so each line decodes on its own as it does
// within the whole.
std::optional<TTextFault> EightBitFault(QByteArrayView body, TDetectedEncoding detected)
{
    QStringDecoder decoder = PieceDecoder(detected.encoding);
    qsizetype line = 1;
    const char *start = body.data();
    const char *const end = start + body.size();
    for (;;) {
        const char *stop = start;
        while (stop != end && *stop != '\n' && *stop != '\r')
            ++stop;
        const QByteArrayView piece(start, stop - start);
        if (piece.contains('\0'))
            return TTextFault{TTextFaultKind::Nul, line, detected};
        DecodePiece(decoder, piece, detected.encoding);
        if (decoder.hasError())
            return TTextFault{TTextFaultKind::InvalidBytes, line, detected};
        if (stop == end)
            return std::nullopt;
        start = stop + 1;
        if (*stop == '\r' && start != end && *start == '\n')
            ++start;
        ++line;
    }
}

std::optional<TTextFault> FaultIn(QByteArrayView bytes, const TDecodedText &decoded)
{
    const QByteArrayView body = bytes.sliced(decoded.detected.bomLength);
    if (IsUtf16(decoded.detected.encoding))
        return Utf16Fault(decoded.text, body.size() % 2 != 0, decoded.detected);
    return EightBitFault(body, decoded.detected);
}

// Whether a decoded text is whole, judged at the speed of decoding: an 8-bit text
// by the decoder and one search of its bytes; a UTF-16 text by one look at its
// characters, and a closer one where it holds a NUL or a surrogate.
bool IsWholeText(QByteArrayView bytes, const TDecodedText &decoded)
{
    if (!IsUtf16(decoded.detected.encoding))
        return decoded.clean
               && std::memchr(bytes.data(), 0, static_cast<std::size_t>(bytes.size())) == nullptr;
    const bool plain = bytes.size() % 2 == 0
                       && std::none_of(decoded.text.cbegin(), decoded.text.cend(),
                                       [](QChar c) { return c.unicode() == 0 || c.isSurrogate(); });
    return plain || !FaultIn(bytes, decoded);
}

QString FaultText(const TTextFault &fault, const QString &source)
{
    const QString line = QString::number(fault.line);
    if (fault.kind == TTextFaultKind::Nul)
        return u"The file \"%1\" holds a NUL character in line %2; no text file of the game "
               "holds one"_s.arg(source, line);
    if (fault.detected.bomLength == 0)
        return u"The file \"%1\" is neither UTF-8 nor GB18030 text: line %2 holds bytes that "
               "are not valid GB18030"_s.arg(source, line);
    if (IsUtf16(fault.detected.encoding))
        return u"The file \"%1\" is marked as UTF-16 but is not valid UTF-16 in line %2"_s.arg(
            source, line);
    return u"The file \"%1\" is marked as UTF-8 but is not valid UTF-8 in line %2"_s.arg(source,
                                                                                         line);
}

} // namespace

std::optional<TTextFault> FindTextFault(QByteArrayView bytes)
{
    return FaultIn(bytes, DecodeDetected(bytes));
}

QString DecodeGameText(QByteArrayView bytes, const QString &source)
{
    TDecodedText decoded = DecodeDetected(bytes);
    if (IsWholeText(bytes, decoded))
        return std::move(decoded.text);
    // The decoder that found a fault in the whole finds it in one of the lines,
    // which decode as they do within it; the last line stands in should it not.
    const qsizetype lastLine = std::max<qsizetype>(1, SplitLineViews(decoded.text).size());
    const TTextFault fault =
        FaultIn(bytes, decoded)
            .value_or(TTextFault{TTextFaultKind::InvalidBytes, lastLine, decoded.detected});
    throw LudoError(FaultText(fault, source), TErrorKind::Other, source);
}

QStringList DecodeLines(QByteArrayView bytes, const QString &source)
{
    return SplitLines(DecodeGameText(bytes, source));
}

QString ReadGameText(const QString &path)
{
    return DecodeGameText(ReadWholeFile(path, kMaxTextFileBytes,
                                        u"The file \"%1\" is too large to be a topic file of the "
                                        "game (%2 bytes; at most %3)"_s),
                          path);
}

QStringList ReadTextLines(const QString &path)
{
    return SplitLines(ReadGameText(path));
}

void RefuseWithoutTopics(QStringView text, const QString &path)
{
    if (std::any_of(text.begin(), text.end(),
                    [](QChar c) { return !IsBlank(c) && c != u'\r' && c != u'\n'; }))
        return;
    throw LudoError(
        QCoreApplication::translate("GameImport", "读取游戏文件出错：“%1”中没有任何主题")
            .arg(QDir::toNativeSeparators(path)),
        TErrorKind::Other, path);
}

void TTopicListBudget::Spend(QStringView topicName)
{
    constexpr qsizetype kMaxChars = qsizetype{64} * 1024 * 1024;
    m_chars += topicName.size() + 1;
    if (m_chars > kMaxChars)
        throw LudoError(u"The topic files make topic lists longer than %1 characters "
                        "in all; they are not the game's"_s.arg(kMaxChars));
}
