#pragma once

#include "TextCodec.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// An INI file that keeps every line it does not change exactly as it was, byte
// for byte: comments, blank lines, foreign sections and keys, their order, the
// encoding, the byte-order mark and the line ends.
//
// Section and key names match ignoring letter case, and the first match wins.
// Values are trimmed of surrounding blanks and otherwise taken as they stand.
class TIniDocument {
public:
    TIniDocument(); // an empty file: UTF-8 without a mark, LF line ends
    static TIniDocument FromBytes(const QByteArray &bytes);
    QByteArray ToBytes() const;
    // Encodes the lines changed since the file was read, once: from then on they
    // count as read, and ToBytes() only copies them.
    void Settle();

    // Whether the section exists and holds at least one key.
    bool SectionHasKeys(QStringView section) const;
    std::optional<QString> Value(QStringView section, QStringView key) const;

    // Replaces the value in place, appends a missing key at the end of its section
    // and a missing section at the end of the file. A value that holds a line break
    // or a NUL cannot be stored on one line and is refused with an error.
    void SetValue(const QString &section, const QString &key, const QString &value);

private:
    struct Line {
        QByteArray raw; // the line's bytes as read, without its line end
        QByteArray eol; // its line end as read; empty for a last line without one
        QString text;
        bool changed = false;
    };
    struct Section {
        QList<Line> lines; // the header line first, except for the part before any header
        QHash<QString, qsizetype> keys; // folded key name -> line of its first occurrence
    };

    void AddLine(Line line);
    void TerminateLastLine();
    void Terminate(Line &line) const;
    Line NewLine(const QString &text) const;

    TTextEncoding m_encoding = TTextEncoding::Utf8;
    QByteArray m_bom;
    QByteArray m_newline;      // the file's own line end, for the lines the program adds
    QList<Section> m_sections; // m_sections[0] holds the lines before the first header
    QHash<QString, qsizetype> m_sectionIndex; // folded section name -> its first occurrence
};
