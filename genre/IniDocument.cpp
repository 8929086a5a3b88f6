#include "IniDocument.h"

#include "CommaList.h"
#include "LudoError.h"

using namespace Qt::StringLiterals;

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// The form in which names are matched: as the file's lines are read, trimmed
// of blanks, and without letter case. A name asked for is taken the same way,
// so that a section the program adds for " X" is found again as "X".
QString FoldName(QStringView name)
{
    return TrimBlanks(name).toString().toCaseFolded();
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

QStringView ValueOf(QStringView line, const KeyLine &parsed)
{
    QStringView value = line.sliced(parsed.valueStart);
    // A value ends at a NUL, as it would for any C string reader of the file.
    if (const qsizetype nul = value.indexOf(QChar(0)); nul >= 0)
        value.truncate(nul);
    return TrimBlanks(value);
}

// A value is stored on one line: it may hold no line break, nor a NUL, which
// would end it for any reader of the file.
void RefuseLineBreaks(const QString &section, const QString &key, QStringView value)
{
    if (value.contains(u'\r') || value.contains(u'\n') || value.contains(QChar(0))) {
        throw LudoError(u"The value of \"%1\" in section [%2] holds a line break or a NUL "
                        "character and cannot be stored in the settings file"_s.arg(key, section));
    }
}

struct LineRange {
    qsizetype start;
    qsizetype length;    // without the line end
    qsizetype eolLength; // 0 for a last line without one
};

// Cuts a sequence into lines at CR, LF or CR LF; `codeAt(i)` is the character
// code of unit i.
template <typename CodeAt>
QList<LineRange> LineRanges(qsizetype units, CodeAt codeAt)
{
    QList<LineRange> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t code = codeAt(i);
        if (code != u'\r' && code != u'\n')
            continue;
        const qsizetype eol = code == u'\r' && i + 1 < units && codeAt(i + 1) == u'\n' ? 2 : 1;
        lines.append({start, i - start, eol});
        i += eol - 1;
        start = i + 1;
    }
    if (start < units)
        lines.append({start, units - start, 0});
    return lines;
}

QList<LineRange> ByteLineRanges(QByteArrayView bytes, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE) {
        const qsizetype hi = encoding == TTextEncoding::Utf16LE ? 1 : 0;
        QList<LineRange> lines = LineRanges(bytes.size() / 2, [&](qsizetype i) -> char16_t {
            return static_cast<unsigned char>(bytes[2 * i + 1 - hi])
                   | static_cast<unsigned char>(bytes[2 * i + hi]) << 8;
        });
        for (LineRange &line : lines)
            line = {line.start * 2, line.length * 2, line.eolLength * 2};
        if (bytes.size() % 2 != 0) { // half a character at the end belongs to the last line
            if (lines.isEmpty() || lines.last().eolLength != 0)
                lines.append({bytes.size() - 1, 0, 0});
            lines.last().length += 1;
        }
        return lines;
    }
    return LineRanges(bytes.size(), [&](qsizetype i) -> char16_t {
        return static_cast<unsigned char>(bytes[i]);
    });
}

} // namespace

TIniDocument::TIniDocument()
    : m_newline("\n")
{
    m_sections.append(Section());
}

TIniDocument TIniDocument::FromBytes(const QByteArray &bytes)
{
    TIniDocument doc;
    doc.m_newline.clear(); // taken from the file below
    const TDecodedText decoded = DecodeDetected(bytes);
    doc.m_encoding = decoded.detected.encoding;
    doc.m_bom = bytes.first(decoded.detected.bomLength);

    // Every line keeps its bytes, so that a line the program does not change is
    // written back exactly; its text is cut from the file's decoded text, where
    // the line breaks stand at the same places. Should a decoding error have
    // swallowed a break, each line is decoded on its own instead.
    const QByteArrayView body = QByteArrayView(bytes).sliced(decoded.detected.bomLength);
    const QList<LineRange> byteLines = ByteLineRanges(body, doc.m_encoding);
    const QString &text = decoded.text;
    const QList<LineRange> textLines =
        LineRanges(text.size(), [&](qsizetype i) { return text[i].unicode(); });
    const bool inStep = byteLines.size() == textLines.size();
    QStringDecoder decoder = PieceDecoder(doc.m_encoding);

    for (qsizetype i = 0; i < byteLines.size(); ++i) {
        const LineRange &range = byteLines[i];
        Line line;
        line.raw = body.sliced(range.start, range.length).toByteArray();
        line.eol = body.sliced(range.start + range.length, range.eolLength).toByteArray();
        line.text = inStep ? text.sliced(textLines[i].start, textLines[i].length)
                           : DecodePiece(decoder, line.raw, doc.m_encoding);
        if (doc.m_newline.isEmpty() && !line.eol.isEmpty())
            doc.m_newline = line.eol;
        doc.AddLine(std::move(line));
    }
    // A lone CR written before a blank line of LF would fuse with it into one
    // CR LF break and swallow that line; CR LF stands alone wherever it goes.
    if (doc.m_newline.isEmpty())
        doc.m_newline = EncodeText(u"\n", doc.m_encoding);
    else if (doc.m_newline == EncodeText(u"\r", doc.m_encoding))
        doc.m_newline = EncodeText(u"\r\n", doc.m_encoding);
    return doc;
}

void TIniDocument::AddLine(Line line)
{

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
    qsizetype size = m_bom.size();
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines)
            size += line.raw.size() + line.eol.size();
    }
    QByteArray bytes = m_bom;
    bytes.reserve(size); // exact once settled, when no line is written anew
    QStringEncoder encoder = PieceEncoder(m_encoding);
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines) {
            bytes += line.changed ? QByteArray(encoder.encode(line.text)) : line.raw;
            bytes += line.eol;
        }
    }
    return bytes;
}

void TIniDocument::Settle()
{
    QStringEncoder encoder = PieceEncoder(m_encoding);
    for (Section &section : m_sections) {
        for (Line &line : section.lines) {
            if (line.changed) {
                line.raw = encoder.encode(line.text);
                line.changed = false;
            }
        }
    }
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
    return ValueOf(text, *ParseKeyLine(text)).toString();
}

void TIniDocument::SetValue(const QString &section, const QString &key, const QString &value)
{
    const QString foldedSection = FoldName(section);
    const QString foldedKey = FoldName(key);
    auto foundSection = m_sectionIndex.constFind(foldedSection);
    if (foundSection != m_sectionIndex.cend()) {
        const Section &s = std::as_const(m_sections)[*foundSection];
        if (const auto foundKey = s.keys.constFind(foldedKey); foundKey != s.keys.cend()) {
            const QString &text = s.lines[*foundKey].text;
            const KeyLine parsed = *ParseKeyLine(text);
            // A line that already holds the value stays as it is, spacing and all.
            if (ValueOf(text, parsed) == value)
                return;
            RefuseLineBreaks(section, key, value);
            Line &line = m_sections[*foundSection].lines[*foundKey];
            line.text = line.text.first(parsed.valueStart) + value;
            line.changed = true;
            return;
        }
    }

    RefuseLineBreaks(section, key, value);
    if (foundSection == m_sectionIndex.cend()) {
        TerminateLastLine();
        Section added;
        added.lines.append(NewLine(u'[' + section + u']'));
        m_sections.append(std::move(added));
        foundSection = m_sectionIndex.insert(foldedSection, m_sections.size() - 1);
    }

    // After the section's last line that is not blank, so the blank lines that
    // separate it from the next section stay where they are.
    Section &s = m_sections[*foundSection];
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
    // A file may end in part of a character (half a UTF-16 unit, the lead byte of
    // a GB18030 or UTF-8 sequence). Kept as it was, it would join the line end
    // into another character, or shift every character after it; such a line
    // is written anew from its text, which holds whole characters only.
    // A decoder each: one may keep part of a character from one call to the next.
    const QString raw = DecodeText(line.raw, m_encoding);
    const QString eol = DecodeText(line.eol, m_encoding);
    if (DecodeText(line.raw + line.eol, m_encoding) != raw + eol)
        line.changed = true;
}

TIniDocument::Line TIniDocument::NewLine(const QString &text) const
{
    return Line{QByteArray(), m_newline, text, true};
}
