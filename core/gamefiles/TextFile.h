#pragma once

#include "TextCodec.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// Reading the game's text files (its topic files, Genres.txt) into lines: the encoding rules
// of TextCodec, then the line rules below.

// Splits text into lines: a line ends at CR, LF or CR LF; a break at the very end
// adds no empty line; a NUL ends the text.
QStringList SplitLines(QStringView text);
// The same lines as views into `text`, which must outlive them.
QList<QStringView> SplitLineViews(QStringView text);

// The same lines one at a time, for a reader that needs no list of them all.
class TLineReader {
public:
    explicit TLineReader(QStringView text);
    // The next line, or nothing after the last.
    std::optional<QStringView> Next();

private:
    const QChar *m_at;
    const QChar *m_end;
};

// What makes bytes no text file of the game, which is read whole or not at all.
enum class TTextFaultKind {
    Nul,          // a NUL character: what follows it would be lost, as a NUL ends a text
    InvalidBytes, // bytes not valid in the file's encoding (DecodeDetected's rules)
};
struct TTextFault {
    TTextFaultKind kind = TTextFaultKind::Nul;
    qsizetype line = 1; // from 1, as SplitLines counts lines
    TDetectedEncoding detected;
};
// The first line of `bytes` that holds a fault; nothing for a whole text. Looks
// at each line on its own, so it is slower than decoding: for naming the line of a
// text that DecodeGameText refuses.
std::optional<TTextFault> FindTextFault(QByteArrayView bytes);

// Decodes the bytes of a whole game file; `source` names the file in an error.
// A file with a fault (FindTextFault) raises an error naming `source` and the line.
QString DecodeGameText(QByteArrayView bytes, const QString &source);
// The same text split into lines by the rules above.
QStringList DecodeLines(QByteArrayView bytes, const QString &source);

// The game's topic files are a few hundred kilobytes; a file far larger than any game's
// is refused rather than read into memory.
inline constexpr qint64 kMaxTextFileBytes = qint64{64} * 1024 * 1024;

// Reads a whole game file and decodes it as DecodeGameText does, so that a damaged
// file can never pass for one that holds less.
QString ReadGameText(const QString &path);
// The same file's text split into lines.
QStringList ReadTextLines(const QString &path);
// Raises an error naming `path` where `text` holds no line with anything but
// blanks: a topics file without a topic would empty every topic list of the
// table and pass for a successful import.
void RefuseWithoutTopics(QStringView text, const QString &path);

// Counts the characters of the topic lists an import collects. A genre named many
// times on the line of a long topic name multiplies that name: past 64 MiB in all,
// the files cannot be the game's, and the import is refused instead of filling
// the memory.
class TTopicListBudget {
public:
    // Counts one more topic name in a list; throws a LudoError past the limit.
    void Spend(QStringView topicName);

private:
    qsizetype m_chars = 0;
};
