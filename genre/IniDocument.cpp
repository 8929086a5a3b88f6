#include "IniDocument.h"

#include "CommaList.h"
#include "LudoError.h"

using namespace Qt::StringLiterals;

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

QString FoldName(QStringView name)
{
    return name.toString().toCaseFolded();
}

// The name of a "[name]" line, or nothing when the line is no section header.
std::optional<QStringView> SectionName(QStringView line)
{
    const QStringView trimmed = TrimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close < 1)
        return std::nullopt;
    return TrimBlanks(trimmed.sliced(1, close - 1));
}

struct KeyLine {
    QStringView key;
    qsizetype valueStart; // where the value begins, after "=" and any blanks
};

// A "key=value" line; comments (";") and lines without "=" hold no key.
std::optional<KeyLine> ParseKeyLine(QStringView line)
{
    const QStringView trimmed = TrimBlanks(line);
    if (trimmed.isEmpty() || trimmed.front() == u';')
        return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringView key = TrimBlanks(line.first(equals));
    if (key.isEmpty())
        return std::nullopt;
    qsizetype valueStart = equals + 1;
    while (valueStart < line.size() && IsBlank(line[valueStart]))
        ++valueStart;
    return KeyLine{key, valueStart};
}

QString ValueOf(QStringView line, const KeyLine &parsed)
{
    QStringView value = line.sliced(parsed.valueStart);
    // A value ends at a NUL, as it would for any C string reader of the file.
    if (const qsizetype nul = value.indexOf(QChar(0)); nul >= 0)
        value.truncate(nul);
    return TrimBlanks(value).toString();
}

// Cuts the bytes into lines at CR, LF or CR LF, in units of the encoding.
template <typename OnLine>
void ForEachLine(QByteArrayView bytes, qsizetype unit, bool bigEndian, OnLine onLine)
{
    const auto codeAt = [&](qsizetype i) -> unsigned {
        if (unit == 1)
            return static_cast<unsigned char>(bytes[i]);
        const auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
        return lo | (hi << 8);
    };
    const qsizetype whole = bytes.size() - bytes.size() % unit;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < whole) {
        const unsigned code = codeAt(i);
        if (code != '\r' && code != '\n') {
            i += unit;
            continue;
        }
        qsizetype eolLength = unit;
        if (code == '\r' && i + unit < whole && codeAt(i + unit) == '\n')
            eolLength += unit;
        onLine(bytes.sliced(start, i - start), bytes.sliced(i, eolLength));
        i += eolLength;
        start = i;
    }
    if (start < bytes.size())
        onLine(bytes.sliced(start), QByteArrayView());
}

} // namespace

TIniDocument::TIniDocument()
{
    m_sections.append(Section());
}

TIniDocument TIniDocument::FromBytes(const QByteArray &bytes)
{
    TIniDocument doc;
    const TDetectedEncoding detected = DetectEncoding(bytes);
    doc.m_encoding = detected.encoding;
    doc.m_bom = bytes.first(detected.bomLength);

    const QByteArrayView body = QByteArrayView(bytes).sliced(detected.bomLength);
    const bool utf16 = detected.encoding == TTextEncoding::Utf16LE
                       || detected.encoding == TTextEncoding::Utf16BE;
    bool newlineSeen = false;
    QStringDecoder decoder = PieceDecoder(doc.m_encoding);
    ForEachLine(body, utf16 ? 2 : 1, detected.encoding == TTextEncoding::Utf16BE,
                [&](QByteArrayView raw, QByteArrayView eol) {
                    if (!newlineSeen && !eol.isEmpty()) {
                        doc.m_newline = eol.toByteArray();
                        newlineSeen = true;
                    }
                    doc.AddLine(raw.toByteArray(), eol.toByteArray(), decoder);
                });
    if (!newlineSeen)
        doc.m_newline = EncodeText(u"\n", doc.m_encoding);
    return doc;
}

void TIniDocument::AddLine(QByteArray raw, QByteArray eol, QStringDecoder &decoder)
{
    Line line{std::move(raw), std::move(eol), QString(), false};
    line.text = decoder.decode(line.raw);

    if (const std::optional<QStringView> name = SectionName(line.text)) {
        const QString folded = FoldName(*name);
        m_sections.append(Section());
        if (!m_sectionIndex.contains(folded))
            m_sectionIndex.insert(folded, m_sections.size() - 1);
    } else if (m_sections.size() > 1) {
        if (const std::optional<KeyLine> parsed = ParseKeyLine(line.text)) {
            Section &section = m_sections.last();
            const QString folded = FoldName(parsed->key);
            if (!section.keys.contains(folded))
                section.keys.insert(folded, section.lines.size());
        }
    }
    m_sections.last().lines.append(std::move(line));
}

QByteArray TIniDocument::ToBytes() const
{
    QByteArray bytes = m_bom;
    QStringEncoder encoder = PieceEncoder(m_encoding);
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines) {
            bytes += line.changed ? QByteArray(encoder.encode(line.text)) : line.raw;
            bytes += line.eol;
        }
    }
    return bytes;
}

bool TIniDocument::SectionHasKeys(QStringView section) const
{
    const auto found = m_sectionIndex.constFind(FoldName(section));
    return found != m_sectionIndex.cend() && !m_sections[*found].keys.isEmpty();
}

std::optional<QString> TIniDocument::Value(QStringView section, QStringView key) const
{
    const auto foundSection = m_sectionIndex.constFind(FoldName(section));
    if (foundSection == m_sectionIndex.cend())
        return std::nullopt;
    const Section &s = m_sections[*foundSection];
    const auto foundKey = s.keys.constFind(FoldName(key));
    if (foundKey == s.keys.cend())
        return std::nullopt;
    const QString &text = s.lines[*foundKey].text;
    return ValueOf(text, *ParseKeyLine(text));
}

void TIniDocument::SetValue(const QString &section, const QString &key, const QString &value)
{
    for (const QChar c : value) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            throw LudoError(u"The value of \"%1\" in section [%2] holds a line break or a NUL "
                            "character and cannot be stored in the settings file"_s
                                .arg(key, section));
    }

    const QString foldedSection = FoldName(section);
    auto foundSection = m_sectionIndex.constFind(foldedSection);
    if (foundSection == m_sectionIndex.cend()) {
        TerminateLastLine();
        Section added;
        added.lines.append(NewLine(u'[' + section + u']'));
        m_sections.append(std::move(added));
        foundSection = m_sectionIndex.insert(foldedSection, m_sections.size() - 1);
    }

    Section &s = m_sections[*foundSection];
    const QString foldedKey = FoldName(key);
    if (const auto foundKey = s.keys.constFind(foldedKey); foundKey != s.keys.cend()) {
        Line &line = s.lines[*foundKey];
        const qsizetype valueStart = ParseKeyLine(line.text)->valueStart;
        line.text = line.text.first(valueStart) + value;
        line.changed = true;
        return;
    }

    // After the section's last line that is not blank, so the blank lines that
    // separate it from the next section stay where they are.
    qsizetype at = s.lines.size();
    while (at > 1 && TrimBlanks(s.lines[at - 1].text).isEmpty())
        --at;
    if (at == s.lines.size())
        Terminate(s.lines.last());
    s.lines.insert(at, NewLine(key + u'=' + value));
    s.keys.insert(foldedKey, at);
}

void TIniDocument::TerminateLastLine()
{
    for (qsizetype i = m_sections.size() - 1; i >= 0; --i) {
        if (!m_sections[i].lines.isEmpty()) {
            Terminate(m_sections[i].lines.last());
            return;
        }
    }
}

// The file's last line gets a line end before anything is added after it.
void TIniDocument::Terminate(Line &line) const
{
    if (!line.eol.isEmpty())
        return;
    line.eol = m_newline;
    // A UTF-16 file may end in half a character; kept as it was, it would shift
    // every character after it by a byte. Written anew it becomes a whole one.
    if (line.raw.size() % 2 != 0
        && (m_encoding == TTextEncoding::Utf16LE || m_encoding == TTextEncoding::Utf16BE))
        line.changed = true;
}

TIniDocument::Line TIniDocument::NewLine(const QString &text) const
{
    return Line{QByteArray(), m_newline, text, true};
}
