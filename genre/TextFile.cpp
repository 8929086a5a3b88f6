/*
 * Turns the bytes of a text file into text and lines, and caps how much text an import may gather.
 * ReadTextLines goes through ReadText and DecodeText to SplitLines, while DecodeLines joins the
 * same path at the decoding step, so both give the same lines for the same bytes. The budget
 * stands apart and keeps a running total.
 */
#include "TextFile.h"

#include "FileAccess.h"
#include "LudoError.h"
#include "TextCodec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<QStringView> SplitLineViews(QStringView text)
{
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text = text.left(nul);

    QList<QStringView> lines;
    const QChar *const begin = text.data();
    const QChar *const end = begin + text.size();
    const QChar *start = begin;
    while (start != end) {
        const QChar *const stop =
            std::find_if(start, end, [](QChar c) { return c == u'\r' || c == u'\n'; });
        lines.append(QStringView(start, stop - start));
        if (stop == end)
            break;
        // Stepping over the LF of a CR LF pair keeps "a\r\nb" at two lines, while "\n\n" still
        // gives two empty ones.
        start = stop + 1;
        if (*stop == u'\r' && start != end && *start == u'\n')
            ++start;
    }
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

QString ReadText(const QString &path)
{
    return DecodeText(ReadWholeFile(path, kMaxTextFileBytes,
                                    u"The file \"%1\" is too large to be a topic file of the "
                                    "game (%2 bytes; at most %3)"_s),
                      path);
}

QStringList ReadTextLines(const QString &path)
{
    return SplitLines(ReadText(path));
}

QString DecodeText(QByteArrayView bytes, const QString &source)
{
    TDecodedText decoded = DecodeDetected(bytes);
    // Only a UTF-8 byte order mark makes unclean bytes an error; without one the decoded text is
    // returned as it is.
    if (!decoded.clean && decoded.detected.bomLength > 0
        && decoded.detected.encoding == TTextEncoding::Utf8)
        throw LudoError(u"The file \"%1\" is marked as UTF-8 but is not valid UTF-8"_s.arg(source));
    return std::move(decoded.text);
}

QStringList DecodeLines(QByteArrayView bytes, const QString &source)
{
    return SplitLines(DecodeText(bytes, source));
}

void TTopicListBudget::Spend(QStringView topicName)
{
    constexpr qsizetype kMaxChars = qsizetype{64} * 1024 * 1024;
    // The extra one makes even an empty name count. The total stays raised after a throw, so later
    // calls throw too.
    m_chars += topicName.size() + 1;
    if (m_chars > kMaxChars)
        throw LudoError(u"The topic files make topic lists longer than %1 characters "
                        "in all; they are not the game's"_s.arg(kMaxChars));
}
