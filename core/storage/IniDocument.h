#pragma once

#include "TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A settings file larger than this is refused, not read into memory.
inline constexpr qint64 kMaxSettingsFileBytes = qint64{256} * 1024 * 1024;

// All bits set for a unit that would break a line: a line end or a NUL, which
// ends a value for any reader of the file. A mask of the unit's own width keeps
// the loops below to vector compares of eight units at a time.
inline char16_t LineBreakMask(char16_t c)
{
    return char16_t(char16_t(-(c == u'\r')) | char16_t(-(c == u'\n')) | char16_t(-(c == 0)));
}

// Calls `block(from, count)` for consecutive pieces of `n` units, each of the
// same fixed length but the last, so that a loop inside has no exit of its own.
template <typename Block>
bool EveryBlock(qsizetype n, Block block)
{
    constexpr qsizetype kBlock = 128;
    qsizetype from = 0;
    for (; n - from >= kBlock; from += kBlock) {
        if (!block(from, kBlock))
            return false;
    }
    return block(from, n - from);
}

// Whether a value can be stored on one line: no line break, and no NUL. One pass,
// block by block: a topic list after an import of a large modded game runs to
// megabytes, and a save checks every changed one.
inline bool FitsOnOneLine(QStringView value)
{
    const char16_t *units = value.utf16();
    return EveryBlock(value.size(), [units](qsizetype from, qsizetype count) {
        char16_t found = 0;
        for (qsizetype i = from; i < from + count; ++i)
            found |= LineBreakMask(units[i]);
        return !found;
    });
}

// An INI file that keeps every line it does not change exactly as it was, byte
// for byte: comments, blank lines, foreign sections and keys, their order, the
// encoding, the byte-order mark and the line ends.
//
// Section and key names match ignoring letter case, and the first match wins.
// Values are trimmed of surrounding blanks and otherwise taken as they stand.
//
// The file is held compactly, as its bytes, its decoded text and a small record
// per line that points into both; only the lines the program writes hold texts
// of their own. The records of the lines read and the index are standard
// containers, which raise std::bad_alloc when memory runs out (Qt 6.4's lists
// may not); the lines added and changed are few.
class TIniDocument {
public:
    TIniDocument(); // an empty file: UTF-8 without a mark, LF line ends
    // Raises an error for more than kMaxSettingsFileBytes.
    static TIniDocument FromBytes(const QByteArray &bytes);
    QByteArray ToBytes() const;
    // Encodes the lines added since the file was read, once (a changed line is
    // encoded as it changes): from then on ToBytes() only copies them.
    void Settle();

    // The encoding the file is read and written in.
    TTextEncoding Encoding() const { return m_encoding; }

    // Whether the section exists and holds at least one key.
    bool SectionHasKeys(QStringView section) const;
    std::optional<QString> Value(QStringView section, QStringView key) const;
    // Whether the section holds the key, its value not copied.
    bool HasKey(QStringView section, QStringView key) const;

    // Replaces the value in place, appends a missing key at the end of its section
    // and a missing section at the end of the file. A value that holds a line break
    // or a NUL cannot be stored on one line and is refused with an error.
    void SetValue(const QString &section, const QString &key, const QString &value);

private:
    // A line as read, or one the program wrote (`owned`). Offsets fit in 32 bits,
    // since the file is at most kMaxSettingsFileBytes.
    struct Line {
        quint32 start;        // its bytes' offset after the mark; owned: index in m_owned
        quint32 length : 29;  // its bytes, without its line end
        quint32 eolUnits : 2; // its line end, in code units: 0 (a last line), 1 or 2
        quint32 owned : 1;
        quint32 textStart; // its text in m_text
        quint32 textLength;
    };
    // A key's line that the program changed holds its text in two: what comes
    // before the value, and the value as the program gave it, shared with the
    // caller's string rather than copied into a line of its own (a topic list
    // runs to hundreds of kilobytes).
    struct OwnedLine {
        QString text;  // the whole line; where `split`, the part before the value
        QString value; // where `split`: the value, which starts with no blank
        // Its bytes without the line end, once encoded: first those that its
        // last change kept, `keptLength` of them from `keptFrom` in `kept`, the
        // array they were read or written in (shared, not copied: a topic list
        // runs to hundreds of kilobytes), then `raw`.
        QByteArray kept;
        qsizetype keptFrom = 0;
        qsizetype keptLength = 0;
        QByteArray raw;
        QByteArray eol;
        bool encoded = false;
        bool split = false;

        QByteArrayView Kept() const { return QByteArrayView(kept).sliced(keptFrom, keptLength); }
        // Its bytes encoded in one piece.
        void SetRaw(QByteArray bytes)
        {
            kept = QByteArray();
            keptFrom = keptLength = 0;
            raw = std::move(bytes);
            encoded = true;
        }
    };
    struct Section {
        quint32 first = 0;    // its first line as read: the header, but in section 0
        quint32 count = 0;    // its lines as read
        quint32 insertAt = 0; // where its added lines stand, counted from `first`
        qint32 added = -1;    // its added lines: an index into m_added, or none
        quint32 hash = 0;     // of its folded name
        bool hasKeys = false;
    };

    void CutLines(QByteArrayView body, qsizetype textUnits);
    void DecodeLinesOneByOne(QByteArrayView body);
    void IndexSections();
    void IndexSection(qsizetype section);

    qsizetype LineCount() const;
    qsizetype Slots() const;
    qsizetype UnitBytes() const;
    QStringView Text(const Line &line) const;
    QStringView SectionName(qsizetype section) const;
    qsizetype FindSection(QStringView name) const;
    // Where a line of a section stands: among the lines read, or among those
    // added to the section.
    struct LineAt {
        bool added;
        qsizetype index;
    };
    std::optional<LineAt> FindKey(qsizetype section, QStringView key) const;
    const Line &LineOf(qsizetype section, LineAt at) const;
    Line &LineOf(qsizetype section, LineAt at);
    Line &LastLine(qsizetype section);
    OwnedLine &Own(Line &line);
    // Gives a line the text `text` of its own, keeping its line end.
    void Replace(Line &line, QString text);
    // Gives a key's line the value `value`: false, changing nothing, where the
    // value cannot stand on one line.
    bool ReplaceValue(Line &line, const QString &value);
    QByteArray EncodeReplacing(const Line &line, QStringView text) const;
    // A line's bytes without its line end, in the two parts an owned one keeps.
    std::pair<QByteArrayView, QByteArrayView> LineBytes(const Line &line) const;
    // The text of a line up to its value, where that is all a search for a key reads.
    QStringView KeyText(const Line &line) const;
    bool IsBlankLine(const Line &line) const;
    QByteArray EncodeWhole(const OwnedLine &line, QStringEncoder &encoder) const;
    void Terminate(Line &line);
    void TerminateLastLine();
    Line NewLine(const QString &text);
    // A run of bytes read, [from, to), to be copied at once.
    struct TByteRun {
        qsizetype from = 0;
        qsizetype to = 0;
    };
    void AppendRun(QByteArray &bytes, TByteRun &run) const;
    void AppendLine(QByteArray &bytes, TByteRun &run, const Line &line,
                    QStringEncoder &encoder) const;

    TTextEncoding m_encoding = TTextEncoding::Utf8;
    bool m_bytesAreUtf8OfText = false; // every line's bytes are its text in UTF-8
    QByteArray m_bytes;                // the file as read, its mark included
    qsizetype m_bomLength = 0;
    QString m_text;            // the file after its mark, decoded
    QByteArray m_newline;      // the file's own line end, for the lines the program adds
    std::vector<Line> m_lines; // every line as read, in order
    QList<Section> m_sections; // m_sections[0] holds the lines before the first header
    QList<QList<Line>> m_added;
    QList<OwnedLine> m_owned;
    std::vector<qint32> m_slots; // open addressing, by name: the first section of each name
    qsizetype m_indexed = 0;
};
