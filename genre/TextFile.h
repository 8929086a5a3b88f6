#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Reading the game's text files (its topic files) into lines: the encoding rules
// of TextCodec, then the line rules below.

// Splits text into lines: a line ends at CR, LF or CR LF; a break at the very end
// adds no empty line; a NUL ends the text.
QStringList SplitLines(QStringView text);
// The same lines as views into `text`, which must outlive them.
QList<QStringView> SplitLineViews(QStringView text);

// Decodes the bytes of a whole text file into lines by the rules above; `source`
// names the file in an error.
QStringList DecodeLines(QByteArrayView bytes, const QString &source);
// The whole decoded text, before it is split into lines.
QString DecodeText(QByteArrayView bytes, const QString &source);

// The game's topic files are a few hundred kilobytes; a file far larger than any game's
// is refused rather than read into memory.
inline constexpr qint64 kMaxTextFileBytes = qint64{64} * 1024 * 1024;

// Reads a whole text file into lines. A file marked as UTF-8 whose bytes are not
// UTF-8 is an error rather than an empty file, so that a damaged file can never
// pass for one that holds nothing.
QStringList ReadTextLines(const QString &path);
// The same file's whole decoded text.
QString ReadText(const QString &path);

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
